#pragma once
// "MainMenu": the menu canvas and the gameplay canvas side by side, the ten level objects, the
// level flow manager, the scene registry, the loader used to return to the menu, the dialog box
// and the fader. Object names follow docs/scenarios.md.

namespace bc {
class Engine;
}
namespace bc::content {
struct Content;
}

namespace bc::scenes {

void buildMainMenuScene(Engine& engine, const content::Content& content);

}  // namespace bc::scenes
