/*
 * Turns anchors, pivot, position and size into rectangles. Each query first finds the box the
 * anchors mark in the parent, then adds sizeDelta for the size; position and pivot decide only
 * where that size lands. The position lives in the transform, not here, so moving the transform
 * moves the rectangle.
 */
#include "platform/ui/rect_transform.h"

#include "platform/engine/game_object.h"

namespace bc {

Vec2 RectTransform::anchoredPosition() const {
    const Vec3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    const Vec3 p = transform().localPosition();
    // Keeps the local z, which the two-dimensional position knows nothing of.
    transform().setLocalPosition({position.x, position.y, p.z});
}

void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    setAnchoredPosition(position);
}

void RectTransform::stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // With margins left 10 and right 30 in a parent 200 wide, sizeDelta.x is -40 and the width
    // 160. The position is -10, so the centred pivot sits at 90 and the edges at 10 and 170.
    sizeDelta = {-(left + right), -(top + bottom)};
    setAnchoredPosition({(left - right) / 2, (top - bottom) / 2});
}

namespace {

// The box the anchors mark in the parent's rectangle.
struct AnchorBox {
    float x0, x1, y0, y1;
};

AnchorBox anchorBox(Vec2 anchorMin, Vec2 anchorMax, const UiRect& parent) {
    return {parent.x + anchorMin.x * parent.width, parent.x + anchorMax.x * parent.width,
            parent.y + anchorMin.y * parent.height, parent.y + anchorMax.y * parent.height};
}

Vec2 sizeOf(const AnchorBox& box, Vec2 sizeDelta) {
    return {box.x1 - box.x0 + sizeDelta.x, box.y1 - box.y0 + sizeDelta.y};
}

UiRect aroundPivot(Vec2 pivot, float width, float height) {
    return {-pivot.x * width, -pivot.y * height, width, height};
}

}  // namespace

UiRect RectTransform::rectIn(const UiRect& parent) const {
    const AnchorBox box = anchorBox(anchorMin, anchorMax, parent);
    const Vec2 size = sizeOf(box, sizeDelta);
    const Vec2 at = anchoredPosition();
    const float pivotX = lerp(box.x0, box.x1, pivot.x) + at.x;
    const float pivotY = lerp(box.y0, box.y1, pivot.y) + at.y;
    return {pivotX - pivot.x * size.x, pivotY - pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::sizeIn(const UiRect& parent) const {
    return sizeOf(anchorBox(anchorMin, anchorMax, parent), sizeDelta);
}

UiRect RectTransform::localRectIn(const UiRect& parent) const {
    const Vec2 size = sizeIn(parent);
    return aroundPivot(pivot, size.x, size.y);
}

UiFrame RectTransform::frameIn(const UiFrame& parent) const {
    const UiRect inParent = rectIn(parent.local);
    const Vec2 pivotPoint{inParent.x + pivot.x * inParent.width,
                          inParent.y + pivot.y * inParent.height};
    const Vec3 s = transform().localScale();
    UiFrame frame;
    frame.local = aroundPivot(pivot, inParent.width, inParent.height);
    frame.offset = {parent.offset.x + parent.scale.x * pivotPoint.x,
                    parent.offset.y + parent.scale.y * pivotPoint.y};
    // The object's own scale goes into the frame but not into the offset above, which uses the
    // parent's scale alone. That keeps the pivot fixed when the object is scaled, since the local
    // rectangle has its origin there.
    frame.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    return frame;
}

}  // namespace bc
