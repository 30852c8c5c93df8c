#pragma once
// The main menu's settings panel: the music slider and the music, sound and vibration toggles,
// built hidden under the menu canvas. The menu's settings button opens and closes it.

#include "platform/engine/ref.h"

namespace bc {
class Engine;
class GameObject;
class Transform;
class settingsManager;
}  // namespace bc

namespace bc::scenes {

struct SettingsPanel {
    Ref<GameObject> settings;  // the panel object, for the main menu's `settings` field
    Ref<settingsManager> manager;
};

// The slider and the two sound toggles start out showing the stored levels.
SettingsPanel buildSettingsPanel(Engine& engine, Transform& menuCanvas);

}  // namespace bc::scenes
