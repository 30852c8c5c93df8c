#pragma once
// The Store screen as the menu scene builds it from the shipped content (the item shop above,
// the pack grid below), beside the rider model whose look the shop and the store change, the
// scene registry and the bonus-level skin offer. The screen starts closed; `open()` shows it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/player_skin_controller.h"
#include "data/reference_manager.h"
#include "level/game_world_fixture.h"
#include "menu/main_menu_manager.h"
#include "menu/shop_controller.h"
#include "menu/shop_item.h"
#include "menu/spooder_man_skin_handler.h"
#include "menu/store_item.h"
#include "menu/store_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/content/content.h"
#include "scenes/profile_objects.h"
#include "scenes/rider_look.h"
#include "scenes/store_screen.h"

namespace bc::test {

inline std::filesystem::path shippedContentDir() {
    if (const char* dir = std::getenv("BC_TEST_SOURCE_DIR"); dir && *dir)
        return std::filesystem::path(dir) / "content";
    std::filesystem::path p = std::filesystem::current_path();
    while (!p.empty() && !std::filesystem::exists(p / "content" / "levels.json")) {
        if (p == p.parent_path()) break;
        p = p.parent_path();
    }
    return p / "content";
}

class StoreScreenWorld : public ::testing::Test, public GameWorldFixture {
protected:
    content::LoadResult loaded = content::loadContent(shippedContentDir());
    ReferenceManager* registry = nullptr;
    PlayerSkinController* skin = nullptr;
    GameObject* screen = nullptr;
    ShopController* shop = nullptr;
    StoreUI* store = nullptr;
    SpooderManSkinHandler* offer = nullptr;
    GameObject* menuCanvas = nullptr;
    GameObject* gamePlayCanvas = nullptr;
    MainMenuManager* menu = nullptr;  // the one door for the balance; it has no screens here

    StoreScreenWorld() {
        if (!loaded.ok()) return;
        const content::Content& c = *loaded.content;
        profile->Packs = scenes::packsFrom(c.store);
        engine.build([&] {
            registry = &engine.createObject("ReferenceManager").addComponent<ReferenceManager>();
            GameObject& rider = engine.createObject("Player");
            skin = scenes::buildRiderLook(engine, rider.transform(), c.skins, {}, false).skin.get();
            registry->skinController = *skin;
            menuCanvas = &engine.createObject("MainMenuCanvas");
            gamePlayCanvas = &engine.createObject("GamePlayCanvas");
            gamePlayCanvas->setActive(false);
            screen = &engine.createObject("Store", &menuCanvas->transform());
            screen->setActive(false);
            const scenes::StoreScreenObjects made = scenes::buildStoreScreen(engine, c, *screen);
            shop = made.shop.get();
            store = made.store.get();
            GameObject& bonus = engine.createObject("BonusLevel", &menuCanvas->transform());
            offer = scenes::buildBonusSkinOffer(engine, bonus, *menuCanvas, *gamePlayCanvas).get();
            registry->spooderManSkinHandler = *offer;
            menu = &engine.createObject("MainMenuManager").addComponent<MainMenuManager>();
        });
        driver.frames(1);
    }

    void SetUp() override { ASSERT_TRUE(loaded.ok()) << loaded.faults.front(); }

    void open() {
        screen->setActive(true);
        driver.frames(1);
    }
    ShopItem& item(int index) const { return *shop->shopItems[static_cast<size_t>(index)]; }
    // The first shipped item unlocked in that way, of that kind.
    int firstItem(content::UnlockKind kind, MyItems type) const {
        const auto& items = loaded.content->shop.items;
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].unlock == kind && item(static_cast<int>(i)).itemType == type)
                return static_cast<int>(i);
        }
        return -1;
    }
    // The entry of the shipped pack of that type (each type is sold once).
    StoreItem& entry(PackType type) const {
        size_t id = 0;
        for (const Pack& p : profile->Packs) {
            if (p.Type == type) id = static_cast<size_t>(p.ID);
        }
        return *store->ItemsList[id];
    }
    const Pack& pack(PackType type) const {
        const Pack* found = &profile->Packs.front();
        for (const Pack& p : profile->Packs) {
            if (p.Type == type) found = &p;
        }
        return *found;
    }
    // A watched video, and the half second of real time its reward waits.
    void watchVideo() {
        profile->ActionVideo(true);
        driver.advance(0.55);
    }
    bool shows(int mesh) const {
        return skin->playerMeshes[static_cast<size_t>(mesh)]->activeInHierarchy();
    }
};

}  // namespace bc::test
