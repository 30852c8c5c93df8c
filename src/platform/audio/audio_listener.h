#pragma once
// The listener's global output volume as the game reaches it: a value kept by the scene's
// AudioMixer service. Switching music off in the settings silences everything through it.

namespace bc {

class Engine;

class AudioListener {
public:
    // 1 when the engine has no mixer.
    static float volume(const Engine& engine);
    // Clamped to 0..1. Refused with a log line for a value that is not a number or when the
    // engine has no mixer.
    static bool setVolume(Engine& engine, float volume);
};

}  // namespace bc
