// People and the things they wear or ride: the parcel shop's keepers, the shop's outfits and
// bikes, the bonus skin and the trophy of a finished collection.

#include "app/view/pictures/picture_palette.h"
#include "app/view/pictures/picture_table.h"

namespace bc::pictures {

namespace {

using namespace ink;

// The shop lists the rider's outfits first and the bikes after them.
constexpr int kRiderOutfits = 18;

// Callers fill this by position, and both flags are bool, so swapping them would compile
// unnoticed.
struct Look {
    Colour skin, hair, cloth;
    bool longHair = false;
    bool cap = false;
};

// Painted back to front, each shape covering the last. Angles run from 0 at the top to 180 at the
// bottom, so 90 to -90 makes a dome over the head.
void face(PicturePen& pen, const Look& look) {
    pen.circle(0.5f, 0.5f, 0.48f, {0.85f, 0.92f, 1.0f, 1});  // the portrait's round frame
    // Must come before the head, which spans 0.28 to 0.72, so that this 0.24 to 0.76 block shows
    // only at its sides.
    if (look.longHair) pen.rect(0.24f, 0.22f, 0.52f, 0.50f, look.hair, 0.20f);
    pen.rect(0.20f, 0.70f, 0.60f, 0.28f, look.cloth, 0.14f);  // shoulders
    pen.circle(0.5f, 0.42f, 0.22f, look.skin);
    if (look.cap) {
        pen.arc(0.5f, 0.38f, 0, 0.23f, 90, -90, look.cloth);
        pen.rect(0.46f, 0.32f, 0.34f, 0.06f, scaled(look.cloth, 0.8f), 0.03f);
    } else {
        pen.arc(0.5f, 0.40f, 0, 0.23f, 80, -80, look.hair);
    }
    pen.circle(0.42f, 0.44f, 0.03f, kInk, 8);
    pen.circle(0.58f, 0.44f, 0.03f, kInk, 8);
    pen.arc(0.5f, 0.48f, 0.08f, 0.11f, 150, 210, kRedDeep);  // a smile
}

// Each palette is read at its own index: number 3 asks for skin 4, hair 6 and cloth 3. Even
// numbers wear the cap.
void shopkeeperMale(PicturePen& pen, const PictureContext& c) {
    pen.shadeBy(solid(c.tint));
    face(pen, {pick(kSkins, c.variant + 1), pick(kHair, c.variant * 2), pick(kCloth, c.variant),
               false, c.variant % 2 == 0});
}

void shopkeeperFemale(PicturePen& pen, const PictureContext& c) {
    pen.shadeBy(solid(c.tint));
    face(pen, {pick(kSkins, c.variant), pick(kHair, c.variant + 1), pick(kCloth, c.variant + 3),
               true, false});
}

// The frame goes on after the wheels because its lines end at their centres, 0.24 and 0.76.
void bike(PicturePen& pen, Colour frame) {
    pen.arc(0.24f, 0.66f, 0.13f, 0.20f, 0, 360, kInk);
    pen.arc(0.76f, 0.66f, 0.13f, 0.20f, 0, 360, kInk);
    pen.line({0.24f, 0.66f}, {0.46f, 0.40f}, 0.08f, frame);
    pen.line({0.46f, 0.40f}, {0.76f, 0.66f}, 0.08f, frame);
    pen.line({0.40f, 0.66f}, {0.68f, 0.40f}, 0.08f, frame);
    pen.line({0.40f, 0.66f}, {0.24f, 0.66f}, 0.06f, frame);
    pen.rect(0.36f, 0.32f, 0.18f, 0.06f, kInk, 0.03f);    // the saddle
    pen.rect(0.64f, 0.30f, 0.14f, 0.06f, kSteel, 0.03f);  // the bars
}

void shopItem(PicturePen& pen, const PictureContext& c) {
    pen.shadeBy(solid(c.tint));
    // Number 17 is the last outfit; 18 becomes the first bike, with cloth 0.
    if (c.variant >= kRiderOutfits) {
        bike(pen, pick(kCloth, c.variant - kRiderOutfits));
        return;
    }
    // Long hair and cap exclude each other: 1, 4 and 7 get the hair, 0, 2 and 3 the cap.
    face(pen, {pick(kSkins, c.variant), pick(kHair, c.variant + 2), pick(kCloth, c.variant),
               c.variant % 3 == 1, c.variant % 3 != 1});
}

void spooder(PicturePen& pen, const PictureContext& c) {
    pen.shadeBy(solid(c.tint));
    pen.circle(0.5f, 0.5f, 0.46f, kRed);
    pen.line({0.5f, 0.06f}, {0.5f, 0.94f}, 0.02f, kInk);
    pen.line({0.06f, 0.5f}, {0.94f, 0.5f}, 0.02f, kInk);
    pen.line({0.2f, 0.2f}, {0.8f, 0.8f}, 0.02f, kInk);
    pen.line({0.8f, 0.2f}, {0.2f, 0.8f}, 0.02f, kInk);
    const Vec2 leftEye[3] = {{0.24f, 0.36f}, {0.44f, 0.46f}, {0.30f, 0.56f}};
    // The left eye mirrored about 0.5, its last two points swapped so that both outlines run the
    // same way round.
    const Vec2 rightEye[3] = {{0.76f, 0.36f}, {0.70f, 0.56f}, {0.56f, 0.46f}};
    pen.polygon(leftEye, kWhite);
    pen.polygon(rightEye, kWhite);
}

void trophy(PicturePen& pen, const PictureContext& c) {
    pen.shadeBy(solid(c.tint));
    pen.arc(0.5f, 0.26f, 0, 0.30f, -90, -270, kGold);
    pen.arc(0.22f, 0.36f, 0.06f, 0.12f, 0, 360, kGoldDeep);
    pen.arc(0.78f, 0.36f, 0.06f, 0.12f, 0, 360, kGoldDeep);
    // Starts at 0.54, just above the bowl's lowest point at 0.56, so no gap shows between them.
    pen.rect(0.44f, 0.54f, 0.12f, 0.20f, kGoldDeep);
    pen.rect(0.28f, 0.74f, 0.44f, 0.14f, kGold, 0.04f);
    pen.star(0.5f, 0.36f, 0.12f, 0.05f, kGoldShine);
}

}  // namespace

// A family is registered by its prefix, and the number after it arrives as the variant:
// shop-item-20 is the bike with cloth 2.
void addPortraitPictures(PictureTable& table) {
    table.addFamily("shopkeeper-male-", shopkeeperMale);
    table.addFamily("shopkeeper-female-", shopkeeperFemale);
    table.addFamily("shop-item-", shopItem);
    table.add("spooder-man", spooder);
    table.add("outfits-complete", trophy);
}

}  // namespace bc::pictures
