#pragma once
// The main menu's settings panel: a music volume slider and three toggles (music, sound effects,
// vibration). Music and sound-effect levels are stored in the profile and applied by the audio
// component when a scene starts; vibration is the haptics controller's switch, which lives only
// while the app runs.
//
// The music toggle works on the whole output, not just the music: switching it off silences
// every sound of the game until it is switched on again, which restores full volume rather than
// the slider's last value. The toggle reads the stored level, so a slider moved to 0 counts as
// "off" and the next press switches music on; a slider raised above 0 while the toggle holds
// the output silent lifts that silence, so a level the player chose is also a level heard.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class GameObject;
class Image;
class Slider;

class settingsManager : public Component {
public:
    Ref<Slider> SoundSlider;  // not read
    Ref<Slider> MusicSlider;  // 0 to 1
    Ref<GameObject> HapticsOn;
    Ref<GameObject> HapticsOff;
    std::string musicSpriteOn;
    std::string musicSpriteOff;
    Ref<Image> musicImage;
    Ref<Image> clickSoundImage;
    std::string clickSpriteOn;
    std::string clickSpriteOff;

    // The music slider moved: its value becomes the music volume and the stored music level.
    void SettingMusicVolume();
    // Stored music level 0: music and the whole output to 1; otherwise both to 0.
    void SettingMusicOnOff();
    // Stored effects level 0: the effects source to 1; otherwise to 0. Music is not touched.
    void SettingClickVolumeOnOff();
    void ToggleHaptics();
    // Sets the vibration switch and shows the matching look of its toggle.
    void SettingHapticsControl(bool IsOn);

protected:
    void OnEnable() override;
};

}  // namespace bc
