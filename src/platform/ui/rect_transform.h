#pragma once
// Placement of a UI object inside its parent's rectangle, by anchors, pivot, position and size.
//
// In the parent's rectangle (y downwards, so anchor (0, 0) is the top-left corner and (1, 1) the
// bottom-right one) the anchors mark a box; the object is that box grown by `sizeDelta`, and its
// pivot sits at the pivot's share of the box plus `anchoredPosition`. Equal anchors give a fixed
// size (sizeDelta is the size); anchors (0, 0)-(1, 1) with sizeDelta 0 stretch over the parent.
//
// The anchored position is the object's transform local position (x, y), so the ordinary
// localMove / localMoveBy tweens move UI objects; the transform's local scale scales the
// rectangle about the pivot. A UI object without a RectTransform covers its parent's rectangle.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/ui/ui_rect.h"

namespace bc {

class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);

    // A fixed-size box at an anchor point (the common case for buttons and labels).
    void place(Vec2 anchor, Vec2 position, Vec2 size);
    // Stretches over the parent, inset by the given margins.
    void stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    // This object's rectangle in its parent's space, given the parent's own rectangle.
    UiRect rectIn(const UiRect& parent) const;
    // Its width and height alone, as rectIn() gives them.
    Vec2 sizeIn(const UiRect& parent) const;
    // Its rectangle in its own space (origin at the pivot), as frameIn() gives it.
    UiRect localRectIn(const UiRect& parent) const;
    // This object's frame given its parent's.
    UiFrame frameIn(const UiFrame& parent) const;
};

}  // namespace bc
