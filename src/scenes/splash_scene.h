#pragma once
// The first scene (build index 0): the persistent profile objects and the splash loader, which
// loads "MainMenu" behind its progress bar.

namespace bc {
class Engine;
}
namespace bc::content {
struct Content;
}

namespace bc::scenes {

void buildSplashScene(Engine& engine, const content::Content& content);

}  // namespace bc::scenes
