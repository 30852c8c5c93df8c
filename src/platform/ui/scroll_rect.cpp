/*
 * Keeps a normalized scroll position and moves the content to match it. Drags and code both go
 * through the setter, which clamps, stores and applies; enabling the view applies the stored
 * position again. Resized content is realigned at the next such call.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_rect.h"

namespace bc {

void ScrollRect::setVerticalNormalizedPosition(float position) {
    if (std::isnan(position)) {
        log().warn(str("scroll view '", name(), "': position is not a number; kept ", vertical_));
        return;
    }
    vertical_ = clamp01(position);
    apply();
}

float ScrollRect::overflow() const {
    if (!content) return 0;
    const auto view = rectOf(gameObject());
    const auto inner = rectOf(content->gameObject());
    if (!view || !inner) return 0;
    return std::max(0.0f, inner->height - view->height);
}

void ScrollRect::apply() {
    if (!content) return;
    const auto view = rectOf(gameObject());
    const auto inner = rectOf(content->gameObject());
    const Transform* parent = content->transform().parent();
    if (!view || !inner || !parent) return;
    const auto parentFrame = frameOf(parent->gameObject());
    if (!parentFrame || parentFrame->scale.y == 0) return;
    // With a view at y 100 and an overflow of 600, position 0.25 wants the content's top at 100 -
    // 0.75 * 600 = -350.
    const float wantedTop = view->y - (1 - vertical_) * overflow();
    // The rectangles are in screen units but the anchored position is in the parent's, hence the
    // division by its scale.
    const float shift = (wantedTop - inner->y) / parentFrame->scale.y;
    const Vec2 at = content->anchoredPosition();
    content->setAnchoredPosition({at.x, at.y + shift});
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    const float reach = overflow();
    // Content that fits has no distance to scroll, and the division below needs a positive one.
    if (reach <= 0) return;
    // Dragging the finger down pulls the content down and so shows more of its top.
    setVerticalNormalizedPosition(vertical_ + data.delta.y / reach);
}

void ScrollRect::OnEnable() {
    apply();
}

}  // namespace bc
