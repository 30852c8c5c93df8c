/*
 * Keeps the old coin balance in the preference store and mirrors it in currentcash after each
 * write.
 */
#include "data/prefs_manager.h"

#include "data/stored_keys.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"

namespace bc {

int PrefsManager::GetCoinsValue(Engine& engine) {
    return ReadStoredInt(engine.service<PreferenceStore>(), engine.log(), stored::kCoinsEarned);
}

void PrefsManager::SetCoinsValue(Engine& engine, int value) {
    auto* store = engine.service<PreferenceStore>();
    if (!store) {
        engine.log().error("PrefsManager: no preference store, coins not written");
        return;
    }
    store->setInt(kCoinsKey, value);
    // Setting -5 stores it unchecked, but this checked read repairs it to 0.
    currentcash = GetCoinsValue(engine);
}

}  // namespace bc
