/*
 * Turns requests for music, clicks, jingles and deaths into calls on the scene's audio sources.
 * Awake settles which copy is in charge, and Start applies the profile's settings before giving
 * the menu track its own level. Music changes by activating one track object and deactivating the
 * rest. Effects go through playFamily, which picks a clip from a list by index, or playOn, which
 * takes a given clip. Both skip a missing source, and warned_ remembers what was reported so that
 * a repeated sound does not flood the log.
 */
#include "audio/sound_controller.h"

#include "data/controller.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace bc {
namespace {

constexpr const char* kWho = "SoundController";

}  // namespace

// ---- lifetime

void SoundController::Awake() {
    // A second audio component in the scene leaves the first one in charge.
    if (!keepFirst(Instance, *this)) engine().destroy(gameObject());
}

void SoundController::Start() {
    if (Instance.get() != this) return;  // a copy that is on its way out
    bool musicSwitchedOff = false;
    if (Controller::Instance) {
        // This has to come before the menu level is set below; run later, the stored music volume
        // would replace the 0.5.
        Controller::Instance->SetSettings();
        musicSwitchedOff = Controller::Instance->GetMusic() == 0;
    } else {
        log().warn(str(kWho, ": no profile; the stored volumes are not applied"));
    }
    // The menu track has its own level, except that music the player switched off stays off.
    if (AudioSource* menuTrack = trackSource(0); menuTrack && !musicSwitchedOff) {
        menuTrack->setVolume(kMenuTrackVolume);
    }
}

// ---- helpers

void SoundController::warnOnce(const std::string& key, const std::string& text) {
    // insert reports true only for a key not yet in the set. The keys begin with the kind of
    // trouble ("source ", "clip ", "empty "), so one warning about a field does not silence a
    // different one.
    if (warned_.insert(key).second) log().warn(text);
}

AudioSource* SoundController::sourceOrNull(const Ref<AudioSource>& source, std::string_view field) {
    if (source) return source.get();
    warnOnce(str("source ", field), str(kWho, ": ", field, " is not set; its sounds are skipped"));
    return nullptr;
}

AudioSource* SoundController::trackSource(size_t track) {
    // A number past the end or an unset entry gives null without a log line; only a track object
    // that lacks a source is reported.
    if (track >= Musics.size() || !Musics[track]) return nullptr;
    if (auto* source = Musics[track]->getComponent<AudioSource>()) return source;
    warnOnce(str("track ", track), str(kWho, ": music track ", track, " ('", Musics[track]->name(),
                                       "') has no audio source"));
    return nullptr;
}

void SoundController::playOn(const Ref<AudioSource>& source, std::string_view sourceField,
                             const AudioClipPtr& clip, std::string_view clipField) {
    // The source is looked up first, so when source and clip are both missing only the source is
    // reported.
    AudioSource* on = sourceOrNull(source, sourceField);
    if (!on) return;
    if (!clip) {
        warnOnce(str("clip ", clipField),
                 str(kWho, ": ", clipField, " is not set; nothing plays on ", sourceField));
        return;
    }
    on->playOneShot(clip);
}

void SoundController::playFamily(const std::vector<AudioClipPtr>& clips, std::string_view family,
                                 int index, const Ref<AudioSource>& source,
                                 std::string_view sourceField) {
    if (clips.empty()) {
        // Index modulo an empty list has no answer: stay silent rather than divide by zero.
        warnOnce(str("empty ", family), str(kWho, ": ", family, " has no clips; nothing plays"));
        return;
    }
    const int count = static_cast<int>(clips.size());
    // With 3 clips, index 7 plays clip 1. The remainder keeps the sign of the index, so -1 gives
    // -1 and falls back to clip 0 with a warning, while -3 gives 0 and plays clip 0 without one.
    int position = index % count;
    if (position < 0) {
        warnOnce(str("negative ", family),
                 str(kWho, ": ", family, " index ", index, " is negative; playing clip 0"));
        position = 0;
    }
    AudioSource* on = sourceOrNull(source, sourceField);
    if (!on) return;
    on->playOneShot(clips[static_cast<size_t>(position)]);
}

// ---- music

void SoundController::PlayMusic(int scene) {
    const bool known = scene >= 0 && scene < static_cast<int>(Musics.size());
    if (!known) log().info(str(kWho, ": no music track ", scene, "; every track is silent"));
    // Switch the others off first, so two tracks are never heard together.
    for (size_t i = 0; i < Musics.size(); ++i) {
        // The requested track is left out, so asking for the one already active does not switch it
        // off and on again.
        if (Musics[i] && static_cast<int>(i) != scene) Musics[i]->setActive(false);
    }
    // An entry inside the range can still be unset; every track is then silent, without the log
    // line above.
    if (known && Musics[static_cast<size_t>(scene)]) {
        Musics[static_cast<size_t>(scene)]->setActive(true);
    }
}

