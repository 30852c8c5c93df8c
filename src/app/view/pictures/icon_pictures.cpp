// Small icons: money, settings, videos, locks, stars, ticks and the aiming marks.

#include <algorithm>

#include "app/view/pictures/picture_palette.h"
#include "app/view/pictures/picture_table.h"

namespace bc::pictures {

namespace {

using namespace ink;

void coin(PicturePen& pen, const PictureContext&) {
    // Later shapes cover earlier ones: the 0.40 disc over the 0.48 one leaves a rim 0.08 wide.
    pen.circle(0.5f, 0.5f, 0.48f, kGoldDeep);
    pen.circle(0.5f, 0.5f, 0.40f, kGold);
    pen.star(0.5f, 0.5f, 0.24f, 0.10f, kGoldDeep);
    pen.circle(0.36f, 0.32f, 0.06f, kGoldShine, 10);
}

void cash(PicturePen& pen, const PictureContext&) {
    // Two notes, one behind the other.
    pen.rect(0.10f, 0.22f, 0.86f, 0.50f, kGreenDeep, 0.06f);
    pen.rect(0.04f, 0.30f, 0.86f, 0.50f, kGreen, 0.06f);
    // The pale panel sits 0.06 inside the front note on all four sides, and the disc below is
    // centred on that same note at (0.47, 0.55).
    pen.rect(0.10f, 0.36f, 0.74f, 0.38f, kGreenPale, 0.04f);
    pen.circle(0.47f, 0.55f, 0.12f, kGreenDeep, 14);
}

void gear(PicturePen& pen, const PictureContext& c) {
    // A near-white tint would lose the white hub against the body, so a channel sum above 2.4
    // switches to dark steel. Plain white sums to 3 and switches; (1, 0.5, 0.2) sums to 1.7 and
    // keeps its own colour.
    const Colour body = c.tint.r + c.tint.g + c.tint.b > 2.4f ? kSteelDeep : solid(c.tint);
    const Vec2 centre = pen.at(0.5f, 0.5f);
    for (int i = 0; i < 8; ++i) {
        const float a = 45.0f * static_cast<float>(i);
        // Teeth start at radius 0.25, well under the 0.34 disc drawn next, so their flat roots are
        // hidden and 0.13 of each shows. lineAt works in screen points, hence the size calls.
        pen.lineAt(onCircle(centre, pen.size(0.25f), a), onCircle(centre, pen.size(0.47f), a),
                   pen.size(0.16f), body);
    }
    pen.circle(0.5f, 0.5f, 0.34f, body);
    pen.circle(0.5f, 0.5f, 0.13f, kWhite, 14);
}

void videoMark(PicturePen& pen, const PictureContext&) {
    pen.rect(0.04f, 0.16f, 0.92f, 0.68f, kRed, 0.16f);
    const Vec2 play[3] = {{0.38f, 0.32f}, {0.70f, 0.50f}, {0.38f, 0.68f}};
    pen.polygon(play, kWhite);
}

void lock(PicturePen& pen, const PictureContext&) {
    // From 90 to -90 the arc passes through 0, which is up, giving the upper half ring. Its feet
    // end at 0.42 and the body, drawn after, starts at 0.40 and covers them.
    pen.arc(0.5f, 0.42f, 0.14f, 0.24f, 90, -90, kSteel);
    pen.rect(0.22f, 0.40f, 0.56f, 0.48f, kGold, 0.08f);
    pen.circle(0.5f, 0.58f, 0.07f, kGoldDeep, 10);
    pen.rect(0.47f, 0.60f, 0.06f, 0.16f, kGoldDeep);
}

void star(PicturePen& pen, const PictureContext&) {
    // The centre is below the middle because a five-pointed star reaches further up than down:
    // 0.48 up to 0.06, but only 0.48 * cos 36 = 0.39 down to 0.93.
    pen.star(0.5f, 0.54f, 0.48f, 0.20f, kGoldDeep);
    pen.star(0.5f, 0.54f, 0.40f, 0.16f, kGold);
}

void emptyStar(PicturePen& pen, const PictureContext&) {
    // The outer star has the same size and place as in the gold one, so swapping the two pictures
    // does not shift the outline.
    pen.star(0.5f, 0.54f, 0.48f, 0.20f, kSteel);
    pen.star(0.5f, 0.54f, 0.36f, 0.14f, kSteelDeep);
}

void tick(PicturePen& pen, const PictureContext&) {
    pen.circle(0.5f, 0.5f, 0.48f, kGreen);
    pen.line({0.26f, 0.52f}, {0.44f, 0.70f}, 0.13f, kWhite);
    // This stroke starts at x 0.40, left of where the first ends at 0.44. Strokes have flat ends,
    // so without the overlap the corner would show a notch.
    pen.line({0.40f, 0.70f}, {0.76f, 0.32f}, 0.13f, kWhite);
}

void close(PicturePen& pen, const PictureContext& c) {
    pen.line({0.2f, 0.2f}, {0.8f, 0.8f}, 0.16f, solid(c.tint));
    pen.line({0.8f, 0.2f}, {0.2f, 0.8f}, 0.16f, solid(c.tint));
}

void crosshair(PicturePen& pen, const PictureContext& c) {
    const Colour line = solid(c.tint);
    pen.arc(0.5f, 0.5f, 0.36f, 0.42f, 0, 360, line);
    // Each arm runs from the square's edge to 0.30 of the way in, across the ring, and leaves the
    // middle 0.40 open. An offset of 0.48 with a thickness of 0.04 centres it on 0.5.
    pen.rect(0.48f, 0.0f, 0.04f, 0.30f, line);
    pen.rect(0.48f, 0.70f, 0.04f, 0.30f, line);
    pen.rect(0.0f, 0.48f, 0.30f, 0.04f, line);
    pen.rect(0.70f, 0.48f, 0.30f, 0.04f, line);
}

void dot(PicturePen& pen, const PictureContext& c) {
    pen.circle(0.5f, 0.5f, 0.45f, solid(c.tint), 14);
}

// The hurt flash: the screen's edges glow in the image's colour, the middle stays clear.
void hurt(PicturePen& pen, const PictureContext& c) {
    const UiRect& b = pen.box();
    const float edge = std::min(b.width, b.height) * 0.12f;
    const Colour glow = pen.ink(c.tint);
    pen.addRect({b.x, b.y, b.width, edge}, glow);
    pen.addRect({b.x, b.bottom() - edge, b.width, edge}, glow);
    // The side strips fit between the top and bottom ones, so a translucent tint is not laid twice
    // in the corners. A 1000 by 500 box has an edge of 60 and side strips 380 high.
    pen.addRect({b.x, b.y + edge, edge, b.height - 2 * edge}, glow);
    pen.addRect({b.right() - edge, b.y + edge, edge, b.height - 2 * edge}, glow);
}

void riderBadge(PicturePen& pen, const PictureContext&) {
    pen.circle(0.5f, 0.30f, 0.22f, kWhite, 14);
    // The head ends at 0.52 and the shoulders start at 0.56; that gap keeps two shapes of the same
    // white apart.
    pen.rect(0.18f, 0.56f, 0.64f, 0.40f, kWhite, 0.18f);
}

void bikeBadge(PicturePen& pen, const PictureContext&) {
    pen.arc(0.24f, 0.66f, 0.12f, 0.22f, 0, 360, kWhite);
    pen.arc(0.76f, 0.66f, 0.12f, 0.22f, 0, 360, kWhite);
    pen.line({0.24f, 0.66f}, {0.52f, 0.34f}, 0.10f, kWhite);
    pen.line({0.52f, 0.34f}, {0.76f, 0.66f}, 0.10f, kWhite);
}

}  // namespace

void addIconPictures(PictureTable& table) {
    table.add("coin", coin);
    table.add("cash", cash);
    table.add("gear", gear);
    // The pack-video face draws this entry by its name, so a rename here would leave that corner
    // mark undrawn.
    table.add("video", videoMark);
    table.add("item-video", videoMark);
    table.add("lock", lock);
    table.add("item-lock", lock);
    table.add("star", star);
    table.add("star-empty", emptyStar);
    table.add("tick", tick);
    table.add("close", close);
    table.add("crosshair", crosshair);
    table.add("crosshair-dot", dot);
    table.add("hurt", hurt);
    table.add("category-rider", riderBadge);
    table.add("category-bike", bikeBadge);
}

}  // namespace bc::pictures
