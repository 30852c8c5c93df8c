#pragma once
// Lines up the active children with a RectTransform from left to right inside this object's
// rectangle: the first starts `paddingLeft` from the left edge and `paddingTop` below the top,
// each next one `spacing` after the previous one's right edge. Children keep their sizes.
// The layout is applied when the group is activated and again after every frame's LateUpdate
// work, so children switched on or off during a frame are in place before it is drawn;
// layOut() applies it at once.

#include "platform/engine/component.h"

namespace bc {

class HorizontalLayoutGroup : public Component {
public:
    float spacing = 0;
    float paddingLeft = 0;
    float paddingTop = 0;

    void layOut();

protected:
    void OnEnable() override { layOut(); }
    void LateUpdate() override { layOut(); }
};

}  // namespace bc
