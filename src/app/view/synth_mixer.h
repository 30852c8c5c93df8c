#pragma once
// The audio mixer of the front ends: each voice the game starts plays the clip's own samples or,
// for the game's named clips, a synthesised sound, and the front end pulls the mixed result as
// a float buffer for its device. Every setting the game makes is honoured as the samples are
// made: the voice's volume, its mute, its loop, pausing, and the listener's global volume.
// Gain changes glide over a few milliseconds so a mute or a stop never clicks.
//
// Single-threaded like the engine: the front end calls render() from its main loop and queues
// the result, so no lock is needed between the game and the device.

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_mixer.h"

namespace bc {

class SynthMixer final : public AudioMixer {
public:
    static constexpr int kChannels = 2;

    SynthMixer(Engine& engine, int sampleRate);

    int sampleRate() const { return sampleRate_; }

    // Mixes the next frames into `interleaved` (kChannels samples a frame, overwritten) and
    // advances every playing voice by that much.
    void render(std::span<float> interleaved);

    // Voices still sounding (a stopped voice sounds until its fade has ended).
    size_t activeVoices() const { return voices_.size(); }
    bool isSounding(AudioVoiceId voice) const;

protected:
    void onStart(const AudioVoice& voice) override;
    void onStop(AudioVoiceId voice) override;
    void onPause(AudioVoiceId voice, bool paused) override;
    void onChange(AudioVoiceId voice, const AudioVoiceSettings& settings) override;

private:
    using Samples = std::shared_ptr<const std::vector<float>>;  // mono, at sampleRate_
    struct Voice {
        Samples samples;
        size_t position = 0;
        AudioVoiceSettings settings;
        bool paused = false;
        bool stopping = false;
        float gain = 0;  // what it is heard at now, gliding towards its target
    };

    Samples samplesFor(const AudioClip& clip);

    int sampleRate_;
    size_t glideFrames_;
    std::map<AudioVoiceId, Voice> voices_;
    std::map<std::string, Samples> synthesised_;
    std::set<std::string> silentReported_;
};

}  // namespace bc
