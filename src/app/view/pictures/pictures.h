#pragma once
// The game's pictures, drawn from the draw list's own shapes: every sprite name the scenes use
// has one here, so the screens never show a name where a picture belongs. A sprite that ends in
// a number ("shop-item-7") is one of a family, each member drawn a little differently.

#include <string>
#include <string_view>

#include "app/view/pictures/picture_pen.h"

namespace bc::pictures {

struct PictureContext {
    float rotation = 0;  // the element's turn in degrees, positive anticlockwise
    Colour tint;         // the image's colour: pictures that take a colour take this one
    int variant = 0;     // a family member's number
};

using DrawPicture = void (*)(PicturePen& pen, const PictureContext& context);

struct Picture {
    DrawPicture draw = nullptr;
    // A face: the element is drawn as its own rounded face in its colour (raised when it is a
    // button), and `draw`, when set, adds marks on top.
    bool face = false;
};

// The picture of a sprite name, or null when the game has none (a fault the tests catch).
const Picture* findPicture(std::string_view sprite, int* variant = nullptr);

// Draws the sprite's picture into `box`; false when it has none, and then nothing is drawn.
// A face's own shape is left out when the caller has drawn it already (`withFace` false).
bool drawPicture(DrawList& list, std::string_view sprite, const UiRect& box, float rotation,
                 Colour tint, bool withFace = true);
// The same, only the part inside `clip` (a filled image's share).
bool drawPictureClipped(DrawList& list, std::string_view sprite, const UiRect& box,
                        const UiRect& clip, Colour tint);

}  // namespace bc::pictures
