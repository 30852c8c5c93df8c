#pragma once
// The world of the results panels: the game world with the event-analytics sandbox, the level
// flow manager holding a win panel, a fail panel and a gameplay screen, the scene registry, a
// loader that sends the player home, and a stand-in item shop that writes what it was asked to
// unlock into the shared call list ("ShopItem.SetItemUnlock 12 equip").

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/reference_manager.h"
#include "level/game_play_manager.h"
#include "level/game_world_fixture.h"
#include "level/progression_later_hooks.h"
#include "menu/loading.h"
#include "platform/sdk/event_analytics_sandbox.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bc::test {

class ResultsWorld : public ::testing::Test, public GameWorldFixture {
protected:
    EventAnalyticsSandbox& eventAnalytics = engine.addService<EventAnalyticsSandbox>(events);
    ProgressionLaterInstances& shop = engine.addService<ProgressionLaterInstances>();
    GamePlayManager* flow = nullptr;
    ReferenceManager* registry = nullptr;
    Ref<Loading> loader;
    GameObject* winPanel = nullptr;
    GameObject* failPanel = nullptr;
    GameObject* gameplayScreen = nullptr;

    ResultsWorld() {
        engine.scenes().registerScene("MainMenu", [](Engine& e) { e.createObject("Menu"); });
        auto calls = laterCalls;
        shop.shopItemSetItemUnlock = [calls](int item, bool isEquip) {
            calls->push_back(str("ShopItem.SetItemUnlock ", item, isEquip ? " equip" : " quiet"));
        };
        engine.build([&] {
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
    // Completes the pending rewarded video, as an ad manager does once it has been watched.
    void watchVideo() { profile->ActionVideo(true); }
};

}  // namespace bc::test
