#pragma once
// Where a UI object is on the screen: the rectangle a front end draws and hit-tests. Works for
// any object, active or not, by walking up to its root canvas.

#include <optional>

#include "platform/ui/ui_rect.h"

namespace bc {

class Canvas;
class GameObject;

// The canvas whose tree holds the object (the outermost one), or nullptr for a non-UI object.
Canvas* rootCanvasOf(const GameObject& object);

// The frame of `child` given its parent's frame (the parent's frame itself when the child has
// no RectTransform).
UiFrame childFrame(const UiFrame& parent, const GameObject& child);

// Empty for an object that is not under a canvas.
std::optional<UiFrame> frameOf(const GameObject& object);
std::optional<UiRect> rectOf(const GameObject& object);
// frameOf(object)->local, the object's rectangle in its own space, for less: only sizes are
// carried down from the canvas and nothing is allocated.
std::optional<UiRect> localRectOf(const GameObject& object);

}  // namespace bc
