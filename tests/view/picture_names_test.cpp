// Every sprite name the shipped scenes use, on their images or in the fields the game switches
// images to, has a drawn picture: a name without one would reach the screen as a blank face.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/app_fixture.h"
#include "app/view/pictures/pictures.h"
#include "level/game_win_panel.h"
#include "level/progression.h"
#include "menu/armory_menu_handler.h"
#include "menu/dialog_box.h"
#include "menu/main_menu_manager.h"
#include "menu/settings_manager.h"
#include "menu/shop_item.h"
#include "menu/store_item.h"
#include "platform/ui/image.h"
#include "run/levels_handler.h"
#include "run/pick_parcel_event_listner.h"

namespace bc::app::test {
namespace {

// Collects sprite names from live components into one set, then looks up a picture for each name.
// The test drives the game through the splash, the menu and the consent scene, and calls collect()
// at each stop, because a walk sees just what the engine holds at that moment. Names add up across
// the stops and are checked together at the end, so a failure names the sprite but not the scene
// it came from.
class PictureNamesTest : public ScenarioTest {
protected:
    // Being a set, it reports a name shared by many images once if its picture is missing.
    std::set<std::string> used;

    void add(const std::string& sprite) {
        // An empty name means no sprite is set, so there is nothing to look up.
        if (!sprite.empty()) used.insert(sprite);
    }
    template <class T, class F>
    void each(F f) {
        // T is named by the caller and F is deduced from the lambda, as in each<Image>(...).
        // Passing true takes in inactive objects, without which closed panels would go unchecked.
        for (T* t : session->engine().findObjectsOfType<T>(true)) f(*t);
    }

    // Whatever the scene now loaded holds, shown or not.
    void collect() {
        // This catches the sprites images hold now; the walks below add names held in fields,
        // which may not be on an image yet.
        each<Image>([&](Image& i) { add(i.sprite); });
        each<MainMenuManager>([&](MainMenuManager& m) {
            add(m.LevelProgressionPrevSprite);
            add(m.LevelProgressionCurrentSprite);
            add(m.LevelProgressionNextSprite);
        });
        each<LevelsHandler>([&](LevelsHandler& l) {
            add(l.Select);
            add(l.Lock);
            add(l.Comp);
        });
        each<ArmoryMenuHandler>([&](ArmoryMenuHandler& a) {
            add(a.GunBtnOnSprite);
            add(a.GunBtnOffSprite);
            add(a.GearBtnOnSprite);
            add(a.GearBtnOffSprite);
        });
        each<settingsManager>([&](settingsManager& s) {
            add(s.musicSpriteOn);
            add(s.musicSpriteOff);
            add(s.clickSpriteOn);
            add(s.clickSpriteOff);
        });
        each<GameWinPanel>([&](GameWinPanel& w) { add(w.CurrentLevelSprite); });
        each<Progression>([&](Progression& p) {
            for (const std::string& s : p.ProgressionRenders) add(s);
        });
        each<PickParcelEventListner>([&](PickParcelEventListner& p) {
            for (const std::string& s : p.maleImages) add(s);
            for (const std::string& s : p.femaleImages) add(s);
        });
        each<StoreItem>([&](StoreItem& s) {
            add(s.selectedImage);
            add(s.simpleImageImage);
            add(s.rewardedImage);
        });
        each<ShopItem>([&](ShopItem& s) { add(s.myCategory); });
        each<DialogBox>([&](DialogBox& d) {
            add(d.coinsIcon);
            add(d.LevelsIcon);
        });
    }
};

TEST_F(PictureNamesTest, EverySpriteTheShippedScenesUseHasADrawnPicture) {
    start();
    play("frames 2\n");
    collect();  // the splash
    play("ads finish\nwait-until TapToStart 20\n");
    collect();  // the menu, with the level's screens and panels built into it
    // Counted before the consent scene loads, so that scene's names cannot help the total past the
    // threshold below.
    const size_t menuSprites = used.size();
    play("press settingsBtn\nframes 2\npress LoadUmpScene\nwait-until ConsentCanvas 10\n");
    collect();
    EXPECT_GT(menuSprites, 40u) << "the walk reached the menu's screens";
    // The closing loop would pass on an empty or short set, so these names prove the walk reached
    // fields of several different components.
    for (const char* expected : {"coin", "cash", "gear", "video", "reward-meter-bands",
                                 "shopkeeper-male-1", "shop-item-23", "music_off", "star-empty"})
        EXPECT_TRUE(used.count(expected)) << expected << " is among the names walked";
    for (const std::string& sprite : used)
        EXPECT_NE(pictures::findPicture(sprite), nullptr) << "no picture for '" << sprite << "'";
}

}  // namespace
}  // namespace bc::app::test
