#pragma once
// Carries the mixer's output to the sound card. Once a frame the main loop tops the device's
// queue up to a little more than a frame ahead, so the game thread alone ever touches the
// mixer. Without a usable device (a headless machine) the game plays on in silence.

#include <SDL.h>

#include <string>
#include <vector>

namespace bc {
class SynthMixer;
}

namespace bc::desktop {

class SdlAudio {
public:
    explicit SdlAudio(SynthMixer& mixer) : mixer_(mixer) {}
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the default device at the mixer's rate. False (with why()) when there is none.
    bool open();
    bool isOpen() const { return device_ != 0; }
    const std::string& why() const { return why_; }

    // Keeps `aheadSeconds` of sound queued.
    void pump(double aheadSeconds);
    // Renders and drops sound while there is no device, so voices still end on time.
    void discard(double seconds);

private:
    SynthMixer& mixer_;
    SDL_AudioDeviceID device_ = 0;
    std::string why_;
    std::vector<float> buffer_;
};

}  // namespace bc::desktop
