#pragma once
// Calls from the cash flows into other components: the audio singleton's coin chime
// (`SoundController::Instance->soundSource2` playing `CoinCollected`) and the main menu's
// `AddCash` and `OnGoldPopup`. Each function means "if that instance exists, call it; otherwise
// skip", so callers test nothing themselves. The menu's `AddGold` is reached through
// level/later_hooks.h.

#include <functional>

namespace bc {

class Engine;

void playCoinCollected(Engine& engine);
// True when the main menu exists (so the call was made).
bool addMainMenuCash(Engine& engine, int value);
bool openMainMenuGoldPopup(Engine& engine);

}  // namespace bc
