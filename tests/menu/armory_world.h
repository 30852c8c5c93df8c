#pragma once
// The armory for tests: the main menu of main_menu_world.h with the shipped armory builder on
// its Shop screen and gun model, fed the shipped weapon table unless a test gives its own.
// `open()` opens the screen as the player does, from the main menu's armory button.

#include <string>

#include "data/armory_keys.h"
#include "menu/armory_menu_handler.h"
#include "menu/main_menu_world.h"
#include "platform/ui/image.h"
#include "scenes/armory_screen.h"
#include "scenes/content/content.h"

namespace bc::test {

inline content::Weapons shippedWeapons() {
    content::Weapons w;
    w.GunName = {"COLT 1851 NAVY", "Storm Repeater", "Harbour Hammer", "Skyhammer", "Launcher X"};
    w.GunUpgradedVal = {100, 150, 220, 300, 400, 520, 660, 820, 1000};
    w.LauncherUpdateVal = {200, 300, 420, 560, 720, 900, 1100, 1350, 1600};
    w.GunsUnlockLevel = {1, 7, 11, 3, 1};
    return w;
}

class ArmoryWorld : public MainMenuWorld {
protected:
    ArmoryMenuHandler* armory = nullptr;

    // The menu and the armory, with the stored values already in place.
    void makeArmory(content::Weapons weapons = shippedWeapons()) {
        makeMenu();
        content::Content c;
        c.weapons = std::move(weapons);
        engine.build([&] {
            armory =
                scenes::buildArmoryScreen(engine, c, ui.screen(ScreenType::Shop), *ui.gunsModel)
                    .get();
        });
    }
    void open() {
        menu().OnArmouryButton();
        clearFeedback();
    }
    // Leaves the armory for the main menu and comes back: a fresh activation.
    void reopen() {
        menu().OnBackButton();
        open();
    }

    bool shown(const Ref<GameObject>& object) const { return object && object->activeSelf(); }
    const ArmoryMenuHandler& a() const { return *armory; }
    bool lockShown(int weapon) const { return shown(a().LockImg.at(weapon)); }
    std::string levelLabel(int weapon) const { return a().GunUpgradedTextNo.at(weapon)->text; }
    float levelBar(int weapon) const { return a().FillBar.at(weapon)->fillAmount(); }
    const Text& price() const { return *a().GunUpgradePrice; }
    // Which of the four controls show, as "E B V P" letters for equip, buy, video, price.
    std::string controls() const {
        std::string out;
        if (shown(a().EquipBtn)) out += "E";
        if (shown(a().BuyBtn)) out += "B";
        if (shown(a().WatchVideobtn)) out += "V";
        if (shown(a().UpgradeTxtObj)) out += "P";
        return out;
    }
    // The weapon whose picture and frame show; -1 for none or more than one.
    int weaponShown() const {
        int found = -1;
        for (int w = 0; w < kWeaponCount; ++w) {
            const bool image = shown(a().GunImages.at(w));
            const bool frame = shown(a().SelectedImg.at(w));
            if (image != frame) return -1;
            if (image) {
                if (found != -1) return -1;
                found = w;
            }
        }
        return found;
    }
    std::vector<std::string> otherEvents() const {
        std::vector<std::string> out;
        for (const auto& name : designEvents()) {
            if (name.rfind("QV_Other_", 0) == 0) out.push_back(name.substr(9));
        }
        return out;
    }
};

}  // namespace bc::test
