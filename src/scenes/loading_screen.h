#pragma once
// A loading screen: a full-screen panel with a percentage label and a progress bar, driven by
// a `Loading` component. The splash scene shows one at once; the menu scene keeps one hidden
// for the way back from a level.

#include <string>

namespace bc {
class Loading;
class Transform;
}  // namespace bc

namespace bc::scenes {

class UiBuilder;

// Builds the screen under `canvas`, named `name`; `active` decides whether it starts shown.
Loading& buildLoadingScreen(UiBuilder& ui, Transform& canvas, const std::string& name,
                            const std::string& target, bool splash, bool active);

}  // namespace bc::scenes
