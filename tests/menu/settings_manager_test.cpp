// The settings panel: the music slider and toggle, the sound-effects toggle and the vibration
// toggle, with what each stores and what the player then hears.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/audio_fixture.h"
#include "menu/settings_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace bc::test {
namespace {

// Calls the settings component's methods straight, on a panel whose widgets the fixture wires by
// hand, and compares what the profile stores with what is heard. Loudness has two layers that must
// be checked apart: the volume of the music tracks and the listener volume over the whole output.
// The music toggle moves both, the slider sets the tracks and lifts a silenced listener, and the
// effects toggle sets a single source. The panel is closed when a test starts, so most tests use
// the component without opening it.
class SettingsManagerTest : public AudioFixture {
protected:
    SoundController* sound = nullptr;
    settingsManager* settings = nullptr;
    GameObject* panel = nullptr;
    Slider* slider = nullptr;
    Image* musicImage = nullptr;
    Image* clickImage = nullptr;
    GameObject* hapticsOn = nullptr;
    GameObject* hapticsOff = nullptr;

    void SetUp() override {
        sound = &makeSound();
        engine.build([&] {
            panel = &engine.createObject("settings");
            settings = &panel->addComponent<settingsManager>();
            slider =
                &engine.createObject("MusicSlider", &panel->transform()).addComponent<Slider>();
            musicImage =
                &engine.createObject("musicImage", &panel->transform()).addComponent<Image>();
            clickImage =
                &engine.createObject("clickSoundImage", &panel->transform()).addComponent<Image>();
            hapticsOn = &engine.createObject("HapticsOn", &panel->transform());
            hapticsOff = &engine.createObject("HapticsOff", &panel->transform());
            settings->MusicSlider = *slider;
            settings->musicImage = *musicImage;
            settings->clickSoundImage = *clickImage;
            settings->HapticsOn = *hapticsOn;
            settings->HapticsOff = *hapticsOff;
            settings->musicSpriteOn = "music_on";
            settings->musicSpriteOff = "music_off";
            settings->clickSpriteOn = "sound_on";
            settings->clickSpriteOff = "sound_off";
            // A marker that matches neither the on nor the off sprites, so a test can tell an
            // image nobody wrote to from one that was set.
            musicImage->sprite = clickImage->sprite = "scene look";
            // Closed while still inside the build, so the test that opens the panel controls when
            // it is shown and can set the vibration flag first.
            panel->setActive(false);
        });
        driver.frames(1);
    }

