// The scene's audio component: stored volumes applied when it first runs, one music track at a
// time, indexed clip families, named clips on their sources, mute switches, and one instance
// per scene.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "audio_fixture.h"
#include "level/cash_later_hooks.h"
#include "level/later_hooks.h"
#include "scenes/audio_objects.h"
#include "services/stand_in_instances.h"

namespace bc::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test builds a component with makeSound, runs a frame so that its start-up reads the stored
// volumes from the profile, then calls it and compares the mixer's record of "source.clip" lines.
// Settings may be changed before that frame to steer start-up, or after it to test a later push.
// The component registers itself in a static Instance, which the hooks of other subsystems go
// through, so a test that needs a second component must either remove the first or expect the
// second to give way.
class SoundControllerTest : public AudioFixture {};

// ---- stored volumes

TEST_F(SoundControllerTest, FirstRunAppliesStoredVolumesAndPutsTheMenuTrackAtHalfUnlessOff) {
    struct Case {
        const char* name;
        float music;  // < 0: nothing stored
        float effects;
        float expectedMenu, expectedMusic, expectedEffects;
    };
    // The menu track ignores the stored level unless that level is 0: stored 0.8 and stored 0.1
    // both give it 0.5, while tracks 1 and 2 follow the stored value. With nothing stored, music
    // falls back to 0.3 and effects to 1.
    for (const Case& c : {Case{"fresh profile", -1, -1, 0.5f, 0.3f, 1.0f},
                          Case{"stored levels", 0.8f, 0.4f, 0.5f, 0.8f, 0.4f},
                          Case{"quiet music", 0.1f, 1, 0.5f, 0.1f, 1},
                          // Switched off in the settings: the menu loop must not come back.
                          Case{"music switched off", 0, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.name);
        // Stored values would otherwise carry over from one case to the next, and a case that
        // stores nothing would not test the defaults.
        prefs.deleteAll();
        if (c.music >= 0) profile->SetMusic(c.music);
        if (c.effects >= 0) profile->SetClickSound(c.effects);
        SoundController& sound = makeSound();
        driver.frames(1);
        EXPECT_FLOAT_EQ(track(sound, 0).volume(), c.expectedMenu);
        EXPECT_FLOAT_EQ(track(sound, 1).volume(), c.expectedMusic);
        EXPECT_FLOAT_EQ(track(sound, 2).volume(), c.expectedMusic);
        EXPECT_FLOAT_EQ(sound.soundSource->volume(), c.expectedEffects);
        // The other effect sources keep what the scene gave them.
        EXPECT_FLOAT_EQ(sound.soundSource2->volume(), 0.7f);
        EXPECT_FLOAT_EQ(sound.soundSource3->volume(), 0.6f);
        // The instance has to be gone before the next case builds its own, or the new component
        // would remove itself as a duplicate. The frame after it lets the removal take effect.
        engine.destroy(sound.gameObject());
        driver.frames(1);
    }
}

TEST_F(SoundControllerTest, ProfileSettingsReachTheAudioInstanceOnlyWhenThereIsOne) {
    // With no component in the scene the call reports false instead of failing.
    EXPECT_FALSE(ApplyVolumesToSoundController(engine, 0.2f, 0.9f));
    SoundController& sound = makeSound();
    driver.frames(1);
    profile->SetMusic(0.6f);
    profile->SetClickSound(0.25f);
    // The two setters only store their values; this call is what pushes them to the running
    // component.
    profile->SetSettings();
    // Track 0 gets 0.6 here as well: the fixed 0.5 for the menu belongs to start-up, not to a
    // later change of settings.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(track(sound, i).volume(), 0.6f) << i;
    EXPECT_FLOAT_EQ(sound.soundSource->volume(), 0.25f);
}

// ---- music

TEST_F(SoundControllerTest, PlayMusicLeavesOnlyTheAskedTrackActiveAndPlaying) {
    SoundController& sound = makeSound();
    driver.frames(1);
    struct Case {
        int scene;
        std::vector<bool> active;
    };
    // The component is kept across the cases, so each starts from the state the last one left.
    // Indexes 5 and -1 lie outside the three tracks and switch all of them off; the final case
    // shows that a track can still be started after that.
    for (const Case& c : {Case{1, {false, true, false}}, Case{0, {true, false, false}},
                          Case{5, {false, false, false}}, Case{-1, {false, false, false}},
                          Case{2, {false, false, true}}}) {
        SCOPED_TRACE(c.scene);
        sound.PlayMusic(c.scene);
        std::vector<bool> active;
        for (int i = 0; i < 3; ++i)
            active.push_back(sound.Musics[static_cast<size_t>(i)]->activeSelf());
        EXPECT_EQ(active, c.active);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(track(sound, i).isPlaying(), c.active[static_cast<size_t>(i)]);
    }
}

TEST_F(SoundControllerTest, AskingForThePlayingTrackAgainDoesNotRestartIt) {
    SoundController& sound = makeSound();
    driver.frames(1);
    sound.PlayMusic(1);
    // Two seconds let the track move on, so a restart would show twice: as a second line in the
    // list and as a play position back near 0.
    driver.advance(2);
    sound.PlayMusic(1);
    EXPECT_THAT(played(), ElementsAre("Track1.loop1"));
    EXPECT_GT(track(sound, 1).time(), 1.9f);
}

TEST_F(SoundControllerTest, MusicHooksOfTheFlowAndTheLoaderReachTheInstance) {
    playSoundControllerMusic(engine, 1);  // no instance: skipped
    SoundController& sound = makeSound();
    driver.frames(1);
    playSoundControllerMusic(engine, 1);
    EXPECT_TRUE(sound.Musics[1]->activeSelf());
    // A single line proves that the request made before the component existed was dropped, not
    // kept for later.
    EXPECT_THAT(played(), ElementsAre("Track1.loop1"));
}

// ---- clip families

TEST_F(SoundControllerTest, IndexedFamiliesPlayIndexModuloTheirLengthOnTheFirstSource) {
    SoundController& sound = makeSound();
    driver.frames(1);
    struct Case {
        // A pointer to member lets one table drive all five families, which share the same
        // signature.
        void (SoundController::*play)(int);
        int index;
        const char* expected;
    };
    // The clip number is the index modulo the family's length: click 7 of 5 gives 2, hit 9 of 4
    // gives 1, slider 5 of 3 gives 2, and a family of one gives 0 for scope 12.
    for (const Case& c : {
             Case{&SoundController::Click, 7, "soundSource.click2"},  // five clicks
             Case{&SoundController::Click, 4, "soundSource.click4"},
             Case{&SoundController::Click, 5, "soundSource.click0"},
             Case{&SoundController::HitEffect, 2, "soundSource.hit2"},  // four hits
             Case{&SoundController::HitEffect, 9, "soundSource.hit1"},
             Case{&SoundController::Popup, 3, "soundSource.popup1"},    // two pop-ups
             Case{&SoundController::Slider, 5, "soundSource.slider2"},  // three sliders
             Case{&SoundController::Scope, 12, "soundSource.scope0"},   // one scope
         }) {
        SCOPED_TRACE(c.expected);
        mixer.clear();
        (sound.*c.play)(c.index);
        EXPECT_THAT(played(), ElementsAre(c.expected));
        ASSERT_FALSE(mixer.plays().empty());
        EXPECT_TRUE(mixer.plays().front().oneShot);
    }
    // Wrapping past the end is normal use and leaves no log line, in contrast to a negative index.
    EXPECT_THAT(logLines.lines(), IsEmpty());
}

// In C++ -3 % 5 is -3, which cannot index a list, so negative values need a rule of their own:
// they fall back to clip 0.
TEST_F(SoundControllerTest, NegativeIndexPlaysTheFirstClipAndSaysSoOnce) {
    SoundController& sound = makeSound();
    driver.frames(1);
    sound.Click(-3);
    sound.Click(-1);
    EXPECT_THAT(played(), ElementsAre("soundSource.click0", "soundSource.click0"));
    EXPECT_EQ(logLines.count("clickSounds index -3 is negative"), 1);
    // The second call, with -1, adds no line, so the message is held back per family and not per
    // index.
    EXPECT_EQ(logLines.count("is negative"), 1);
}

TEST_F(SoundControllerTest, EmptyFamilyPlaysNothingAndSaysSoOncePerFamily) {
    // Only clicks and deaths are emptied; the families not named here keep their usual clips,
    // which the last check relies on.
    SoundController& sound = makeSound({.tracks = 3, .clicks = 0, .deaths = 0});
    driver.frames(1);
    // A length of zero cannot be used as a divisor, so an empty family has to be caught before the
    // modulo is taken.
    sound.Click(0);
    sound.Click(7);
    sound.RandomDeath();
    sound.RandomDeath();
    EXPECT_THAT(played(), IsEmpty());
    EXPECT_EQ(logLines.count("clickSounds has no clips"), 1);
    EXPECT_EQ(logLines.count("deathsound has no clips"), 1);
    sound.Popup(0);  // other families still play
    EXPECT_THAT(played(), ElementsAre("soundSource.popup0"));
}

TEST_F(SoundControllerTest, RandomDeathPicksEveryDeathClipOnTheDeathSource) {
    SoundController& sound = makeSound();
    driver.frames(1);
    std::set<std::string> heard;
    // With three clips and even picks, the chance that 100 draws miss one of them is far below one
    // in a billion, so the set comparison does not depend on luck.
    for (int i = 0; i < 100; ++i) sound.RandomDeath();
    for (const auto& r : mixer.plays()) {
        EXPECT_EQ(r.source, "soundSource3");
        heard.insert(r.clip);
    }
    EXPECT_EQ(mixer.plays().size(), 100u);
    EXPECT_EQ(heard, (std::set<std::string>{"death0", "death1", "death2"}));
}

// ---- named clips

TEST_F(SoundControllerTest, NamedClipsPlayOnTheirOwnSources) {
    SoundController& sound = makeSound();
    driver.frames(1);
    const AudioClipPtr extra = AudioClip::make("extra", 1);
    sound.PlayWinMusic();
    sound.PlayLoseMusic();
    sound.PlayProgressMusic();
    sound.PlayGunRewardMusic();
    sound.BloodDeath();
    sound.PlaySound(extra);
    sound.PlaySound2(extra);
    // This hook is given only the engine and finds the component through the instance.
    playCoinCollected(engine);
    EXPECT_THAT(played(), ElementsAre("soundSource2.WinSound", "soundSource2.LoseSound",
                                      "soundSource2.ProgressSound", "soundSource2.GunRewardMusic",
                                      "soundSource4.bloodParticle", "soundSource.extra",
                                      "soundSource2.extra", "soundSource2.CoinCollected"));
    // Six of the sounds above overlap on soundSource2, and one call ends them all. The extra clip
    // on soundSource goes on, which shows that the stop is limited to its own source.
    sound.StopSound2();
    EXPECT_EQ(sound.soundSource2->oneShotsPlaying(), 0);
    EXPECT_EQ(sound.soundSource->oneShotsPlaying(), 1);
}

TEST_F(SoundControllerTest, LoopsStartAndStopOnRequest) {
    SoundController& sound = makeSound();
    driver.frames(1);
    sound.TypingSound(true);
    EXPECT_TRUE(sound.typingSourcse->isPlaying());
    sound.TypingSound(false);
    EXPECT_FALSE(sound.typingSourcse->isPlaying());

    sound.OnFinalAction(true);
    driver.advance(0.5);
    sound.OnFinalAction(true);  // already playing: not restarted
    EXPECT_THAT(played(), ElementsAre("typingSourcse.typing", "finalActionSource.finalAction"));
    // The position kept counting through the half second, so the second request left the loop
    // alone.
    EXPECT_GT(sound.finalActionSource->time(), 0.4f);
    sound.OnFinalAction(false);
    EXPECT_FALSE(sound.finalActionSource->isPlaying());
}

TEST_F(SoundControllerTest, MuteSwitchesCoverTheirOwnSourcesOnly) {
    SoundController& sound = makeSound();
    driver.frames(1);
    // The final action loop counts as music here, though it has a source of its own outside the
    // track list.
    sound.SetMusic(false);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(track(sound, i).mute()) << i;
    EXPECT_TRUE(sound.finalActionSource->mute());
    EXPECT_FALSE(sound.soundSource->mute());

    sound.SetSoundEffect(false);
    EXPECT_TRUE(sound.soundSource->mute());
    EXPECT_TRUE(sound.soundSource2->mute());
    // The effects switch reaches the first two sources only; death sounds on soundSource3 stay
    // audible.
    EXPECT_FALSE(sound.soundSource3->mute());

    sound.SetMusic(true);
    sound.SetSoundEffect(true);
    EXPECT_FALSE(track(sound, 0).mute());
    EXPECT_FALSE(sound.finalActionSource->mute());
    EXPECT_FALSE(sound.soundSource->mute());
    EXPECT_FALSE(sound.soundSource2->mute());
}

TEST_F(SoundControllerTest, MissingSourceSkipsItsSoundsAndSaysSoOnce) {
    SoundController& sound = makeSound();
    // Removed before the first frame, so that start-up is the first to meet the gap.
    sound.soundSource.reset();
    driver.frames(1);  // applying the effects volume finds no source either
    sound.Click(1);
    sound.Click(2);
    sound.SetClickVolume(0.5f);
    sound.PlayWinMusic();
    EXPECT_THAT(played(), ElementsAre("soundSource2.WinSound"));
    // Start-up, both clicks and the volume change all need this source, four attempts in all, yet
    // one line is logged.
    EXPECT_EQ(logLines.count("soundSource is not set"), 1);
    // The broader count makes sure that no other source was reported missing.
    EXPECT_EQ(logLines.count("is not set"), 1);
}

// ---- single instance

TEST_F(SoundControllerTest, SecondComponentInTheSceneRemovesItselfAndTheFirstStays) {
    SoundController& first = makeSound({}, "First");
    driver.frames(1);
    // Stored but not pushed: if start-up work touched the first component again, its track would
    // read 0.9 instead of 0.3.
    profile->SetMusic(0.9f);
    makeSound({}, "Second");
    driver.frames(2);
    EXPECT_EQ(SoundController::Instance.get(), &first);
    EXPECT_EQ(engine.find("Second"), nullptr);
    EXPECT_NE(engine.find("First"), nullptr);
    // The copy never ran its start-up, so the first one's volumes are as they were.
    EXPECT_FLOAT_EQ(track(first, 1).volume(), 0.3f);
}

TEST_F(SoundControllerTest, EachSceneRegistersItsOwnComponentAndAppliesTheStoredVolumes) {
    // The profile has to outlive the scene change, because the new component reads its volumes
    // from it.
    engine.dontDestroyOnLoad(profile->gameObject());
    engine.scenes().registerScene("MainMenu", [](Engine& e) { scenes::buildAudioObjects(e); });
    SoundController& old = makeSound();
    driver.frames(1);
    ASSERT_EQ(SoundController::Instance.get(), &old);
    profile->SetMusic(0.7f);

    // The old component goes with its scene, so the one built by the loader can register instead
    // of giving way as a duplicate.
    ASSERT_TRUE(engine.scenes().loadScene("MainMenu"));
    driver.frames(2);
    ASSERT_TRUE(SoundController::Instance);
    SoundController& fresh = *SoundController::Instance;
    EXPECT_EQ(fresh.gameObject().name(), "SoundController");
    EXPECT_FLOAT_EQ(track(fresh, 0).volume(), 0.5f);
    // The 0.7 was stored after the old component had started and was never pushed, so it can only
    // come from the new one's start-up.
    EXPECT_FLOAT_EQ(track(fresh, 1).volume(), 0.7f);
}

TEST_F(SoundControllerTest, WithoutAProfileOnlyTheMenuTrackVolumeIsSet) {
    engine.destroy(profile->gameObject());
    driver.frames(1);
    SoundController& sound = makeSound();
    driver.frames(1);
    EXPECT_FLOAT_EQ(track(sound, 0).volume(), 0.5f);
    // Without a profile the track keeps the full volume it was built with, not the 0.3 that an
    // empty profile would give.
    EXPECT_FLOAT_EQ(track(sound, 1).volume(), 1.0f);
    EXPECT_EQ(logLines.count("no profile"), 1);
}

}  // namespace
}  // namespace bc::test
