#pragma once
// The UI part of a frame: every element of the screen description, in its drawing order, as
// rectangles, polygons and text on the logical screen. Panels and images are flat colour with
// their alpha, cards rounded; a filled image shows only its filled share; an image with a
// sprite is drawn as that sprite's picture (app/view/pictures/), never as its name.
// Buttons look raised while they take taps and flat and grey while they do not.

#include <functional>

#include "app/view/draw_list.h"
#include "platform/ui/screen_description.h"

namespace bc {

class UiView {
public:
    // Elements for which this answers true are not drawn, nor anything under them.
    using Filter = std::function<bool(const DescribedElement&)>;

    void draw(const ScreenDescription& screen, DrawList& list, const Filter& hidden = {}) const;

    // The size text is drawn at so that its longest line fits the width of `box`: the
    // label's own size, or smaller for a long line (never below a readable minimum).
    static float fittedFontSize(const std::string& text, float fontSize, const UiRect& box);
};

}  // namespace bc
