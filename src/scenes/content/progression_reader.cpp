/*
 * Reads progression.json into a Progression: the won levels each step takes, the three outfit
 * items and the hats. readProgression checks each part on its own, then compares the items with
 * each other where their values were accepted. Whether the items exist in the shop is left to
 * loadContent.
 */
#include <string>

#include "scenes/content/content_constants.h"
#include "scenes/content/reader_support.h"
#include "scenes/content/readers.h"

namespace bc::content {

namespace {

std::optional<int> readRiderSkin(const Node& node) {
    // The wide range lets an ordinary wrong number such as -1 through to the test below, whose
    // message says what the value means.
    auto index = node.integer(-1000000, 1000000);
    if (!index) return std::nullopt;
    if (*index < 0 || *index >= kRiderSkinCount) {
        node.fault("must be a rider skin, 0 to " + std::to_string(kRiderSkinCount - 1));
        return std::nullopt;
    }
    return index;
}

}  // namespace

void readProgression(const Node& root, Progression& out) {
    if (!root.object({"lvlRequireForProgression", "santa", "skeleton", "clown", "hats"})) return;
    // Each entry divides the bar's percentage: zero would divide by zero.
    if (auto steps = root.member("lvlRequireForProgression").listOfAtLeast(1)) {
        for (const Node& step : *steps) {
            int levels = 1;
            take(step.integer(1, 1000), levels);
            // A rejected entry is stored as 1, so the entries after it keep their positions.
            out.lvlRequireForProgression.push_back(levels);
        }
    }
    const bool santa = take(readRiderSkin(root.member("santa")), out.santa);
    const bool skeleton = take(readRiderSkin(root.member("skeleton")), out.skeleton);
    const bool clown = take(readRiderSkin(root.member("clown")), out.clown);
    // Fields that failed still hold their default 0 and could look equal, so only accepted values
    // are compared.
    if (santa && skeleton && out.skeleton == out.santa) {
        root.faultAt("/skeleton", "must differ from santa: each step gives its own outfit");
    }
    if (clown && ((santa && out.clown == out.santa) || (skeleton && out.clown == out.skeleton))) {
        root.faultAt("/clown",
                     "must differ from santa and skeleton: each step gives its own "
                     "outfit");
    }
    if (auto hats = root.member("hats").listOf(kProgressionHatCount)) {
        for (const Node& hat : *hats) {
            std::string name;
            take(hat.text(), name);
            // A rejected hat goes in as an empty name, keeping hat i at step i + 1.
            out.hats.push_back(std::move(name));
        }
    }
}

}  // namespace bc::content
