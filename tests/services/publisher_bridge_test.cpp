// The publisher bridge: the plug-in told the scene, a handler and a wait time in a fixed order,
// its preference wrapper forwarding under the Android method names, and the game carrying on
// when the plug-in is missing.

#include "services/use_of_pref_listner.h"

#include <gtest/gtest.h>

#include "backend_world.h"
#include "services/app_preferences.h"
#include "services/pref_listner.h"

namespace bc::test {
namespace {

using Strings = std::vector<std::string>;

class PublisherBridgeTest : public BackendWorld {
protected:
    // The main object's calls, each as "time method argument...", the activity left out.
    Strings mainCalls() const {
        Strings out;
        for (const EventRecord& r : events.records()) {
            if (r.sdk != PublisherPluginSandbox::kSdk || r.call == "getInstance") continue;
            if (std::get<std::string>(*r.argument("object")) != "initializer") continue;
            std::string line = str(r.call);
            for (const EventArgument& a : r.arguments) {
                if (a.name == "object" || a.name == "obtained" || a.name == "activity") continue;
                std::visit([&](const auto& v) { line += str(" ", v); }, a.value);
            }
            out.push_back(line);
        }
        return out;
    }

    // Starts the first scene, which carries the bridge.
    void startFirstScene() {
        engine.scenes().registerScene("Splash", [](Engine& e) { scenes::buildBackendObjects(e); });
        engine.scenes().registerScene("MainMenu", [](Engine&) {});
        engine.scenes().loadScene("Splash");
        driver.frames(1, kFps);
    }
};

TEST_F(PublisherBridgeTest, ThePluginHearsTheSceneAHandlerAndTheWaitTimeInOrder) {
    startFirstScene();
    EXPECT_EQ(mainCalls(), (Strings{"CurrentLoadedScene Splash -2 -2", "SetHandler"}));
    driver.advance(0.9, kFps);
    EXPECT_EQ(mainCalls().size(), 2u);
    driver.advance(2.3, kFps);
    engine.scenes().loadScene("MainMenu");
    driver.frames(1, kFps);
    EXPECT_EQ(mainCalls(), (Strings{"CurrentLoadedScene Splash -2 -2", "SetHandler",
                                    "updateWaitTime 2300", "SetHandler", "SetHandler", "SetHandler",
                                    "CurrentLoadedScene MainMenu -2 -2"}));
    // Every call to the main object leads with the current activity.
    for (const EventRecord* r : events.find(PublisherPluginSandbox::kSdk, "SetHandler"))
        EXPECT_EQ(std::get<std::string>(*r->argument("activity")),
                  DevicePlatformSandbox::kActivityName);
}

TEST_F(PublisherBridgeTest, StatisticsAreMarkedSavedOnlyOnTheFirstRun) {
    startFirstScene();
    EXPECT_EQ(std::get<int64_t>(plugin.appliedPreferences().at("isSavedStatistis")), 1);
    EXPECT_EQ(count(PublisherPluginSandbox::kSdk, "putInt"), 1u);

    // A later run of the app: the plug-in's own file already says so.
    ManualClock clock2;
    Engine engine2{clock2};
    EventLog& events2 = engine2.addService<EventLog>(engine2.time());
    engine2.addService<DevicePlatformSandbox>(events2);
    auto& plugin2 = engine2.addService<PublisherPluginSandbox>(events2);
    AppPreferences(engine2).SetInt("isSavedStatistis", 1);
    PrefListner::SetHandler(engine2);
    EXPECT_EQ(events2.find(PublisherPluginSandbox::kSdk, "putInt").size(), 1u);  // ours above
    EXPECT_EQ(events2.find(PublisherPluginSandbox::kSdk, "apply").size(), 0u);
    EXPECT_TRUE(plugin2.appliedPreferences().empty());
}

TEST_F(PublisherBridgeTest, PreferenceOperationsGoOutUnderTheirAndroidNames) {
    AppPreferences prefs(engine);
    prefs.SetString("name", "rider");
    prefs.SetInt("count", 3);
    prefs.SetFloat("volume", 0.5f);
    EXPECT_EQ(prefs.GetString("name"), "rider");
    EXPECT_EQ(prefs.GetString("missing"), "");
    EXPECT_EQ(prefs.GetInt("count", 9), 3);
    EXPECT_EQ(prefs.GetInt("missing", 9), 9);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.5f);
    EXPECT_TRUE(prefs.HasKey("count"));
    prefs.DeleteKey("count");
    EXPECT_FALSE(prefs.HasKey("count"));
    prefs.Save();
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("name"));
    EXPECT_EQ(calls(PublisherPluginSandbox::kSdk),
              (Strings{"getInstance", "putString", "putInt", "putFloat", "getString", "getString",
                       "getInt", "getInt", "getFloat", "contains", "remove", "contains", "apply",
                       "clear", "contains"}));
    EXPECT_EQ(plugin.appliedPreferences().count("name"), 1u);  // applied before the clear
}

TEST_F(PublisherBridgeTest, WithoutThePluginTheCallsAnswerNothingAndTheGameGoesOn) {
    plugin.setInstalled(false);
    startFirstScene();
    driver.advance(3.5, kFps);
    EXPECT_FALSE(engine.service<PrefListner>()->unityInitializer);
    for (const EventRecord* r : events.find(PublisherPluginSandbox::kSdk, "SetHandler"))
        EXPECT_FALSE(std::get<bool>(*r->argument("obtained")));
    EXPECT_EQ(AppPreferences(engine).GetInt("isSavedStatistis", 4), 4);
    EXPECT_TRUE(plugin.appliedPreferences().empty());
}

}  // namespace
}  // namespace bc::test
