#pragma once
// Cars, pedestrians and animals on their own paths. Each mover is tagged "Traffic" and carries
// what the rider's crash expects of it: a collider of the size the content's timings assume,
// a body that is not kinematic (a kinematic rider only meets bodies that are not), a path
// follower that drives itself and starts over at the end of its path, and its reaction to a
// hit. A mover with a switch-on distance starts switched off; a zone on the route (a hurdle
// enabler) switches it on when the rider gets there.

namespace bc::scenes {

class LevelFrame;

void buildTraffic(const LevelFrame& frame);

}  // namespace bc::scenes
