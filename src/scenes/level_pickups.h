#pragma once
// The bonus levels' cash on the road: cash pickups ("CashBomb") and balloons ("Baloons").
// Each is a trigger zone on its own spot; a balloon's zone reaches from the road up to the
// balloon, so a rider passing under it pops it.

namespace bc::scenes {

class LevelFrame;

void buildCashPickups(const LevelFrame& frame);
void buildBalloons(const LevelFrame& frame);

}  // namespace bc::scenes
