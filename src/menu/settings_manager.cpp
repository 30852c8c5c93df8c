#include "menu/settings_manager.h"

#include "audio/haptics_controller.h"
#include "audio/sound_controller.h"
#include "data/controller.h"
#include "platform/audio/audio_listener.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace bc {
namespace {

constexpr const char* kWho = "settingsManager";
constexpr float kOn = 1.0f;
constexpr float kOff = 0.0f;

void show(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void showSprite(const Ref<Image>& image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}

}  // namespace

void settingsManager::OnEnable() {
    // Only the vibration toggle is brought up to date here: the sound toggles show what the
    // scene gave them until they are pressed.
    SettingHapticsControl(HapticsController::isVibrations);
}

void settingsManager::SettingHapticsControl(bool IsOn) {
    HapticsController::isVibrations = IsOn;
    show(HapticsOn, IsOn);
    show(HapticsOff, !IsOn);
}

void settingsManager::ToggleHaptics() {
    SettingHapticsControl(!HapticsController::isVibrations);
}

void settingsManager::SettingMusicVolume() {
    if (!MusicSlider) {
        log().warn(str(kWho, ": MusicSlider is not set; the music volume is unchanged"));
        return;
    }
    if (!Controller::Instance) {
        log().error(str(kWho, ": no profile; the music volume is unchanged"));
        return;
    }
    const float value = MusicSlider->value();
    if (SoundController::Instance) SoundController::Instance->SetMusicVoluem(value);
    Controller::Instance->SetMusic(value);
    // Raising the slider after the toggle silenced the output would otherwise store a level
    // nobody hears, and the next press of the toggle would "switch off" a game already silent.
    if (value > kOff && AudioListener::volume(engine()) == kOff) {
        AudioListener::setVolume(engine(), kOn);
        showSprite(musicImage, musicSpriteOn);
    }
}

void settingsManager::SettingMusicOnOff() {
    if (!Controller::Instance) {
        log().error(str(kWho, ": no profile; music is not switched"));
        return;
    }
    const bool switchOn = Controller::Instance->GetMusic() == kOff;
    const float level = switchOn ? kOn : kOff;
    if (SoundController::Instance) SoundController::Instance->SetMusicVoluem(level);
    Controller::Instance->SetMusic(level);
    showSprite(musicImage, switchOn ? musicSpriteOn : musicSpriteOff);
    AudioListener::setVolume(engine(), level);
}

void settingsManager::SettingClickVolumeOnOff() {
    if (!Controller::Instance) {
        log().error(str(kWho, ": no profile; sound effects are not switched"));
        return;
    }
    const bool switchOn = Controller::Instance->GetClickSound() == kOff;
    const float level = switchOn ? kOn : kOff;
    if (SoundController::Instance) SoundController::Instance->SetClickVolume(level);
    Controller::Instance->SetClickSound(level);
    showSprite(clickSoundImage, switchOn ? clickSpriteOn : clickSpriteOff);
}

}  // namespace bc
