#include "scenes/audio_objects.h"

#include <string>

#include "audio/player_sound_manager.h"
#include "audio/sound_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"

namespace bc::scenes {

namespace {

// The clips every scene shares, by the names a front end synthesises. Lengths in seconds; only
// their order of magnitude matters to the game.
struct Clips {
    AudioClipPtr throwing = AudioClip::make("throw", 0.3f);
    AudioClipPtr coin = AudioClip::make("coin", 0.25f);
    AudioClipPtr click = AudioClip::make("click", 0.08f);
    AudioClipPtr win = AudioClip::make("win", 1.5f);
    AudioClipPtr fail = AudioClip::make("fail", 1.2f);
    AudioClipPtr reload = AudioClip::make("reload", 0.6f);
    AudioClipPtr menu = AudioClip::make("menu", 24);
    AudioClipPtr level = AudioClip::make("level", 32);
};

// The menus ask for click sounds 0 to 5.
constexpr size_t kClickSounds = 6;

// A child object carrying one source, named after the field that holds it.
AudioSource& source(Engine& engine, Transform& parent, const std::string& name) {
    AudioSource& s = engine.createObject(name, &parent).addComponent<AudioSource>();
    s.setPlayOnAwake(false);
    return s;
}

// A music track: silent until the audio component activates it, then looping.
GameObject& track(Engine& engine, Transform& parent, const std::string& name, AudioClipPtr loop) {
    GameObject& go = engine.createObject(name, &parent);
    AudioSource& s = go.addComponent<AudioSource>();
    s.setClip(std::move(loop));
    s.setLoop(true);
    s.setPlayOnAwake(true);
    go.setActive(false);
    return go;
}

}  // namespace

AudioObjects buildAudioObjects(Engine& engine) {
    const Clips clips;
    GameObject& root = engine.createObject("SoundController");
    Transform& at = root.transform();
    SoundController& sound = root.addComponent<SoundController>();

    sound.Musics = {Ref<GameObject>(track(engine, at, "MenuMusic", clips.menu)),
                    Ref<GameObject>(track(engine, at, "LevelMusic", clips.level))};

    sound.soundSource = source(engine, at, "soundSource");
    sound.soundSource2 = source(engine, at, "soundSource2");
    sound.soundSource3 = source(engine, at, "soundSource3");
    sound.soundSource4 = source(engine, at, "soundSource4");
    AudioSource& typing = source(engine, at, "typingSourcse");
    typing.setClip(clips.click);
    typing.setLoop(true);
    sound.typingSourcse = typing;
    AudioSource& finalAction = source(engine, at, "finalActionSource");
    finalAction.setClip(clips.reload);
    finalAction.setLoop(true);
    sound.finalActionSource = finalAction;

    sound.WinSound = clips.win;
    sound.LoseSound = clips.fail;
    sound.ProgressSound = clips.coin;
    sound.GunRewardMusic = clips.win;
    sound.CoinCollected = clips.coin;
    sound.zoomSound = clips.coin;
    sound.bloodParticle = clips.fail;
    sound.clickSounds.assign(kClickSounds, clips.click);
    sound.popupSounds = {clips.click};
    sound.sliderSound = {clips.click};
    sound.HitEffectSound = {clips.fail, clips.throwing, clips.fail};
    sound.scopeSounds = {clips.reload};
    sound.deathsound = {clips.fail};

    GameObject& rider = engine.createObject("PlayerSoundManager");
    PlayerSoundManager& riderSound = rider.addComponent<PlayerSoundManager>();
    // By AudioName: Throw, CashCollect, WinTrigger, Fail.
    riderSound.playerAudioSounds = {clips.throwing, clips.coin, clips.win, clips.fail};
    riderSound.oneTimePLayer = source(engine, rider.transform(), "oneTimePLayer");

    return {Ref<SoundController>(sound), Ref<PlayerSoundManager>(riderSound)};
}

}  // namespace bc::scenes
