#pragma once
// The gameplay screen's own controls besides the hold-to-ride area: the pause button with its
// pause panel (resume), the skip-level button that asks for a rewarded video, and the
// "Hold to ride" hint that hides itself shortly after the screen first shows. Object names
// follow docs/scenarios.md: the buttons are named after the operations they call.

#include "platform/engine/ref.h"

namespace bc {
class PausePanel;
class Transform;
}  // namespace bc

namespace bc::scenes {

class UiBuilder;

// `gameplayScreen` gets the two buttons; the panel goes over everything on `canvas`.
Ref<PausePanel> buildGameplayControls(UiBuilder& ui, Transform& canvas, Transform& gameplayScreen);

}  // namespace bc::scenes
