#pragma once
// Where sounds go: the engine service that turns the audio sources' requests into output. A
// front end implements it with a real device; the SilentMixer records instead. Sources talk to
// it in voices: each play or one-shot starts a voice, which is then paused, changed or stopped.
// The mixer also holds the listener's global volume, which scales everything heard.

#include <cstdint>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/engine/engine_system.h"
#include "platform/engine/ref.h"

namespace bc {

class Engine;
class GameObject;

using AudioVoiceId = uint64_t;

// What a playing voice sounds like; volume is the source's volume times the one-shot scale,
// before mute and the listener volume.
struct AudioVoiceSettings {
    float volume = 1;
    bool muted = false;
    bool loop = false;
};

struct AudioVoice {
    AudioVoiceId id = 0;
    AudioClipPtr clip;
    Ref<GameObject> source;
    std::string sourceName;
    AudioVoiceSettings settings;
    bool oneShot = false;
};

class AudioMixer : public EngineSystem {
public:
    explicit AudioMixer(Engine& engine) : engine_(engine) {}

    // Gives the voice its id and starts it.
    AudioVoiceId start(AudioVoice voice);
    void stop(AudioVoiceId voice) { onStop(voice); }
    void setPaused(AudioVoiceId voice, bool paused) { onPause(voice, paused); }
    void change(AudioVoiceId voice, const AudioVoiceSettings& settings) {
        onChange(voice, settings);
    }

    float listenerVolume() const { return listenerVolume_; }
    // Clamped to 0..1; a value that is not a number is refused with a log line.
    bool setListenerVolume(float volume);

    // What a voice at `settings` is heard at, all scaling applied.
    float audibleVolume(const AudioVoiceSettings& settings) const {
        return settings.muted ? 0.0f : settings.volume * listenerVolume_;
    }

protected:
    Engine& engine() const { return engine_; }

    virtual void onStart(const AudioVoice& voice) = 0;
    virtual void onStop(AudioVoiceId voice) = 0;
    virtual void onPause(AudioVoiceId voice, bool paused) = 0;
    virtual void onChange(AudioVoiceId voice, const AudioVoiceSettings& settings) = 0;
    virtual void onListenerVolume(float /*volume*/) {}

private:
    Engine& engine_;
    AudioVoiceId nextVoice_ = 1;
    float listenerVolume_ = 1;
};

}  // namespace bc
