#pragma once
// The persistent service objects of the first scene that talk to the outside world: the
// backend start-up, the publisher bridge, and the no-internet panel with its checker.

namespace bc {
class Engine;
}

namespace bc::scenes {

void buildBackendObjects(Engine& engine);

}  // namespace bc::scenes
