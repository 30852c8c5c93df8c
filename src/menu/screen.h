#pragma once
// One screen of the main menu as the scene describes it: which root it shows, whether it covers
// everything else or opens on top of the screen below, and which of the shared top bar and back
// button it wants. The menu keeps a list of these; the first record of a type is the one used.

#include <string>

#include "menu/screen_type.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

struct Screen {
    std::string Name;  // for people reading the scene; the menu never reads it
    ScreenType Type = ScreenType::Main;
    bool HasTopbar = true;
    // A full screen hides every other screen root and the gun model; an overlay (false) opens
    // on top of the screen it was opened from.
    bool HidePrevious = true;
    bool HasPlayer = true;       // not read
    bool hasSettingBt = false;   // not read
    bool HasBackButton = false;  // the back button replaces the settings button
    Ref<GameObject> _Object;     // the screen's root
    AudioClipPtr activeSound;    // not read
    AudioClipPtr elementSound;   // not read
};

}  // namespace bc
