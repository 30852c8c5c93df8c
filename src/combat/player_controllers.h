#pragma once
// The rider's combat look when a level starts: the level caption comes up, the hat of the
// player's progression step is worn and the equipped gun is carried. It also gives scene events
// a way to fail the level at once and to restart the game from its first scene.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class PlayerControllers : public Component {
public:
    static constexpr const char* kEquipGunKey = "EquipGun";

    std::vector<Ref<GameObject>> hats;  // one per progression step
    std::vector<Ref<GameObject>> Guns;  // one model per gun, in armory order

    void LevelFailOnClick();
    void RestartLevel();

    // The gun the stored "EquipGun" picks; a stored value outside the guns is repaired to 0.
    int equippedGun() const;

protected:
    void Start() override;
};

}  // namespace bc
