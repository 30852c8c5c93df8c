#pragma once
// What a scripted mover does: drive straight ahead as the rider or as a cut-scene stand-in, or
// circle a target.

namespace bc {

enum class PlayerEnum { Myplayer = 0, CutscenePlayer = 1, RotatePlayer = 2 };

}  // namespace bc
