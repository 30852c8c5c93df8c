/*
 * Reads the rider's looks into Skins: the fixed list of rider skins, the open list of bikes and
 * the three special looks. Order matters, because a look is known elsewhere by its position, with
 * the bikes counted on after the skins.
 */
#include "scenes/content/content_constants.h"
#include "scenes/content/reader_support.h"
#include "scenes/content/readers.h"

namespace bc::content {

namespace {

// Gives the colour text unchanged, or nothing after a fault on the node if it is not in the
// #rrggbb form.
std::optional<std::string> readColour(const Node& node) {
    auto text = node.text();
    if (!text) return std::nullopt;
    if (!isColourText(*text)) {
        node.fault("must be a colour #rrggbb");
        return std::nullopt;
    }
    return text;
}

// A node that fails the object check leaves out untouched.
void readSpecial(const Node& node, SpecialLook& out) {
    if (!node.object({"name", "colour"})) return;
    take(node.member("name").text(), out.name);
    take(readColour(node.member("colour")), out.colour);
}

}  // namespace

void readSkins(const Node& root, Skins& out) {
    if (!root.object({"riderSkins", "bikes", "girlSkin", "spooderManSkin", "dirtBikeSkin"})) {
        return;
    }
    if (auto skins = root.member("riderSkins").listOf(kRiderSkinCount)) {
        for (const Node& skin : *skins) {
            RiderLook look;
            if (skin.object({"name", "colour", "avatar"})) {
                take(skin.member("name").text(), look.name);
                take(readColour(skin.member("colour")), look.colour);
                take(skin.member("avatar").text(), look.avatar);
            }
            // Added even when its fields could not be read, so that later skins keep their
            // positions.
            out.riderSkins.push_back(std::move(look));
        }
    }
    // The default bike is the first one; without it a fresh profile rides nothing.
    if (auto bikes = root.member("bikes").listOfAtLeast(1)) {
        for (const Node& bike : *bikes) {
            BikeLook look;
            if (bike.object({"name", "colour", "isVespa"})) {
                take(bike.member("name").text(), look.name);
                take(readColour(bike.member("colour")), look.colour);
                take(bike.member("isVespa").flag(), look.isVespa);
            }
            // As with the skins, a faulty bike keeps its place: bike n is look 18 + n.
            out.bikes.push_back(std::move(look));
        }
    }
    // The special looks stand outside both lists and do not count in lookCount.
    readSpecial(root.member("girlSkin"), out.girlSkin);
    readSpecial(root.member("spooderManSkin"), out.spooderManSkin);
    readSpecial(root.member("dirtBikeSkin"), out.dirtBikeSkin);
}

}  // namespace bc::content