    float listener() const { return AudioListener::volume(engine); }
    // Checks the three music tracks one by one; the index is printed on failure to tell which
    // track was left behind.
    void expectMusicVolume(float volume) const {
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(track(*sound, i).volume(), volume) << i;
    }
};

TEST_F(SettingsManagerTest, MusicToggleOnAFreshProfileSilencesThenRestoresEverything) {
    struct Press {
        float stored, volume, listener;
        const char* sprite;
    };
    // The third press repeats the first on purpose: switching off must work from the level the
    // toggle itself stored as well as from the untouched default.
    for (const Press& p :
         {Press{0, 0, 0, "music_off"}, Press{1, 1, 1, "music_on"}, Press{0, 0, 0, "music_off"}}) {
        settings->SettingMusicOnOff();
        EXPECT_FLOAT_EQ(profile->GetMusic(), p.stored);
        expectMusicVolume(p.volume);
        EXPECT_FLOAT_EQ(listener(), p.listener);
        EXPECT_EQ(musicImage->sprite, p.sprite);
    }
    // The output volume itself is not stored.
    EXPECT_EQ(prefs.snapshot().size(), 1u);
}

TEST_F(SettingsManagerTest, SilencedOutputMutesSoundEffectsToo) {
    settings->SettingMusicOnOff();
    sound->Click(0);
    // Stops the test here if nothing was played, since back() on an empty list is undefined. The
    // click is still issued while silenced; it is the listener volume of 0 that makes it
    // inaudible.
    ASSERT_FALSE(mixer.plays().empty());
    EXPECT_FLOAT_EQ(mixer.plays().back().listenerVolume, 0);
}

TEST_F(SettingsManagerTest, SliderSetsAndStoresTheMusicVolume) {
    // The fixture leaves the slider unconnected, so this test adds the link itself, and setValue
    // alone then reaches the handler.
    slider->onValueChanged.addListener([this](float) { settings->SettingMusicVolume(); });
    slider->setValue(0.65f);
    EXPECT_FLOAT_EQ(profile->GetMusic(), 0.65f);
    expectMusicVolume(0.65f);
    EXPECT_FLOAT_EQ(listener(), 1);
}

TEST_F(SettingsManagerTest, SliderAtZeroThenTheToggleSwitchesMusicOnAtFullVolume) {
    slider->setValue(0);
    // No listener is attached here, so the handler is called by hand after the slider has moved.
    settings->SettingMusicVolume();
    expectMusicVolume(0);
    // The stored level is now 0, which the toggle takes as off, so this first press switches the
    // music on at 1 instead of silencing it.
    settings->SettingMusicOnOff();
    EXPECT_FLOAT_EQ(profile->GetMusic(), 1);
    expectMusicVolume(1);
    EXPECT_FLOAT_EQ(listener(), 1);
    EXPECT_EQ(musicImage->sprite, "music_on");
}

TEST_F(SettingsManagerTest, RaisingTheSliderAfterTheToggleSilencedTheGameIsHeard) {
    settings->SettingMusicOnOff();  // off: the whole output is silent
    ASSERT_FLOAT_EQ(listener(), 0);
    slider->setValue(0.4f);
    settings->SettingMusicVolume();
    // Setting the tracks to 0.4 would not be enough: with the listener still at 0 nothing would be
    // heard, so the slider handler has to bring it back to 1 too.
    EXPECT_FLOAT_EQ(listener(), 1);
    EXPECT_EQ(musicImage->sprite, "music_on");
    expectMusicVolume(0.4f);
    // And the toggle now switches off what is heard, rather than doing nothing audible.
    settings->SettingMusicOnOff();
    EXPECT_FLOAT_EQ(listener(), 0);
    EXPECT_FLOAT_EQ(profile->GetMusic(), 0);
}

TEST_F(SettingsManagerTest, SoundEffectsToggleAlternatesItsLevelAndNeverTouchesMusic) {
    // The level is written to the profile and to the tracks separately. A value that is neither 0
    // nor 1 exposes a stray write by the effects toggle, which only uses those two.
    profile->SetMusic(0.45f);
    sound->SetMusicVoluem(0.45f);
    struct Press {
        float stored;
        const char* sprite;
    };
    for (const Press& p : {Press{0, "sound_off"}, Press{1, "sound_on"}, Press{0, "sound_off"}}) {
        settings->SettingClickVolumeOnOff();
        EXPECT_FLOAT_EQ(profile->GetClickSound(), p.stored);
        EXPECT_FLOAT_EQ(sound->soundSource->volume(), p.stored);
        EXPECT_EQ(clickImage->sprite, p.sprite);
        EXPECT_FLOAT_EQ(profile->GetMusic(), 0.45f);
        expectMusicVolume(0.45f);
        EXPECT_FLOAT_EQ(listener(), 1);
    }
    // Only the first effects source follows the toggle.
    EXPECT_FLOAT_EQ(sound->soundSource2->volume(), 0.7f);
}

TEST_F(SettingsManagerTest, OpeningThePanelShowsTheVibrationSwitchAndLeavesSoundLooksAlone) {
    // The flag is static and belongs to no panel, so it is set before opening instead of relying
    // on its starting value.
    HapticsController::isVibrations = false;
    panel->setActive(true);
    EXPECT_FALSE(hapticsOn->activeSelf());
    EXPECT_TRUE(hapticsOff->activeSelf());
    EXPECT_EQ(musicImage->sprite, "scene look");
    EXPECT_EQ(clickImage->sprite, "scene look");

    settings->ToggleHaptics();
    EXPECT_TRUE(HapticsController::isVibrations);
    EXPECT_TRUE(hapticsOn->activeSelf());
    EXPECT_FALSE(hapticsOff->activeSelf());
    settings->ToggleHaptics();
    EXPECT_FALSE(HapticsController::isVibrations);
    // With the switch off, a direct request for vibration must leave no effect recorded.
    HapticsController::Vibrate(engine, 5);
    EXPECT_TRUE(haptics.effects().empty());
    // The switch is not stored: the app starts with vibration on whatever it was.
    EXPECT_TRUE(prefs.snapshot().empty());
}

TEST_F(SettingsManagerTest, WithoutTheAudioComponentSettingsAreStillStored) {
    engine.destroy(sound->gameObject());
    // From here `sound` points to a destroyed component, so the checks below read the profile and
    // the listener and leave the tracks alone.
    driver.frames(1);
    settings->SettingMusicOnOff();
    settings->SettingClickVolumeOnOff();
    EXPECT_FLOAT_EQ(profile->GetMusic(), 0);
    EXPECT_FLOAT_EQ(profile->GetClickSound(), 0);
    EXPECT_FLOAT_EQ(listener(), 0);
}

}  // namespace
}  // namespace bc::test
