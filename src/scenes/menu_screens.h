#pragma once
// The main menu's own objects in "MainMenu": the menu canvas with its six screens (main, store,
// armory, quit confirmation, loading, bonus-level offer), the shared top bar with the balance,
// the back and settings buttons, the three upgrade cards, the level progress strip and level
// list, the gun model of the armory, and the `MainMenuManager` that runs them. Object names
// follow docs/scenarios.md.
//
// The other menus fill the screens this builds: the store, the armory and the bonus-level
// offer put their content under the roots handed back here, and the settings panel goes under
// the menu canvas (then into the manager's `settings`).

#include "platform/engine/ref.h"

namespace bc {
class DialogBox;
class Engine;
class GameObject;
class MainMenuManager;
class ScrollRect;
}  // namespace bc
namespace bc::content {
struct Content;
}

namespace bc::scenes {

struct MainMenuRefs {
    // ---- given by the caller before the call (or set on the manager afterwards, within the
    // same build, before the scene wakes)
    Ref<DialogBox> GetDialogBox;     // the menu's modal dialog
    Ref<GameObject> gamePlayCanvas;  // shown when the player taps to start

    // ---- handed back
    Ref<MainMenuManager> mainMenuManager;
    Ref<GameObject> mainMenuCanvas;
    Ref<GameObject> storeScreen;       // root of the Store screen (item shop and packs)
    Ref<GameObject> shopScreen;        // root of the Shop screen (armory)
    Ref<GameObject> bonusLevelScreen;  // root of the BonusLevel screen (the skin offer)
    Ref<GameObject> GunsModel;         // the armory's 3D gun model
    Ref<ScrollRect> Lvls;              // the level list, for the level buttons
};

void buildMenuScreens(Engine& engine, const content::Content& content, MainMenuRefs& refs);

}  // namespace bc::scenes
