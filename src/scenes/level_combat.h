#pragma once
// The one place where a level's combat stretches become objects. Each stretch gets a zone on
// the route that brings it alive (`CombatStretchN`), its enemies (`EnemyN`, with their waypoint
// tracks and pivots), its bomb sites (`BombSiteN`: the bomb and its fragments) and floating
// targets (`FloatingTargetN`), all switched off until the rider reaches the zone. A level with
// combat also gets the ground that downed aircraft crash on (`CrashGround`) and, just before its
// finish, the zone that fails a rider who left enemies flying (`CombatFailTrigger`).

#include "platform/engine/engine.h"

namespace bc::scenes {

class LevelFrame;

// The fail zone sits this far before the finish: after every delivery zone, so a rider who
// shoots the last enemy down as the last pizza flies still delivers everything.
inline constexpr float kCombatFailLead = 1.0f;

void buildCombatStretches(const LevelFrame& frame);

// The downed aircraft an enemy leaves when it is shot down.
Template downedAircraftTemplate();

}  // namespace bc::scenes
