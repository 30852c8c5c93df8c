/*
 * Looks a picture up by sprite name and draws it into a box. The lookup also yields the variant
 * number of a family member, which travels to the draw function in the context with the rotation
 * and tint. Both draw calls return false when they draw nothing, so the caller can tell.
 */
#include "app/view/pictures/pictures.h"

#include <charconv>

#include "app/view/pictures/picture_palette.h"
#include "app/view/pictures/picture_table.h"

namespace bc::pictures {

namespace {

const PictureTable& table() {
    // Built on the first call and constant afterwards, so the pointers findPicture hands out stay
    // valid. Entries are assigned by name, so a later family replaces an earlier entry of the same
    // name.
    static const PictureTable built = [] {
        PictureTable t;
        addIconPictures(t);
        addSoundPictures(t);
        addMeterPictures(t);
        addPortraitPictures(t);
        addEffectPictures(t);
        addFacePictures(t);
        return t;
    }();
    return built;
}

}  // namespace

const Picture* findPicture(std::string_view sprite, int* variant) {
    const PictureTable& t = table();
    // An exact name wins over a family and leaves `variant` untouched, which is why callers set it
    // to 0 first.
    if (auto it = t.byName.find(sprite); it != t.byName.end()) return &it->second;
    // A family member: the longest prefix wins; the rest must be a plain number.
    const size_t digits = sprite.find_last_not_of("0123456789");
    // Rejects names that are empty, all digits or without a number at the end. "shop-item-7"
    // splits into "shop-item-" and 7.
    if (digits == std::string_view::npos || digits + 1 == sprite.size()) return nullptr;
    const std::string_view prefix = sprite.substr(0, digits + 1);
    const auto it = t.byPrefix.find(prefix);
    if (it == t.byPrefix.end()) return nullptr;
    int number = 0;
    const char* first = sprite.data() + digits + 1;
    const auto [end, error] = std::from_chars(first, sprite.data() + sprite.size(), number);
    // A number too large for int fails here instead of wrapping to another variant.
    if (error != std::errc{} || end != sprite.data() + sprite.size()) return nullptr;
    if (variant) *variant = number;
    return &it->second;
}

bool drawPicture(DrawList& list, std::string_view sprite, const UiRect& box, float rotation,
                 Colour tint, bool withFace) {
    PictureContext context{rotation, tint, 0};
    const Picture* picture = findPicture(sprite, &context.variant);
    if (!picture) return false;
    PicturePen pen(list, box, tint.a);
    // The face goes down before the marks so they lie on top.
    if (picture->face && withFace) pen.fill(ink::solid(tint));
    if (picture->draw) picture->draw(pen, context);
    return true;
}

bool drawPictureClipped(DrawList& list, std::string_view sprite, const UiRect& box,
                        const UiRect& clip, Colour tint) {
    PictureContext context{0, tint, 0};
    const Picture* picture = findPicture(sprite, &context.variant);
    // Faces are refused here, even those with marks.
    if (!picture || picture->face || !picture->draw) return false;
    PicturePen pen(list, box, tint.a);
    // The clip must be set before drawing, as the pen cuts each shape when it is added.
    pen.clipTo(clip);
    picture->draw(pen, context);
    return true;
}

}  // namespace bc::pictures
