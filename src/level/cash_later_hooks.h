#pragma once
// Calls from the cash flows into other components: the audio singleton's coin chime
// (`SoundController::Instance->soundSource2` playing `CoinCollected`) and the main menu's
// `AddCash` and `OnGoldPopup`. Each function means "if that instance exists, call it; otherwise
// skip", so callers test nothing themselves. The menu's `AddGold` is reached through
// level/later_hooks.h.
//
// Every component these calls reach has landed, so CashLaterInstances holds no stand-ins any
// more; it stays as an empty service so that worlds which add it keep building.

#include <functional>

#include "platform/engine/engine_system.h"

namespace bc {

class Engine;

struct CashLaterInstances : EngineSystem {};

void playCoinCollected(Engine& engine);
// True when the main menu exists (so the call was made).
bool addMainMenuCash(Engine& engine, int value);
bool openMainMenuGoldPopup(Engine& engine);

}  // namespace bc
