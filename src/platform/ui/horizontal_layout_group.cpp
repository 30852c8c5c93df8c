#include "platform/ui/horizontal_layout_group.h"

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_rect.h"

namespace bc {

void HorizontalLayoutGroup::layOut() {
    // Our own rectangle in our own space: children anchored at its top-left corner are placed
    // from there, and stretched children take their current size from it.
    UiRect inner;
    if (auto frame = frameOf(gameObject())) {
        inner = frame->local;
    } else if (auto* own = getComponent<RectTransform>()) {
        inner = own->rectIn({});
    }
    float x = paddingLeft;
    for (Transform* childTransform : transform().children()) {
        GameObject& child = childTransform->gameObject();
        if (!child.activeSelf()) continue;
        auto* rt = child.getComponent<RectTransform>();
        if (!rt) continue;
        const UiRect current = rt->rectIn(inner);
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->sizeDelta = {current.width, current.height};
        rt->setAnchoredPosition(
            {x + rt->pivot.x * current.width, paddingTop + rt->pivot.y * current.height});
        x += current.width + spacing;
    }
}

}  // namespace bc
