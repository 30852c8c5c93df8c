#pragma once
// The root of a UI tree. Its rectangle is the whole 390 x 844 screen; every UI object below it
// is placed inside that. Canvases stack by sort order (higher on top); with equal sort orders
// the canvas that first woke later is on top. A canvas inside another canvas is an ordinary
// node of its root's tree and sorts with it.
//
// A canvas makes itself known to the event system each time it is activated, so the event
// system should be added before the scenes are built.

#include "platform/engine/component.h"

namespace bc {

class Canvas final : public Component {
public:
    int sortOrder = 0;

    // False for a canvas nested inside another one.
    bool isRootCanvas() const;

protected:
    void OnEnable() override;
};

}  // namespace bc
