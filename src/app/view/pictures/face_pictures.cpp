// Faces: buttons, tabs, cards and tracks are the element's own rounded shape in its colour;
// a few carry a mark of what they are for.

#include <algorithm>

#include "app/view/pictures/picture_palette.h"
#include "app/view/pictures/picture_table.h"

namespace bc::pictures {

namespace {

using namespace ink;

// A pack sold for a video: the play mark in its corner.
void videoCorner(PicturePen& pen, const PictureContext&) {
    const UiRect& b = pen.box();
    const float side = std::min(b.width, b.height) * 0.3f;
    const UiRect corner{b.right() - side - 4, b.y + 4, side, side};
    drawPicture(pen.list(), "video", corner, 0, {1, 1, 1, pen.ink(kWhite).a});
}

// Tabs: the open one underlined, the others in its shadow.
void tabOn(PicturePen& pen, const PictureContext&) {
    const UiRect& b = pen.box();
    pen.addRect({b.x + b.width * 0.2f, b.bottom() - 9, b.width * 0.6f, 4}, pen.ink(kWhite), 2);
}

void tabOff(PicturePen& pen, const PictureContext&) {
    pen.fill({0, 0, 0, 0.4f}, 0.3f);
}

}  // namespace

void addFacePictures(PictureTable& table) {
    for (const char* name :
         {"button", "slider", "tab_on", "tab_off", "tab-selected", "item-selected", "pack-in-use",
          "pack-owned", "hint", "level_locked", "level_selected", "level_done", "panel"}) {
        table.addFace(name);
    }
    table.addFace("pack-video", videoCorner);
    table.addFace("tab_on", tabOn);
    table.addFace("tab_off", tabOff);
}

}  // namespace bc::pictures
