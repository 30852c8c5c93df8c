#pragma once
// Every vibration pulse of the game goes through here, so the settings panel's switch can
// silence them all for the running app. The switch is not stored: vibration is on at every
// start of the app.

namespace bc {

class Engine;

struct HapticsController {
    static inline bool isVibrations = true;

    // A constant pulse of full amplitude and frequency 0 lasting `milliseconds / 100` seconds:
    // despite its name the value counts hundredths of a second (6 is 0.06 s). Nothing happens
    // while vibration is switched off or when the engine has no haptics service.
    static void Vibrate(Engine& engine, float milliseconds);
};

}  // namespace bc
