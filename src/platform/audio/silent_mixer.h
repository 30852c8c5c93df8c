#pragma once
// The mixer of tests and the headless runner: plays nothing and records every request, with the
// game time it came at, so a test can say which clip was played on which source and how loud.

#include <vector>

#include "platform/audio/audio_mixer.h"

namespace bc {

// Play records name the clip and the source; the later records of a voice carry its id (find
// its Play with playOf) and, for a change, the new settings.
struct MixerRecord {
    enum class Kind { Play, Stop, Pause, Resume, Change, ListenerVolume };
    Kind kind = Kind::Play;
    AudioVoiceId voice = 0;  // 0 for listener volume changes
    std::string clip;
    std::string source;
    Ref<GameObject> sourceObject;
    float volume = 1;  // the voice's volume, or the new listener volume
    bool muted = false;
    bool loop = false;
    bool oneShot = false;
    float listenerVolume = 1;  // at the time of the record
    double time = 0;           // game time
};

class SilentMixer final : public AudioMixer {
public:
    explicit SilentMixer(Engine& engine) : AudioMixer(engine) {}

    const std::vector<MixerRecord>& records() const { return records_; }
    std::vector<MixerRecord> plays() const;  // the Play records, in order
    const MixerRecord* playOf(AudioVoiceId voice) const;
    void clear() { records_.clear(); }

protected:
    void onStart(const AudioVoice& voice) override;
    void onStop(AudioVoiceId voice) override;
    void onPause(AudioVoiceId voice, bool paused) override;
    void onChange(AudioVoiceId voice, const AudioVoiceSettings& settings) override;
    void onListenerVolume(float volume) override;

private:
    MixerRecord record(MixerRecord::Kind kind, AudioVoiceId voice) const;

    std::vector<MixerRecord> records_;
};

}  // namespace bc
