#pragma once
// The world of the results panels: the game world with the event-analytics sandbox, the level
// flow manager holding a win panel, a fail panel and a gameplay screen, the scene registry, a
// loader that sends the player home, and a small item shop holding the three outfits (items 12,
// 13 and 14) whose unlocks `shopUnlocks()` reads back from the store ("ShopItem.SetItemUnlock
// 12 equip" when the shop was refreshed after it, "... quiet" when not).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/reference_manager.h"
#include "level/game_play_manager.h"
#include "level/game_world_fixture.h"
#include "menu/loading.h"
#include "menu/shop_controller.h"
#include "menu/shop_item.h"
#include "platform/sdk/event_analytics_sandbox.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bc::test {

class ResultsWorld : public ::testing::Test, public GameWorldFixture {
protected:
    EventAnalyticsSandbox& eventAnalytics = engine.addService<EventAnalyticsSandbox>(events);
    ShopController* shop = nullptr;
    GamePlayManager* flow = nullptr;
    ReferenceManager* registry = nullptr;
    Ref<Loading> loader;
    GameObject* winPanel = nullptr;
    GameObject* failPanel = nullptr;
    GameObject* gameplayScreen = nullptr;

    ResultsWorld() {
        engine.scenes().registerScene("MainMenu", [](Engine& e) { e.createObject("Menu"); });
        engine.build([&] {
            // Inactive, as in the menu while a level is played.
            GameObject& shopObject = object("ItemShop", false);
            shop = &shopObject.addComponent<ShopController>();
            shop->shopItems.resize(kFirstOutfit + kOutfits);
            for (int i = 0; i < kFirstOutfit + kOutfits; ++i) {
                shop->GunArray.emplace_back(object(str("Preview", i), false));
            }
            for (int i = kFirstOutfit; i < kFirstOutfit + kOutfits; ++i) {
                ShopItem& item = object(str("ShopItem", i), true, &shopObject.transform())
                                     .addComponent<ShopItem>();
                item.ItemIndex = i;
                item._shopController = *shop;
                shop->shopItems[static_cast<size_t>(i)] = item;
            }
            registry = &engine.createObject("ReferenceManager").addComponent<ReferenceManager>();
            flow = &engine.createObject("GamePlayManager").addComponent<GamePlayManager>();
            winPanel = &engine.createObject("WinPanel");
            winPanel->setActive(false);
            failPanel = &engine.createObject("GameFailPanel");
            failPanel->setActive(false);
            gameplayScreen = &engine.createObject("GampePlayPanel");
            GameObject& loaderObject = engine.createObject("loading");
            loader = loaderObject.addComponent<Loading>();
            loader->target = "Elsewhere";
            loaderObject.setActive(false);
            flow->WinPanel = winPanel;
            flow->GameFailPanel = failPanel;
            flow->GampePlayPanel = gameplayScreen;
            flow->loading = loader;
        });
        driver.frames(1);
        laterCalls->clear();
        events.clear();
    }

    static Text& label(Engine& e, const std::string& name, Transform* parent = nullptr) {
        return e.createObject(name, parent).addComponent<Text>();
    }
    GameObject& object(const std::string& name, bool active, Transform* parent = nullptr) {
        GameObject& o = engine.createObject(name, parent);
        o.setActive(active);
        return o;
    }

    bool loaderSentHome() const {
        return loader && loader->gameObject().activeSelf() && loader->target == "MainMenu";
    }
    // The event-analytics events sent so far, by name.
    std::vector<std::string> eventAnalyticsNames() const {
        std::vector<std::string> names;
        for (const EventRecord* r : events.find(EventAnalyticsSandbox::kSdk, "log_event")) {
            if (const auto* name = r->argument("name"))
                names.push_back(std::get<std::string>(*name));
        }
        return names;
    }
    // The stand-in and audio calls that mention `what`.
    std::vector<std::string> callsWith(const std::string& what) const {
        std::vector<std::string> out;
        for (const auto& c : *laterCalls) {
            if (c.find(what) != std::string::npos) out.push_back(c);
        }
        return out;
    }
    static constexpr int kFirstOutfit = 12, kOutfits = 3;
    Ref<ShopItem> outfit(int index) const { return shop->shopItems[static_cast<size_t>(index)]; }
    // The outfits unlocked so far, read from the store; "equip" when the shop was refreshed.
    std::vector<std::string> shopUnlocks() const {
        std::vector<std::string> out;
        for (int i = kFirstOutfit; i < kFirstOutfit + kOutfits; ++i) {
            if (prefs.getInt(str("ShopItemUnlocked", i), 0) != 1) continue;
            const bool refreshed = shop->GunArray[static_cast<size_t>(i)]->activeSelf();
            out.push_back(str("ShopItem.SetItemUnlock ", i, refreshed ? " equip" : " quiet"));
        }
        return out;
    }
    void resetShop() {
        for (int i = kFirstOutfit; i < kFirstOutfit + kOutfits; ++i) {
            prefs.deleteKey(str("ShopItemUnlocked", i));
            shop->GunArray[static_cast<size_t>(i)]->setActive(false);
            shop->shopItems[static_cast<size_t>(i)]->IsUnlocked = false;
        }
    }
    // Completes the pending rewarded video, as an ad manager does once it has been watched.
    void watchVideo() { profile->ActionVideo(true); }
};

}  // namespace bc::test
