// Meters and marks of progress: the win panel's reward meter, bars, the level strip's marks and
// the bullets of a round.

#include <algorithm>
#include <cmath>
#include <string>

#include "app/view/pictures/picture_palette.h"
#include "app/view/pictures/picture_table.h"
#include "level/reward_meter_band.h"

namespace bc::pictures {

namespace {

using namespace ink;

// The needle's angle, in degrees, at a band bound given as the rotation's z component.
float boundAngle(float z) {
    return 2.0f * std::asin(z) * kRadToDeg;
}

struct Band {
    float from, to;  // degrees, anticlockwise from straight up
    int multiplier;
    Colour colour;
};

// The fan the needle swings over: centred on the box's bottom edge, as the needle's pivot is.
void meterBands(PicturePen& pen, const PictureContext&) {
    const Band bands[] = {
        {90, boundAngle(kDoubleBandFrom), 2, kGreen},
        {boundAngle(kDoubleBandFrom), boundAngle(kTripleBandFrom), 3, kBlue},
        {boundAngle(kTripleBandFrom), boundAngle(kQuadrupleBandFrom), 4, kPurple},
        {boundAngle(kQuadrupleBandFrom), boundAngle(kQuintupleBandFrom), 5, kOrange},
    };
    const UiRect& b = pen.box();
    const float radius = std::min(b.width / 2, b.height);
    const Vec2 pivot{b.centre().x, b.bottom()};
    pen.arcAt(pivot, 0, radius, 90, -90, kInk);
    for (const Band& band : bands) {
        pen.arcAt(pivot, radius * 0.34f, radius * 0.96f, band.from, band.to, band.colour);
        const Vec2 mid = onCircle(pivot, radius * 0.70f, (band.from + band.to) / 2);
        const float size = std::clamp(radius * 0.16f, 12.0f, 22.0f);
        pen.addText("x" + std::to_string(band.multiplier),
                    {mid.x - size * 1.2f, mid.y - size * 0.6f, size * 2.4f, size * 1.2f}, size,
                    pen.ink(kWhite));
    }
}

// The needle turns about the bottom middle of its box and reaches its top.
void meterNeedle(PicturePen& pen, const PictureContext& c) {
    const UiRect& b = pen.box();
    const Vec2 pivot{b.centre().x, b.bottom()};
    const float length = b.height, half = std::max(3.0f, b.width / 2);
    const Vec2 tip = onCircle(pivot, length, c.rotation);
    const Vec2 left = onCircle(pivot, half, c.rotation + 90);
    const Vec2 right = onCircle(pivot, half, c.rotation - 90);
    const Vec2 outline[3] = {onCircle(pivot, length + 3, c.rotation),
                             onCircle(pivot, half + 2, c.rotation + 90),
                             onCircle(pivot, half + 2, c.rotation - 90)};
    pen.addPolygon(outline, pen.ink(kInk));
    const Vec2 needle[3] = {tip, left, right};
    pen.addPolygon(needle, pen.ink(kWhite));
    pen.circleAt(pivot, half * 2.2f, kInk, 16);
    pen.circleAt(pivot, half * 1.4f, kGold, 16);
}

void slotMark(PicturePen& pen, const PictureContext& c) {
    pen.fill(solid(c.tint), 0.35f);
}

void slotTick(PicturePen& pen, const PictureContext& c) {
    pen.line({0.18f, 0.52f}, {0.42f, 0.76f}, 0.18f, solid(c.tint));
    pen.line({0.36f, 0.76f}, {0.84f, 0.26f}, 0.18f, solid(c.tint));
}

void ring(PicturePen& pen, const PictureContext& c) {
    pen.arc(0.5f, 0.5f, 0.38f, 0.48f, 0, 360, solid(c.tint));
}

void bullet(PicturePen& pen, Colour casing, Colour tip) {
    pen.rect(0.34f, 0.40f, 0.32f, 0.52f, casing, 0.04f);
    pen.rect(0.30f, 0.84f, 0.40f, 0.10f, scaled(casing, 0.8f), 0.02f);
    pen.arc(0.5f, 0.42f, 0, 0.16f, 90, -90, tip);
    pen.rect(0.34f, 0.20f, 0.32f, 0.22f, tip, 0.14f);
}

void bulletLit(PicturePen& pen, const PictureContext&) {
    bullet(pen, kGold, {0.80f, 0.45f, 0.25f, 1});
}

void bulletCurrent(PicturePen& pen, const PictureContext&) {
    pen.circle(0.5f, 0.55f, 0.50f, {1, 1, 1, 0.35f});
    bullet(pen, kGoldShine, kOrange);
}

// The level strip: done, the one being played, and those still to come all read differently.
void levelPassed(PicturePen& pen, const PictureContext&) {
    pen.circle(0.5f, 0.5f, 0.46f, kGreenDeep);
    pen.circle(0.5f, 0.5f, 0.38f, kGreen);
    pen.line({0.28f, 0.52f}, {0.44f, 0.68f}, 0.12f, kWhite);
    pen.line({0.40f, 0.68f}, {0.74f, 0.34f}, 0.12f, kWhite);
}

void levelCurrent(PicturePen& pen, const PictureContext&) {
    pen.circle(0.5f, 0.5f, 0.50f, kWhite);
    pen.circle(0.5f, 0.5f, 0.40f, kOrange);
    const Vec2 play[3] = {{0.40f, 0.30f}, {0.70f, 0.50f}, {0.40f, 0.70f}};
    pen.polygon(play, kWhite);
}

void levelComing(PicturePen& pen, const PictureContext&) {
    pen.circle(0.5f, 0.5f, 0.40f, {0.05f, 0.08f, 0.14f, 0.6f});
    pen.arc(0.5f, 0.5f, 0.32f, 0.40f, 0, 360, kSteel);
}

}  // namespace

void addMeterPictures(PictureTable& table) {
    table.add("reward-meter-bands", meterBands);
    table.add("reward-meter-needle", meterNeedle);
    table.addFace("bar");
    table.addFace("bar-back");
    table.addFace("bar-fill");
    table.add("bar-slot", slotMark);
    table.add("bar-tick", slotTick);
    table.add("countdown-ring", ring);
    table.add("bullet-lit", bulletLit);
    table.add("bullet-current", bulletCurrent);
    table.add("level_passed", levelPassed);
    table.add("level_current", levelCurrent);
    table.add("level_coming", levelComing);
}

}  // namespace bc::pictures
