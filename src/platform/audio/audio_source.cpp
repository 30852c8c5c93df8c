/*
 * Keeps time for one main voice and a list of one-shots by comparing game time with each clip's
 * length, and tells the mixer when voices start, change, pause or stop. No per-frame update is
 * used: a position is worked out on demand, and a voice that has ended stays stored until prune()
 * drops it. Methods such as stop() and pause() therefore prune first, so the mixer gets no request
 * for a sound already over.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace bc {

double AudioSource::now() const {
    return engine().time().timeExact();
}

// With 1.5 s heard before a pause and 2 s since resuming, the position is 3.5 s; a paused voice
// stands still at its stored part.
double AudioSource::position(const Voice& v) const {
    return v.paused ? v.played : v.played + (now() - v.since);
}

// The loop setting is read live, so a looping main clip does not finish, while a one-shot ignores
// it. A clip of length 0 is finished at once, as 0 >= 0.
bool AudioSource::finished(const Voice& v) const {
    const bool loops = !v.oneShot && loop_;
    return !loops && position(v) >= v.clip->length();
}

AudioVoiceSettings AudioSource::settingsOf(const Voice& v) const {
    return {volume_ * v.scale, mute_, !v.oneShot && loop_};
}

void AudioSource::prune() {
    if (main_ && finished(*main_)) main_.reset();
    std::erase_if(oneShots_, [&](const Voice& v) { return finished(v); });
}

// Used when a sound starts; the other methods ask the engine directly, so stopping or pausing
// without a mixer logs nothing.
AudioMixer* AudioSource::mixer() {
    AudioMixer* found = engine().service<AudioMixer>();
    if (!found && !toldNoMixer_) {
        toldNoMixer_ = true;
        log().warn(str("audio source on '", name(),
                       "': the engine has no audio mixer; sounds keep time but are not heard"));
    }
    return found;
}

bool AudioSource::refuseWhenOff(const char* operation) {
    if (isActiveAndEnabled()) return false;
    log().warn(
        str("audio source on '", name(), "': ", operation, " refused; the source is switched off"));
    return true;
}

AudioVoiceId AudioSource::startVoice(const Voice& v) {
    AudioMixer* m = mixer();
    // The caller stores the voice even with id 0, which is how it keeps time without a mixer.
    if (!m) return 0;
    AudioVoice voice;
    voice.clip = v.clip;
    voice.source = Ref<GameObject>(gameObject());
    voice.sourceName = name();
    voice.settings = settingsOf(v);
    voice.oneShot = v.oneShot;
    return m->start(std::move(voice));
}

void AudioSource::pushSettings() {
    prune();
    AudioMixer* m = engine().service<AudioMixer>();
    if (!m) return;
    if (main_) m->change(main_->id, settingsOf(*main_));
    for (const auto& v : oneShots_) m->change(v.id, settingsOf(v));
}

// ---- settings

void AudioSource::setClip(AudioClipPtr clip) {
    if (main_) {
        prune();
        if (main_) {
            if (AudioMixer* m = engine().service<AudioMixer>()) m->stop(main_->id);
            main_.reset();
        }
    }
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    if (!std::isfinite(volume)) {
        log().warn(str("audio source on '", name(), "': volume ", volume,
                       " refused: not a number (kept ", volume_, ")"));
        return;
    }
    volume_ = clamp01(volume);
    pushSettings();
}

void AudioSource::setMute(bool mute) {
    if (mute_ == mute) return;
    mute_ = mute;
    pushSettings();
}

void AudioSource::setLoop(bool loop) {
    if (loop_ == loop) return;
    // Pruned under the old setting: an ended clip would otherwise come back to life once loop_
    // turns true.
    prune();
    if (main_ && !loop && main_->clip->length() > 0) {
        // Keep only the pass under way, so the clip ends at the end of this pass.
        const double into = std::fmod(position(*main_), static_cast<double>(main_->clip->length()));
        // A 2 s clip at position 5 s is 1 s into its third pass, so it has 1 s left.
        main_->played = into;
        main_->since = now();
    }
    loop_ = loop;
    pushSettings();
}

// ---- playing

void AudioSource::play() {
    if (refuseWhenOff("play")) return;
    if (!clip_) {
        log().warn(str("audio source on '", name(), "': play refused; the source has no clip"));
        return;
    }
    prune();
    if (main_) {
        if (AudioMixer* m = engine().service<AudioMixer>()) m->stop(main_->id);
    }
    Voice v;
    v.clip = clip_;
    v.since = now();
    v.id = startVoice(v);
    main_ = v;
}

void AudioSource::playOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (refuseWhenOff("playOneShot")) return;
    if (!clip) {
        log().warn(str("audio source on '", name(), "': playOneShot refused; no clip given"));
        return;
    }
    // There is no upper limit: scale 2 at source volume 0.5 gives a voice volume of 1.
    if (!std::isfinite(volumeScale) || volumeScale < 0) {
        log().warn(str("audio source on '", name(), "': playOneShot '", clip->name(),
                       "' refused; volume scale ", volumeScale, " must be 0 or more"));
        return;
    }
    prune();
    Voice v;
    v.clip = clip;
    v.scale = volumeScale;
    v.oneShot = true;
    v.since = now();
    v.id = startVoice(v);
    oneShots_.push_back(v);
}

void AudioSource::stop() {
    prune();
    AudioMixer* m = engine().service<AudioMixer>();
    if (m && main_) m->stop(main_->id);
    if (m) {
        for (const auto& v : oneShots_) m->stop(v.id);
    }
    main_.reset();
    oneShots_.clear();
}

void AudioSource::pause() {
    prune();
    AudioMixer* m = engine().service<AudioMixer>();
    auto hold = [&](Voice& v) {
        if (v.paused) return;
        // The position must be read before the paused flag is set, since position() then returns
        // the stored part alone.
        v.played = position(v);
        v.paused = true;
        if (m) m->setPaused(v.id, true);
    };
    if (main_) hold(*main_);
    for (auto& v : oneShots_) hold(v);
}

void AudioSource::unPause() {
    if (refuseWhenOff("unPause")) return;
    AudioMixer* m = engine().service<AudioMixer>();
    auto resume = [&](Voice& v) {
        if (!v.paused) return;
        v.paused = false;
        // A fresh start time leaves the pause out: a voice held at 1.5 s resumes at 1.5 s however
        // long it waited.
        v.since = now();
        if (m) m->setPaused(v.id, false);
    };
    if (main_) resume(*main_);
    for (auto& v : oneShots_) resume(v);
}

bool AudioSource::isPlaying() const {
    // Being const, this cannot prune, so it must test for the end itself.
    return main_ && !main_->paused && !finished(*main_);
}

float AudioSource::time() const {
    if (!main_ || finished(*main_)) return 0;
    const double length = main_->clip->length();
    const double at = position(*main_);
    // A looping position keeps growing, so 5 s into a 2 s clip reads as 1 s.
    return static_cast<float>(loop_ && length > 0 ? std::fmod(at, length) : at);
}

int AudioSource::oneShotsPlaying() const {
    return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(),
                                          [&](const Voice& v) { return !finished(v); }));
}

// ---- lifecycle

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) play();
}

void AudioSource::OnDisable() {
    // stop() does not go through refuseWhenOff(), so it works even if the source already counts as
    // off.
    stop();
}

}  // namespace bc
