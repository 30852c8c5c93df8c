#include "platform/ui/horizontal_layout_group.h"

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_rect.h"

namespace bc {

void HorizontalLayoutGroup::layOut() {
    // Our own rectangle in our own space: children anchored at its top-left corner are placed
    // from there, and stretched children take their current size from it. Only sizes are
    // read from it, so neither the children's rectangles nor our frame on the screen are
    // worked out in full.
    UiRect inner;
    if (auto local = localRectOf(gameObject())) {
        inner = *local;
    } else if (auto* own = getComponent<RectTransform>()) {
        inner = own->rectIn({});
    }
    float x = paddingLeft;
    for (Transform* childTransform : transform().children()) {
        GameObject& child = childTransform->gameObject();
        if (!child.activeSelf()) continue;
        auto* rt = child.getComponent<RectTransform>();
        if (!rt) continue;
        const Vec2 size = rt->sizeIn(inner);
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->sizeDelta = size;
        rt->setAnchoredPosition({x + rt->pivot.x * size.x, paddingTop + rt->pivot.y * size.y});
        x += size.x + spacing;
    }
}

}  // namespace bc
