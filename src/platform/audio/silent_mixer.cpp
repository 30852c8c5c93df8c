/*
 * Turns each mixer hook into one appended MixerRecord, so records_ holds the requests in order of
 * arrival until clear(). record() fills the fields common to every kind, including the listener
 * volume in force, and the hooks add what their own kind needs. Lookups scan the list from the
 * front.
 */
#include "platform/audio/silent_mixer.h"

#include "platform/engine/engine.h"

namespace bc {

std::vector<MixerRecord> SilentMixer::plays() const {
    std::vector<MixerRecord> found;
    for (const auto& r : records_) {
        if (r.kind == MixerRecord::Kind::Play) found.push_back(r);
    }
    return found;
}

// The pointer is into records_ and holds only until the next record is added or clear() is called.
// Null when no Play record has this id, as after clear().
const MixerRecord* SilentMixer::playOf(AudioVoiceId voice) const {
    for (const auto& r : records_) {
        if (r.kind == MixerRecord::Kind::Play && r.voice == voice) return &r;
    }
    return nullptr;
}

MixerRecord SilentMixer::record(MixerRecord::Kind kind, AudioVoiceId voice) const {
    MixerRecord r;
    r.kind = kind;
    r.voice = voice;
    r.listenerVolume = listenerVolume();
    r.time = engine().time().timeExact();
    return r;
}

void SilentMixer::onStart(const AudioVoice& voice) {
    MixerRecord r = record(MixerRecord::Kind::Play, voice.id);
    r.clip = voice.clip ? voice.clip->name() : std::string();
    r.source = voice.sourceName;
    r.sourceObject = voice.source;
    r.volume = voice.settings.volume;
    r.muted = voice.settings.muted;
    r.loop = voice.settings.loop;
    r.oneShot = voice.oneShot;
    records_.push_back(std::move(r));
}

void SilentMixer::onStop(AudioVoiceId voice) {
    records_.push_back(record(MixerRecord::Kind::Stop, voice));
}

void SilentMixer::onPause(AudioVoiceId voice, bool paused) {
    records_.push_back(
        record(paused ? MixerRecord::Kind::Pause : MixerRecord::Kind::Resume, voice));
}

void SilentMixer::onChange(AudioVoiceId voice, const AudioVoiceSettings& settings) {
    MixerRecord r = record(MixerRecord::Kind::Change, voice);
    r.volume = settings.volume;
    r.muted = settings.muted;
    r.loop = settings.loop;
    records_.push_back(std::move(r));
}

void SilentMixer::onListenerVolume(float volume) {
    // The base class stores the volume before calling this hook, so volume and listenerVolume
    // agree in this record: both are the new, clamped value.
    MixerRecord r = record(MixerRecord::Kind::ListenerVolume, 0);
    r.volume = volume;
    records_.push_back(std::move(r));
}

}  // namespace bc
