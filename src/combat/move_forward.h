#pragma once
// An enemy's mover. Enemies keep station with the player along the world's depth axis at a
// distance band, run a waypoint track once and then keep station, circle a pivot while they
// close in, or (the boss) back away. Nothing moves until the scene sets `EnemyFollowStart`.
// `StopRotate` is shared by every mover: any spiral mover that comes within 870 of the player
// stops circling for all of them, until a new mover is created.

#include <vector>

#include "combat/player_behaviour.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace bc {

class MoveForward : public Component {
public:
    static inline bool StopRotate = true;

    // Distance bands.
    static constexpr float kFollowNear = 900, kFollowFar = 950;
    static constexpr float kSpiralStop = 870, kSpiralFar = 900;
    static constexpr float kBossNear = 920, kBossFar = 950;
    static constexpr float kBossSlow = 40, kBossFast = 80;
    static constexpr float kWaypointReached = 0.05f;

    PlayerBehaviour Behaviour = PlayerBehaviour::SmartFollow;
    float EnemyFollowSpeed_Normal = 0;
    float EnemyFollowSpeed_Faster = 0;
    float WaypointMoveSped = 0;
    Ref<GameObject> player;
    std::vector<Ref<GameObject>> Waypoint;
    Ref<GameObject> target;  // the pivot spiral movers circle
    float Rotate_Speed = 30;
    bool EnemyFollowStart = false;
    bool Smooth_Follow = false;
    Ref<GameObject> Path1, Path2;  // not read

    int waypointIndex() const { return index; }
    float lastDistance() const { return Distance; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool findPlayer();
    void followWaypoints();
    void depthFollow();
    void spiral(bool reverse);
    void bossRetreat();
    void depthStep(float speed);

    int index = 0;
    Vec3 Destination, NewPos;
    float Smooth = 0;
    float Distance = 0;
    bool reportedEmptyTrack_ = false;
};

}  // namespace bc