void SoundController::SetMusicVoluem(float value) {
    for (size_t i = 0; i < Musics.size(); ++i) {
        // Inactive tracks are set as well, so one that PlayMusic activates later already has this
        // volume.
        if (AudioSource* source = trackSource(i)) source->setVolume(value);
    }
}

void SoundController::SetMusic(bool value) {
    for (size_t i = 0; i < Musics.size(); ++i) {
        // Muting is separate from the volume, so the level given to SetMusicVoluem still holds
        // when music comes back on.
        if (AudioSource* source = trackSource(i)) source->setMute(!value);
    }
    if (AudioSource* loop = sourceOrNull(finalActionSource, "finalActionSource")) {
        loop->setMute(!value);
    }
}

// ---- effects

void SoundController::SetClickVolume(float value) {
    if (AudioSource* source = sourceOrNull(soundSource, "soundSource")) source->setVolume(value);
}

void SoundController::SetSoundEffect(bool value) {
    if (AudioSource* source = sourceOrNull(soundSource, "soundSource")) source->setMute(!value);
    if (AudioSource* source = sourceOrNull(soundSource2, "soundSource2")) source->setMute(!value);
}

void SoundController::Click(int index) {
    playFamily(clickSounds, "clickSounds", index, soundSource, "soundSource");
}

void SoundController::HitEffect(int index) {
    playFamily(HitEffectSound, "HitEffectSound", index, soundSource, "soundSource");
}

void SoundController::Popup(int index) {
    playFamily(popupSounds, "popupSounds", index, soundSource, "soundSource");
}

void SoundController::Slider(int index) {
    playFamily(sliderSound, "sliderSound", index, soundSource, "soundSource");
}

void SoundController::Scope(int index) {
    playFamily(scopeSounds, "scopeSounds", index, soundSource, "soundSource");
}

void SoundController::PlaySound(const AudioClipPtr& clip) {
    playOn(soundSource, "soundSource", clip, "the clip given to PlaySound");
}

void SoundController::PlaySound2(const AudioClipPtr& clip) {
    playOn(soundSource2, "soundSource2", clip, "the clip given to PlaySound2");
}

void SoundController::StopSound2() {
    // This acts on the whole source, which PlaySound2 shares with the four jingle methods, and not
    // on one chosen clip.
    if (AudioSource* source = sourceOrNull(soundSource2, "soundSource2")) source->stop();
}

void SoundController::PlayWinMusic() {
    playOn(soundSource2, "soundSource2", WinSound, "WinSound");
}

void SoundController::PlayLoseMusic() {
    playOn(soundSource2, "soundSource2", LoseSound, "LoseSound");
}

void SoundController::PlayProgressMusic() {
    playOn(soundSource2, "soundSource2", ProgressSound, "ProgressSound");
}

void SoundController::PlayGunRewardMusic() {
    playOn(soundSource2, "soundSource2", GunRewardMusic, "GunRewardMusic");
}

void SoundController::RandomDeath() {
    // Tested before the draw, because an empty list leaves no index to draw.
    if (deathsound.empty()) {
        warnOnce("empty deathsound", str(kWho, ": deathsound has no clips; nothing plays"));
        return;
    }
    // The upper bound itself is not drawn: 3 clips give 0, 1 or 2, which playFamily's modulo
    // leaves unchanged.
    const int pick = engine().random().range(0, static_cast<int>(deathsound.size()));
    playFamily(deathsound, "deathsound", pick, soundSource3, "soundSource3");
}

void SoundController::BloodDeath() {
    playOn(soundSource4, "soundSource4", bloodParticle, "bloodParticle");
}

void SoundController::TypingSound(bool isPlay) {
    AudioSource* source = sourceOrNull(typingSourcse, "typingSourcse");
    if (!source) return;
    if (isPlay) {
        // Each call with true reaches play() again, unlike OnFinalAction, which first asks whether
        // its loop is running.
        source->play();
    } else {
        source->stop();
    }
}

void SoundController::OnFinalAction(bool value) {
    AudioSource* source = sourceOrNull(finalActionSource, "finalActionSource");
    if (!source) return;
    if (!value) {
        source->stop();
    } else if (!source->isPlaying()) {
        // Reached only while the loop is silent, so repeated calls with true do not start it over.
        source->play();
    }
}

}  // namespace bc
