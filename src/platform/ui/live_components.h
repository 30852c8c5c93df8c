#pragma once
// Finds the active and enabled components of an object without building a list: the hit test
// and the screen description ask this of every UI object, every time.

#include "platform/engine/game_object.h"

namespace bc {

template <class T>
T* liveComponent(const GameObject& object) {
    for (auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class Predicate>
bool anyLiveComponent(const GameObject& object, Predicate predicate) {
    for (auto& c : object.components()) {
        if (c->isActiveAndEnabled() && predicate(*c)) return true;
    }
    return false;
}

}  // namespace bc
