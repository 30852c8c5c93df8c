#pragma once
// The roots of the live scene's object trees, found without the front end knowing any game
// object: the engine hands out objects by component, so every tree holding at least one
// component is found through it. Trees that are only shapes and carry no component anywhere
// are not seen; scene builders always hang those under an object that runs something.

#include <vector>

namespace bc {

class Engine;
class GameObject;

// Each root once, in the order first met; roots that are UI canvases are left out.
std::vector<GameObject*> worldRoots(const Engine& engine);

}  // namespace bc
