#pragma once
// What an enemy leaves behind when the player's missile brings it down: the kill and the hit
// (a headshot when the missile entered the head zone) are counted for the results panels, the
// level's judge counts the kill, and a downed aircraft takes its place and dives.

#include "platform/engine/component.h"
#include "platform/engine/engine.h"

namespace bc {

class EnemyAircraft : public Component {
public:
    static constexpr const char* kHeadZone = "Head";
    static constexpr const char* kBodyZone = "Hit";

    Template downedAircraft;

    void ShotDown(bool headshot);
    bool isDown() const { return down_; }

private:
    bool down_ = false;
};

}  // namespace bc
