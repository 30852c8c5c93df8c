// The settings' switches: music, sounds and vibration, each on or struck through when off.

#include "app/view/pictures/picture_palette.h"
#include "app/view/pictures/picture_table.h"

namespace bc::pictures {

namespace {

using namespace ink;

// The tint is the icon's whole colour here, not a shade laid over palette colours.
Colour iconInk(const PictureContext& c) {
    return solid(c.tint);
}

void note(PicturePen& pen, Colour c) {
    pen.circle(0.30f, 0.74f, 0.13f, c, 14);
    pen.circle(0.70f, 0.64f, 0.13f, c, 14);
    pen.rect(0.38f, 0.18f, 0.07f, 0.58f, c);
    pen.rect(0.78f, 0.10f, 0.07f, 0.56f, c);
    const Vec2 beam[4] = {{0.38f, 0.18f}, {0.85f, 0.08f}, {0.85f, 0.20f}, {0.38f, 0.30f}};
    pen.polygon(beam, c);
}

void speaker(PicturePen& pen, Colour c) {
    pen.rect(0.10f, 0.38f, 0.18f, 0.24f, c);
    const Vec2 cone[4] = {{0.26f, 0.38f}, {0.50f, 0.16f}, {0.50f, 0.84f}, {0.26f, 0.62f}};
    // The cone begins at 0.26, inside the box that ends at 0.28, so the two join without a seam.
    pen.polygon(cone, c);
}

void phone(PicturePen& pen, Colour c) {
    pen.rect(0.32f, 0.14f, 0.36f, 0.72f, c, 0.06f);
    // The screen stays in fixed ink, so dimming the icon changes only the case around it.
    pen.rect(0.37f, 0.22f, 0.26f, 0.50f, kInk, 0.02f);
}

// Has to be drawn after the icon to lie across it; its red is fixed and does not dim with the
// icon.
void strike(PicturePen& pen) {
    pen.line({0.12f, 0.12f}, {0.88f, 0.88f}, 0.12f, kRed);
}

void musicOn(PicturePen& pen, const PictureContext& c) {
    note(pen, iconInk(c));
}
void musicOff(PicturePen& pen, const PictureContext& c) {
    note(pen, scaled(iconInk(c), 0.6f));
    strike(pen);
}
void soundOn(PicturePen& pen, const PictureContext& c) {
    speaker(pen, iconInk(c));
    // Both waves are centred on the middle of the cone's wide edge and open to the right, where
    // -90 points.
    pen.arc(0.50f, 0.50f, 0.14f, 0.20f, -30, -150, iconInk(c));
    pen.arc(0.50f, 0.50f, 0.28f, 0.34f, -35, -145, iconInk(c));
}
void soundOff(PicturePen& pen, const PictureContext& c) {
    speaker(pen, scaled(iconInk(c), 0.6f));
    strike(pen);
}
void vibrationOn(PicturePen& pen, const PictureContext& c) {
    phone(pen, iconInk(c));
    // The bars cover 0.14 to 0.20 and 0.80 to 0.86, leaving the same 0.12 gap on either side of
    // the phone.
    for (float u : {0.14f, 0.80f}) {
        pen.rect(u, 0.30f, 0.06f, 0.14f, iconInk(c));
        pen.rect(u, 0.56f, 0.06f, 0.14f, iconInk(c));
    }
}
void vibrationOff(PicturePen& pen, const PictureContext& c) {
    phone(pen, scaled(iconInk(c), 0.6f));
    strike(pen);
}

}  // namespace

void addSoundPictures(PictureTable& table) {
    table.add("music_on", musicOn);
    table.add("music_off", musicOff);
    table.add("sound_on", soundOn);
    table.add("sound_off", soundOff);
    table.add("vibration_on", vibrationOn);
    table.add("vibration_off", vibrationOff);
}

}  // namespace bc::pictures
