#pragma once
// Enemies and their guns keep a reference to the player and look it up by its tag while they
// have none (the rider may be created, or switched on, after them).

#include "platform/engine/engine.h"
#include "platform/engine/ref.h"

namespace bc {

inline constexpr const char* kPlayerTag = "Player";

// Fills `player` from the tag when it is empty; whether there is a player now.
inline bool lookUpPlayer(Engine& engine, Ref<GameObject>& player) {
    if (!player) {
        if (GameObject* found = engine.findWithTag(kPlayerTag)) player = Ref<GameObject>(*found);
    }
    return static_cast<bool>(player);
}

}  // namespace bc
