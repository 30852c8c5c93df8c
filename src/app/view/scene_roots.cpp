/*
 * Finds the tops of the live object trees by climbing from every component to its root, then keeps
 * the active ones without a canvas.
 */
#include "app/view/scene_roots.h"

#include <unordered_set>

#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"

namespace bc {

std::vector<GameObject*> worldRoots(const Engine& engine) {
    std::vector<GameObject*> roots;
    std::unordered_set<const GameObject*> seen;
    for (Component* component : engine.findObjectsOfType<Component>()) {
        GameObject& root = component->gameObject().transform().root().gameObject();
        // Marked before the filter, so a rejected root is tested once.
        if (!seen.insert(&root).second) continue;
        if (!root.activeInHierarchy() || root.getComponent<Canvas>()) continue;
        roots.push_back(&root);
    }
    return roots;
}

}  // namespace bc
