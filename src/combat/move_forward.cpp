/*
 * Moves an enemy each frame once `EnemyFollowStart` is set. The depth, spiral and boss paths first
 * call `findPlayer` to refresh `Distance`, then pick a speed by comparing it with their bands and
 * pass it to `depthStep`, which changes world z only. The waypoint path heads straight for its
 * points until it sets `Smooth_Follow`, which hands later frames to `depthFollow`.
 */
#include "combat/move_forward.h"

#include "combat/player_lookup.h"
#include "platform/engine/engine.h"
#include "run/rotation_space.h"

namespace bc {

void MoveForward::Awake() {
    Smooth_Follow = false;
    index = 0;
    StopRotate = true;
}

bool MoveForward::findPlayer() {
    if (!lookUpPlayer(engine(), player)) return false;
    Distance = distance(transform().position(), player->transform().position());
    return true;
}

void MoveForward::depthStep(float speed) {
    Smooth = speed * engine().time().deltaTime();
    Vec3 p = transform().position();
    p.z += Smooth;
    transform().setPosition(p);
}

void MoveForward::Update() {
    if (!EnemyFollowStart) return;
    if (Behaviour == PlayerBehaviour::WaypointFollow) {
        if (Smooth_Follow) {
            depthFollow();
        } else {
            followWaypoints();
        }
    } else if (Smooth_Follow) {
        depthFollow();
    }
    switch (Behaviour) {
        case PlayerBehaviour::SmartFollow:
            depthFollow();
            break;
        case PlayerBehaviour::SpiralMove:
            spiral(false);
            break;
        case PlayerBehaviour::SpiralMoveReverse:
            spiral(true);
            break;
        case PlayerBehaviour::BossFollow:
            bossRetreat();
            break;
        // The block above has already moved this enemy, so a step here would move it twice in one
        // frame.
        case PlayerBehaviour::WaypointFollow:
            break;
    }
}

void MoveForward::followWaypoints() {
    if (!lookUpPlayer(engine(), player)) return;
    if (index < 0 || index >= static_cast<int>(Waypoint.size()) ||
        !Waypoint[static_cast<size_t>(index)]) {
        // An empty or broken track: keep station in depth instead of reading past it.
        if (!reportedEmptyTrack_) {
            // `Smooth_Follow` is public, so the track may be tried again if it is cleared; this
            // flag keeps the warning to one per mover.
            reportedEmptyTrack_ = true;
            log().warn(str("MoveForward ", name(), ": waypoint ", index, " of ", Waypoint.size(),
                           " is missing; following in depth"));
        }
        Smooth_Follow = true;
        return;
    }
    Destination = Waypoint[static_cast<size_t>(index)]->transform().position();
    const Vec3 here = transform().position();
    const Vec3 toward = Destination - here;
    const float gap = toward.length();
    const float reach = WaypointMoveSped * engine().time().deltaTime();
    // The step is capped at the gap, so the mover lands on the point instead of passing it, and a
    // zero gap never reaches the division. At speed 50 and a 0.02 s frame `reach` is 1: a gap of 4
    // is closed by a quarter, a gap of 0.5 in full.
    NewPos = gap <= reach || gap <= 0 ? Destination : here + toward * (reach / gap);
    transform().setPosition(NewPos);
    // On the track `Distance` holds what is left to the waypoint, not the distance to the player,
    // and `lastDistance()` reports that value.
    Distance = distance(NewPos, Destination);
    if (Distance <= kWaypointReached) {
        if (index < static_cast<int>(Waypoint.size()) - 1) {
            ++index;
        } else {
            Smooth_Follow = true;
        }
    }
}

void MoveForward::depthFollow() {
    if (!findPlayer()) return;
    // At 880 the enemy holds its place, at 920 it moves at the normal speed and at 960 at the
    // faster one.
    if (Distance < kFollowNear) return;
    if (Distance < kFollowFar) {
        depthStep(EnemyFollowSpeed_Normal);
    } else if (Distance > kFollowFar) {
        depthStep(EnemyFollowSpeed_Faster);
    }
}

void MoveForward::spiral(bool reverse) {
    if (!findPlayer()) return;
    if (Distance < kSpiralStop) {
        StopRotate = false;
        return;
    }
    Vec3 axis = Vec3::forward();
    if (Distance < kSpiralFar) {
        depthStep(EnemyFollowSpeed_Normal);
        if (reverse) axis = Vec3::forward() * -1.0f;
    } else if (Distance > kSpiralFar) {
        depthStep(EnemyFollowSpeed_Faster);
    } else {
        return;
    }
    // The turn comes after the depth step and is skipped without a pivot, in which case the mover
    // still closes in.
    if (target && StopRotate) {
        rotateAround(transform(), target->transform().position(), axis,
                     Rotate_Speed * engine().time().deltaTime());
    }
}

void MoveForward::bossRetreat() {
    if (!findPlayer()) return;
    if (Distance < kBossNear) return;
    if (Distance < kBossFar) {
        // A negative speed lowers z, the opposite way to a follower with positive speeds: at 930
        // the boss moves 40 units per second, at 960 it moves 80.
        depthStep(-kBossSlow);
    } else if (Distance > kBossFar) {
        depthStep(-kBossFast);
    }
}

}  // namespace bc
