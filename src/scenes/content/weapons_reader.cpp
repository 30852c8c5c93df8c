#include <string>

#include "scenes/content/content_constants.h"
#include "scenes/content/reader_support.h"
#include "scenes/content/readers.h"

namespace bc::content {

namespace {

// The armory opens on weapon 0 with this fixed caption; its own name must be the same or the
// caption changes the moment the player taps the weapon.
constexpr std::string_view kFirstWeaponCaption = "COLT 1851 NAVY";

void readPrices(const Node& node, std::vector<int>& out) {
    auto prices = node.listOfAtLeast(kUpgradePriceCount, "prices");
    if (!prices) return;
    for (const Node& price : *prices) {
        int value = 0;
        take(price.integer(1, 10000000), value);
        out.push_back(value);
    }
}

// The armory's lock icons follow fixed rules; an unlock level that disagrees shows a weapon
// as open that cannot be equipped, or the other way round.
void checkUnlockLevel(const Node& node, int weapon, int level) {
    switch (weapon) {
        case 0:
            if (level > 1) node.fault("must be at most 1: weapon 0 has no lock icon");
            break;
        case 1:
            if (level != 7) node.fault("must be 7: its lock icon shows below overall level 6");
            break;
        case 2:
            if (level != 11) node.fault("must be 11: its lock icon shows below overall level 10");
            break;
        case 3:
            if (level != 3) node.fault("must be 3: its lock icon shows below overall level 2");
            break;
        case 4:
            if (level > 1) {
                node.fault("must be at most 1: weapon 4 is unlocked by a video, not by level");
            }
            break;
        default:
            break;
    }
}

}  // namespace

void readWeapons(const Node& root, Weapons& out) {
    if (!root.object({"GunName", "GunUpgradedVal", "LauncherUpdateVal", "GunsUnlockLevel"})) {
        return;
    }
    if (auto names = root.member("GunName").listOf(kWeaponCount, "names")) {
        for (const Node& name : *names) {
            std::string text;
            take(name.text(), text);
            out.GunName.push_back(text);
        }
        if (!out.GunName[0].empty() && out.GunName[0] != kFirstWeaponCaption) {
            (*names)[0].fault("must be " + std::string(kFirstWeaponCaption) +
                              ", the caption the armory opens with");
        }
    }
    readPrices(root.member("GunUpgradedVal"), out.GunUpgradedVal);
    readPrices(root.member("LauncherUpdateVal"), out.LauncherUpdateVal);
    if (auto levels = root.member("GunsUnlockLevel").listOf(kWeaponCount)) {
        for (size_t i = 0; i < levels->size(); ++i) {
            int level = 0;
            if (take((*levels)[i].integer(0, 1000), level)) {
                checkUnlockLevel((*levels)[i], static_cast<int>(i), level);
            }
            out.GunsUnlockLevel.push_back(level);
        }
    }
}

}  // namespace bc::content
