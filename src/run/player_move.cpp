#include "run/player_move.h"

#include "platform/engine/engine.h"

namespace bc {

void PlayerMove::FixedUpdate() {
    const float step = engine().time().deltaTime();
    Transform& t = transform();
    switch (GetPlayer) {
        case PlayerEnum::Myplayer:
        case PlayerEnum::CutscenePlayer:
            t.translate(t.forward() * (PlayerSpeed * step));
            break;
        case PlayerEnum::RotatePlayer: {
            if (!target) return;
            // Orbit: the offset from the centre turns with the object, so it keeps facing the
            // same way relative to the centre.
            const Quat turn = Quat::angleAxis(Rotate_Speed * step, Vec3::up());
            const Vec3 centre = target->transform().position();
            t.setPosition(centre + turn * (t.position() - centre));
            t.setRotation(turn * t.rotation());
            break;
        }
    }
}

}  // namespace bc
