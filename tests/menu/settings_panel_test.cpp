// The settings panel as the menu scene builds it: hidden until opened, showing the stored
// levels, and driven by its buttons and slider by name.

#include <gtest/gtest.h>

#include "audio/audio_fixture.h"
#include "menu/settings_manager.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_driver.h"
#include "scenes/settings_panel.h"
#include "scenes/ui_builder.h"

namespace bc::test {
namespace {

// Builds the settings panel through the scene code and operates it as a player would, finding
// objects by name and pressing buttons through the UI driver. Levels go into the profile first,
// the panel is built and then opened, and the sprites and slider are compared with what was
// stored. The second test goes the other way, from the widgets back to the profile.
class SettingsPanelTest : public AudioFixture {
protected:
    Input& input = engine.addService<Input>(engine.log());
    EventSystem& events = engine.addService<EventSystem>(input, engine.log());
    UiDriver ui{engine};
    scenes::SettingsPanel built;

    // Can run more than once in a test, provided the earlier canvas has been destroyed; `built`
    // then refers to the newest panel.
    void build() {
        engine.build([&] {
            scenes::UiBuilder builder(engine);
            GameObject& canvas = builder.canvas("MainMenuCanvas", 0);
            built = scenes::buildSettingsPanel(engine, canvas.transform());
        });
        driver.frames(1);
    }
    // Dereferences without a check, so the named object must be findable. The search passes over
    // inactive objects, which means the panel has to be open.
    Image& image(const char* name) const { return *engine.find(name)->getComponent<Image>(); }
};

TEST_F(SettingsPanelTest, StartsHiddenAndShowsTheStoredLevelsWhenOpened) {
    struct Case {
        float music, effects;
        const char *musicSprite, *soundSprite;
    };
    for (const Case& c :
         {Case{0.3f, 1, "music_on", "sound_on"}, Case{0, 0, "music_off", "sound_off"}}) {
        SCOPED_TRACE(c.musicSprite);
        // Stored before the build, so the panel has to pick the levels up by itself when it opens.
        profile->SetMusic(c.music);
        profile->SetClickSound(c.effects);
        build();
        ASSERT_TRUE(built.settings);
        EXPECT_EQ(built.settings->name(), "settings");
        EXPECT_FALSE(built.settings->activeSelf());
        built.settings->setActive(true);
        EXPECT_EQ(image("musicImage").sprite, c.musicSprite);
        EXPECT_EQ(image("clickSoundImage").sprite, c.soundSprite);
        EXPECT_FLOAT_EQ(engine.find("MusicSlider")->getComponent<Slider>()->value(), c.music);
        // Removes the first panel and runs a frame, so that in the second case the names lead to
        // the new panel and not the old one.
        engine.destroy(*engine.find("MainMenuCanvas"));
        driver.frames(1);
    }
}

TEST_F(SettingsPanelTest, ButtonsAndSliderReachTheSettings) {
    build();
    built.settings->setActive(true);
    EXPECT_TRUE(engine.find("HapticsOn"));
    // An inactive object is not found by name, so a missing HapticsOff means that the on look is
    // the one showing.
    EXPECT_FALSE(engine.find("HapticsOff"));

    ASSERT_TRUE(ui.press("ToggleHaptics").ok);
    EXPECT_FALSE(HapticsController::isVibrations);
    EXPECT_TRUE(engine.find("HapticsOff"));

    ASSERT_TRUE(ui.press("SettingMusicOnOff").ok);
    EXPECT_FLOAT_EQ(profile->GetMusic(), 0);
    EXPECT_EQ(image("musicImage").sprite, "music_off");

    ASSERT_TRUE(ui.press("SettingClickVolumeOnOff").ok);
    EXPECT_FLOAT_EQ(profile->GetClickSound(), 0);
    EXPECT_EQ(image("clickSoundImage").sprite, "sound_off");

    // No listener is added in this test: the new level reaches the profile through the connection
    // the scene code made.
    engine.find("MusicSlider")->getComponent<Slider>()->setValue(0.55f);
    EXPECT_FLOAT_EQ(profile->GetMusic(), 0.55f);
}

}  // namespace
}  // namespace bc::test
