#include "scenes/settings_panel.h"

#include <string>

#include "data/controller.h"
#include "menu/main_menu_manager.h"
#include "menu/settings_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "scenes/game_scenes.h"
#include "scenes/ui_builder.h"

namespace bc::scenes {

namespace {

// What a profile reads for a missing key, for a scene built without one.
constexpr float kDefaultMusic = 0.3f;
constexpr float kDefaultSoundEffect = 1.0f;

// The toggles are buttons named after the operation they call, each with its icon on the left.
constexpr Vec2 kToggleSize{260, 64};
constexpr Vec2 kIconSize{44, 44};
constexpr Vec2 kIconAt{-95, 0};
constexpr Colour kIconColour{1, 1, 1, 1};

}  // namespace

SettingsPanel buildSettingsPanel(Engine& engine, Transform& menuCanvas) {
    UiBuilder ui(engine);
    // A card rather than a full-screen cover: the menu's settings button, which closes the
    // panel again, stays within reach above it.
    GameObject& panel = ui.box(menuCanvas, "settings", kCentre, {0, 30}, {330, 540});
    // Opaque, so the menu under it does not read through the switches.
    panel.addComponent<Image>().colour = {palette::kPanel.r, palette::kPanel.g, palette::kPanel.b,
                                          1};
    Transform& at = panel.transform();
    ui.label(at, "SettingsTitle", "Settings", kTop, {0, 40}, {230, 44}, 32);
    // A close control on the card itself, doing what the top bar's settings button does.
    Button& close = ui.button(at, "CloseSettings", "", kTopRight, {-32, 32}, {44, 44});
    ui.image(close.transform(), "CloseSettingsIcon", "close", kIconColour, kCentre, {0, -2},
             {26, 26});
    close.onClick.addListener(close, [] {
        if (MainMenuManager::Instance && MainMenuManager::Instance->isSettingShown)
            MainMenuManager::Instance->OnSettingsButton();
    });

    settingsManager& manager = panel.addComponent<settingsManager>();
    manager.musicSpriteOn = "music_on";
    manager.musicSpriteOff = "music_off";
    manager.clickSpriteOn = "sound_on";
    manager.clickSpriteOff = "sound_off";

    const Controller* profile = Controller::Instance.get();
    const float music = profile ? profile->GetMusic() : kDefaultMusic;
    const float effects = profile ? profile->GetClickSound() : kDefaultSoundEffect;

    ui.label(at, "MusicVolumeLabel", "Music volume", kTop, {0, 100}, {280, 32}, 22);
    Slider& slider = ui.slider(at, "MusicSlider", kTop, {0, 140}, {260, 30});
    slider.setValueWithoutNotify(music);
    manager.MusicSlider = slider;

    Button& musicToggle = ui.button(at, "SettingMusicOnOff", "Music", kTop, {0, 210}, kToggleSize);
    Image& musicIcon = ui.image(musicToggle.gameObject().transform(), "musicImage",
                                music == 0 ? manager.musicSpriteOff : manager.musicSpriteOn,
                                kIconColour, kCentre, kIconAt, kIconSize);
    manager.musicImage = musicIcon;

    Button& soundToggle =
        ui.button(at, "SettingClickVolumeOnOff", "Sound", kTop, {0, 290}, kToggleSize);
    Image& soundIcon = ui.image(soundToggle.gameObject().transform(), "clickSoundImage",
                                effects == 0 ? manager.clickSpriteOff : manager.clickSpriteOn,
                                kIconColour, kCentre, kIconAt, kIconSize);
    manager.clickSoundImage = soundIcon;

    Button& hapticsToggle =
        ui.button(at, "ToggleHaptics", "Vibration", kTop, {0, 370}, kToggleSize);
    Transform& hapticsAt = hapticsToggle.gameObject().transform();
    manager.HapticsOn =
        ui.image(hapticsAt, "HapticsOn", "vibration_on", kIconColour, kCentre, kIconAt, kIconSize)
            .gameObject();
    manager.HapticsOff =
        ui.image(hapticsAt, "HapticsOff", "vibration_off", kIconColour, kCentre, kIconAt, kIconSize)
            .gameObject();

    // The privacy choices: the consent scene, which returns to the menu when the player is done.
    Button& consent = ui.button(at, "LoadUmpScene", "Privacy choices", kTop, {0, 450}, kToggleSize);
    consent.onClick.addListener(manager, [&engine] { engine.scenes().loadScene(kConsentScene); });

    Ref<settingsManager> target(manager);
    slider.onValueChanged.addListener(manager, [target](float) {
        if (target) target->SettingMusicVolume();
    });
    musicToggle.onClick.addListener(manager, [target] {
        if (target) target->SettingMusicOnOff();
    });
    soundToggle.onClick.addListener(manager, [target] {
        if (target) target->SettingClickVolumeOnOff();
    });
    hapticsToggle.onClick.addListener(manager, [target] {
        if (target) target->ToggleHaptics();
    });

    panel.setActive(false);
    return {Ref<GameObject>(panel), target};
}

}  // namespace bc::scenes
