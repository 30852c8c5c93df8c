#include "data/prefs_manager.h"

#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"

namespace bc {

int PrefsManager::GetCoinsValue(Engine& engine) {
    const auto* store = engine.service<PreferenceStore>();
    return store ? store->getInt(kCoinsKey, 0) : 0;
}

void PrefsManager::SetCoinsValue(Engine& engine, int value) {
    auto* store = engine.service<PreferenceStore>();
    if (!store) {
        engine.log().error("PrefsManager: no preference store, coins not written");
        return;
    }
    store->setInt(kCoinsKey, value);
    currentcash = store->getInt(kCoinsKey, 0);
}

}  // namespace bc
