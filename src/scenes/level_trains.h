#pragma once
// Trains on straight tracks across the route. A train waits with its middle at the start of
// its track until something enters its starter zone ("TrainEnabler" ahead of the crossing);
// then its animation runs it to the end of the track at its speed, where it stays. Like all
// traffic it is tagged "Traffic" with a body that is not kinematic.

namespace bc::scenes {

class LevelFrame;

void buildTrains(const LevelFrame& frame);

}  // namespace bc::scenes
