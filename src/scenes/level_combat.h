#pragma once
// The one place where a level's combat stretches become objects: the enemies, bombs and
// floating targets that come alive when the rider reaches a stretch's start. Those objects need
// the combat components, which arrive with later work; until then a level with combat is built
// without them, and the level says so in the log once when it is built.

namespace bc::scenes {

class LevelFrame;

void buildCombatStretches(const LevelFrame& frame);

}  // namespace bc::scenes
