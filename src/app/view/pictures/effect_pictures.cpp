// Glows, rays and confetti: the celebrations round rewards, in the image's own colour.

#include <algorithm>

#include "app/view/pictures/picture_palette.h"
#include "app/view/pictures/picture_table.h"

namespace bc::pictures {

namespace {

using namespace ink;

// Draws `count` triangles that meet at the centre, their tips reaching half the box's shorter
// side. Rays start 360 / count degrees apart and each is half of that wide, so ray and gap are
// equal: with 12 rays, one every 30 degrees, 15 wide.
void rays(PicturePen& pen, const PictureContext& c, int count) {
    const Vec2 centre = pen.box().centre();
    const float reach = std::min(pen.box().width, pen.box().height) / 2;
    const float half = 180.0f / static_cast<float>(count) / 2;
    for (int i = 0; i < count; ++i) {
        const float a = 360.0f * static_cast<float>(i) / static_cast<float>(count);
        const Vec2 ray[3] = {centre, onCircle(centre, reach, a - half),
                             onCircle(centre, reach, a + half)};
        // addPolygon takes a finished colour, so ink is called here. solid drops the tint's alpha
        // first because the pen already holds it; otherwise it would count twice.
        pen.addPolygon(ray, pen.ink(solid(c.tint)));
    }
}

void idleRays(PicturePen& pen, const PictureContext& c) {
    rays(pen, c, 12);
}

void completeRays(PicturePen& pen, const PictureContext& c) {
    rays(pen, c, 18);
}

void glow(PicturePen& pen, const PictureContext& c) {
    const Colour base = solid(c.tint);
    for (int ring = 0; ring < 4; ++ring) {
        // The radii run 0.48, 0.38, 0.28, 0.18. The discs overlap, so the middle lies under four
        // faint layers and the rim under one, which makes the soft falloff.
        const float r = 0.48f - 0.1f * static_cast<float>(ring);
        pen.circle(0.5f, 0.5f, r, {base.r, base.g, base.b, 0.25f}, 24);
    }
}

// The upgrade's burst over a card: sparkles round a soft glow, filling the card's box.
void upgradeBurst(PicturePen& pen, const PictureContext& c) {
    const Colour base = solid(c.tint);
    pen.fill({base.r, base.g, base.b, 0.35f}, 0.1f);
    const Vec2 sparks[] = {
        {0.2f, 0.2f}, {0.8f, 0.25f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0.75f, 0.8f}};
    // Sparkles are placed in the pen's centred square while the fill covers the whole box, so on a
    // long card they gather round the middle.
    for (Vec2 s : sparks) pen.star(s.x, s.y, 0.12f, 0.04f, kWhite);
}

void confetti(PicturePen& pen, const PictureContext& c) {
    const UiRect& b = pen.box();
    const Colour colours[] = {kRed, kGold, kBlue, kGreen, kPurple, kOrange};
    for (int i = 0; i < 36; ++i) {
        // A fixed scatter, so the picture holds still from frame to frame.
        const float u = static_cast<float>((i * 37) % 100) / 100.0f;
        // 37 and 61 share no factor with 100, so no two of the 36 pieces repeat a column or a row.
        // Piece 1 lands at (0.37, 0.74), piece 3 at (0.11, 0.96).
        const float v = static_cast<float>((i * 61 + 13) % 100) / 100.0f;
        const Colour piece = pick(colours, i);
        pen.addRect({b.x + u * b.width, b.y + v * b.height, 6, 10},
                    pen.ink({piece.r, piece.g, piece.b, c.tint.a > 0 ? 1.0f : 0.0f}), 1);
    }
}

void outline(PicturePen& pen, const PictureContext& c) {
    const UiRect& b = pen.box();
    const float edge = 3;
    // The bars are 3 screen points thick whatever the box's size, and addRect does no fading, so
    // the colour is inked once here for all four.
    const Colour line = pen.ink(solid(c.tint));
    pen.addRect({b.x, b.y, b.width, edge}, line);
    pen.addRect({b.x, b.bottom() - edge, b.width, edge}, line);
    pen.addRect({b.x, b.y, edge, b.height}, line);
    pen.addRect({b.right() - edge, b.y, edge, b.height}, line);
}

}  // namespace

// These are entered with add, not addFace, so no rounded plate is drawn behind them and
// drawPictureClipped accepts them.
void addEffectPictures(PictureTable& table) {
    table.add("rays-idle", idleRays);
    table.add("rays-complete", completeRays);
    table.add("flare", glow);
    table.add("upgrade_effect", upgradeBurst);
    table.add("confetti", confetti);
    table.add("frame", outline);
}

}  // namespace bc::pictures
