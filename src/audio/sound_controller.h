#pragma once
// The scene's one audio component: the music tracks, of which one plays at a time, and the
// effect sources that clicks, pop-ups, coins, jingles and deaths are played on. Every sound of
// the menus and the level goes through it, so the stored volumes reach every sound from here.
//
// Each scene carries its own; the first one of a scene becomes `Instance` and a second one
// removes its own object. It does not survive scene loads: the registration lapses with its
// scene. When it first runs it applies the stored volumes, then sets the menu track to 0.5
// whatever the stored music level, unless that level is 0: music switched off stays silent.
//
// Clip families (`clickSounds`, `popupSounds` and the rest) play the clip at index modulo the
// family's length, so any index a caller or a scene binding passes plays something. An empty
// family plays nothing and says so once; a negative index plays the family's first clip.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class AudioSource;
class GameObject;

class SoundController : public Component {
public:
    static inline Ref<SoundController> Instance;

    // Whatever the stored music volume (other than 0), the menu track starts at this volume.
    static constexpr float kMenuTrackVolume = 0.5f;

    // Music tracks by number: 0 the menu and results music, 1 the gameplay music. Each object
    // carries an audio source that plays its loop when the object is activated.
    std::vector<Ref<GameObject>> Musics;

    Ref<AudioSource> soundSource;   // clicks, pop-ups, sliders, hits, scope
    Ref<AudioSource> soundSource2;  // coins, the bar sound, results jingles
    Ref<AudioSource> soundSource3;  // deaths
    Ref<AudioSource> soundSource4;  // the blood effect
    Ref<AudioSource> typingSourcse;
    Ref<AudioSource> finalActionSource;

    AudioClipPtr WinSound;
    AudioClipPtr LoseSound;
    AudioClipPtr ProgressSound;
    AudioClipPtr GunRewardMusic;
    AudioClipPtr CoinCollected;
    AudioClipPtr zoomSound;
    AudioClipPtr bloodParticle;

    std::vector<AudioClipPtr> clickSounds;
    std::vector<AudioClipPtr> popupSounds;
    std::vector<AudioClipPtr> sliderSound;
    std::vector<AudioClipPtr> HitEffectSound;
    std::vector<AudioClipPtr> scopeSounds;
    std::vector<AudioClipPtr> deathsound;

    // ---- music
    // Activates the track numbered `scene` and deactivates every other one; a number without
    // a track leaves every track silent.
    void PlayMusic(int scene);
    void SetMusicVoluem(float value);
    // Mutes (false) or unmutes every music track and the final-action loop.
    void SetMusic(bool value);

    // ---- effects
    void SetClickVolume(float value);  // the volume of `soundSource`
    // Mutes (false) or unmutes the two main effect sources.
    void SetSoundEffect(bool value);
    void Click(int index);
    void HitEffect(int index);
    void Popup(int index);
    void Slider(int index);
    void Scope(int index);
    void PlaySound(const AudioClipPtr& clip);
    void PlaySound2(const AudioClipPtr& clip);
    void StopSound2();
    void PlayWinMusic();
    void PlayLoseMusic();
    void PlayProgressMusic();
    void PlayGunRewardMusic();
    void RandomDeath();  // a uniformly random clip of `deathsound`
    void BloodDeath();
    void TypingSound(bool isPlay);
    // false stops the final-action loop; true starts it unless it is already playing.
    void OnFinalAction(bool value);

protected:
    void Awake() override;
    void Start() override;

private:
    void playFamily(const std::vector<AudioClipPtr>& clips, std::string_view family, int index,
                    const Ref<AudioSource>& source, std::string_view sourceField);
    void playOn(const Ref<AudioSource>& source, std::string_view sourceField,
                const AudioClipPtr& clip, std::string_view clipField);
    // The audio source of track `track`, or null (said once per track) when it has none.
    AudioSource* trackSource(size_t track);
    // A source a scene left unset: said once per field, then quietly skipped.
    AudioSource* sourceOrNull(const Ref<AudioSource>& source, std::string_view field);
    void warnOnce(const std::string& key, const std::string& text);

    std::set<std::string, std::less<>> warned_;
};

}  // namespace bc
