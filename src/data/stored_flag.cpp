/*
 * Reads a flag through the profile if there is one, otherwise directly.
 */
#include "data/stored_flag.h"

#include "data/controller.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"

namespace bc {

bool ReadStoredFlag(Engine& engine, std::string_view key) {
    if (Controller::Instance) return Controller::Instance->ReadStoredInRange(key, 0, 0, 1) == 1;
    const auto* prefs = engine.service<PreferenceStore>();
    // A stored 7 reads false here but is not rewritten.
    return prefs && prefs->getInt(key, 0) == 1;
}

}  // namespace bc
