/*
 * Hides every look, then shows one drawn at random.
 */
#include "data/skin_randomizer.h"

#include "platform/engine/engine.h"

namespace bc {

void SkinRandomizer::OnEnable() {
    for (auto& look : objects) {
        if (look) look->setActive(false);
    }
    // An empty list leaves index unchanged.
    if (objects.empty()) return;
    index = engine().random().range(0, static_cast<int>(objects.size()));
    // Drawing an empty slot shows nothing.
    if (auto& chosen = objects[static_cast<size_t>(index)]) chosen->setActive(true);
}

}  // namespace bc
