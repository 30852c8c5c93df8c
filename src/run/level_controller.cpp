/*
 * Checks the index against the list's bounds and for an empty entry before activating it, so a bad
 * index leaves all entries as they were.
 */
#include "run/level_controller.h"

#include "data/reference_manager.h"
#include "platform/engine/engine.h"

namespace bc {

void LevelController::Awake() {
    const int index = ReferenceManager::CurrentLevel;
    if (index < 0 || index >= static_cast<int>(levelObjects.size()) || !levelObjects[index]) {
        log().warn(str("LevelController ", name(), ": no level object ", index, " of ",
                       levelObjects.size(), " to switch on"));
        return;
    }
    levelObjects[index]->setActive(true);
}

}  // namespace bc
