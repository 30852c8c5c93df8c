// The state hook the page exports: what a test reads about the rider, the screen and the
// stored level counter.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/web/game_state_json.h"
#include "app/web/rider_tracker.h"
#include "platform/prefs/memory_preference_backend.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace bc::web::test {
namespace {

using nlohmann::json;

// Rolls along z at a steady speed while it is on.
class Roller : public Component {
public:
    // Units per second, since Update scales it by the frame's time; zero keeps the object still.
    float speed = 0;

protected:
    // Moves the object by its position alone, so a speed the tracker reports has to come from the
    // movement itself.
    void Update() override {
        Vec3 p = transform().position();
        p.z += speed * engine().time().deltaTime();
        transform().setPosition(p);
    }
};

struct GameStateTest : ::testing::Test, bc::test::UiFixture {
    // The engine comes from the UiFixture base, which is built before this member is initialised.
    PreferenceStore& prefs = engine.addService<PreferenceStore>(
        std::make_unique<MemoryPreferenceBackend>(), engine.log());
    RiderTracker rider;

    json state() { return json::parse(gameStateJson(engine, rider)); }
    // Steps one frame at a time so that the tracker samples after each; running all n at once
    // would give it a single position to measure from.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            driver.frames(1);
            rider.sample(engine);
        }
    }
};

TEST_F(GameStateTest, TheRiderIsFoundByItsTagAndItsSpeedIsMeasured) {
    EXPECT_TRUE(state()["rider"].is_null());

    Roller* roller = nullptr;
    engine.build([&] {
        GameObject& bike = engine.createObject("Bike");
        bike.setTag(RiderTracker::kRiderTag);
        roller = &bike.addComponent<Roller>();
    });
    frames(30);
    json r = state()["rider"];
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["name"], "Bike");
    EXPECT_EQ(r["speed"].get<double>(), 0.0);

    roller->speed = 6;
    frames(30);
    r = state()["rider"];
    EXPECT_NEAR(r["speed"].get<double>(), 6.0, 0.01);
    // Covering 2.5 at speed 6 takes about 0.42 seconds of game time, so the roller must have moved
    // through the run and not just at its end.
    EXPECT_GT(r["position"][2].get<double>(), 2.5);

    roller->speed = 0;
    frames(30);
    // An exact zero means that nothing of the earlier 6 lingers in the measurement after 30 still
    // frames.
    EXPECT_EQ(state()["rider"]["speed"].get<double>(), 0.0) << "a stop reads as a stop";

    engine.destroy(roller->gameObject());
    // The rider is looked for again only after a frame and a sample have followed the destroy.
    frames(1);
    EXPECT_TRUE(state()["rider"].is_null());
}

TEST_F(GameStateTest, PanelsAndElementsAreTheActiveOnesWithTheirRectangles) {
    engine.build([&] {
        GameObject& canvas = makeCanvas("GameCanvas");
        GameObject& win = makeBox(canvas, "WinPanel", {0, 100, 390, 400});
        makeBox(canvas, "GameFailPanel", {0, 100, 390, 400}).setActive(false);
        // The box is placed relative to its parent: WinPanel starts at y 100, so 300 here becomes
        // 400 in the reported rectangle.
        GameObject& next = makeBox(win, "Next", {95, 300, 200, 60});
        next.addComponent<Button>().interactable = false;
        next.addComponent<Text>().text = "<color=#ff0>Next</color> level";
        // Has neither a Button nor a Text, so it must not be listed and Next stays the only
        // element.
        makeBox(canvas, "Decoration", {0, 0, 10, 10});
    });
    frames(1);
    json s = state();
    EXPECT_EQ(s["canvases"], json::array({"GameCanvas"}));
    EXPECT_EQ(s["panels"], json::array({"WinPanel"}));
    ASSERT_EQ(s["elements"].size(), 1u) << s["elements"].dump();
    const json& next = s["elements"][0];
    EXPECT_EQ(next["path"], "GameCanvas/WinPanel/Next");
    EXPECT_EQ(next["rect"], json::array({95.0, 400.0, 200.0, 60.0}));
    EXPECT_EQ(next["text"], "Next level");
    EXPECT_EQ(next["interactable"], false);
    // A button that is not interactable still takes the pointer, so the two flags are reported
    // separately.
    EXPECT_EQ(next["takesPointer"], true);
}

TEST_F(GameStateTest, TheLevelCounterIsWhatTheStoreHolds) {
    // A counter never stored reads as null, which keeps it apart from a stored 0.
    EXPECT_TRUE(state()["level"]["index"].is_null());
    prefs.setInt(kLevelIndexKey, 3);
    prefs.setInt(kLevelMultiplierKey, 10);
    engine.application().openURL("https://example.org/privacy");
    json s = state();
    EXPECT_EQ(s["level"]["index"], 3);
    EXPECT_EQ(s["level"]["multiplier"], 10);
    EXPECT_EQ(s["opened"], json::array({"https://example.org/privacy"}));
}

}  // namespace
}  // namespace bc::web::test
