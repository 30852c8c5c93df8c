#pragma once
// Props that come to life as the rider approaches: hurdles beside the road switched on by a
// zone ahead of them (the hurdle enabler, which fires again on every entry), and patches of
// scenery switched on once by their own zone (tag "Action"), which then removes itself.

namespace bc::scenes {

class LevelFrame;

void buildHurdles(const LevelFrame& frame);
void buildPatches(const LevelFrame& frame);

}  // namespace bc::scenes
