#include "platform/ui/rect_transform.h"

#include "platform/engine/game_object.h"

namespace bc {

Vec2 RectTransform::anchoredPosition() const {
    const Vec3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    const Vec3 p = transform().localPosition();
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
    sizeDelta = {-(left + right), -(top + bottom)};
    setAnchoredPosition({(left - right) / 2, (top - bottom) / 2});
}

UiRect RectTransform::rectIn(const UiRect& parent) const {
    const float ax0 = parent.x + anchorMin.x * parent.width;
    const float ax1 = parent.x + anchorMax.x * parent.width;
    const float ay0 = parent.y + anchorMin.y * parent.height;
    const float ay1 = parent.y + anchorMax.y * parent.height;
    const float width = ax1 - ax0 + sizeDelta.x;
    const float height = ay1 - ay0 + sizeDelta.y;
    const Vec2 at = anchoredPosition();
    const float pivotX = lerp(ax0, ax1, pivot.x) + at.x;
    const float pivotY = lerp(ay0, ay1, pivot.y) + at.y;
    return {pivotX - pivot.x * width, pivotY - pivot.y * height, width, height};
}

UiFrame RectTransform::frameIn(const UiFrame& parent) const {
    const UiRect inParent = rectIn(parent.local);
    const Vec2 pivotPoint{inParent.x + pivot.x * inParent.width,
                          inParent.y + pivot.y * inParent.height};
    const Vec3 s = transform().localScale();
    UiFrame frame;
    frame.local = {-pivot.x * inParent.width, -pivot.y * inParent.height, inParent.width,
                   inParent.height};
    frame.offset = {parent.offset.x + parent.scale.x * pivotPoint.x,
                    parent.offset.y + parent.scale.y * pivotPoint.y};
    frame.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    return frame;
}

}  // namespace bc
