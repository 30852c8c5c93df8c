/*
 * Drives the three analytics sandboxes through their SDK interfaces and checks what they write to
 * the event log. The fixture registers one log with the engine and hands it to each sandbox, so
 * calls to different SDKs come out as one stream in call order. The tests then fetch the sandboxes
 * back from the engine by interface, and a writer added to the log collects the lines for
 * comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine_fixture.h"
#include "platform/sdk/attribution_sandbox.h"
#include "platform/sdk/event_analytics_sandbox.h"
#include "platform/sdk/event_log.h"
#include "platform/sdk/game_analytics_sandbox.h"

namespace bc::test {
namespace {

class AnalyticsSandboxes : public ::testing::Test, public EngineFixture {
protected:
    // Can use the engine here because the EngineFixture base is constructed before this member,
    // and it is ready when SetUp passes it on.
    EventLog& events = engine.addService<EventLog>(engine.time());

    void SetUp() override {
        engine.addService<EventAnalyticsSandbox>(events);
        engine.addService<GameAnalyticsSandbox>(events);
        engine.addService<AttributionSandbox>(events);
    }
};

TEST_F(AnalyticsSandboxes, ComponentsFindEachSandboxByItsSdkInterface) {
    // The services were added under their sandbox classes, so this lookup works only if the engine
    // also matches base types.
    ASSERT_NE(engine.service<EventAnalytics>(), nullptr);
    ASSERT_NE(engine.service<GameAnalytics>(), nullptr);
    ASSERT_NE(engine.service<Attribution>(), nullptr);
}

TEST_F(AnalyticsSandboxes, EveryCallIsOneJsonLineWithItsArgumentsByName) {
    // Each line without its time stamp, which belongs to the event log.
    std::vector<std::string> lines;
    events.addWriter(
        [&](const std::string& line) { lines.push_back(line.substr(line.find(','))); });

    engine.service<EventAnalytics>()->logEvent("QV_BTN_ShopBtn");
    engine.service<EventAnalytics>()->logEvent("ad_impression",
                                               {{"ad_platform", std::string("P")}, {"value", 0.5}});
    engine.service<GameAnalytics>()->initialize();
    engine.service<GameAnalytics>()->newDesignEvent("QV_LVL_Start12");
    engine.service<GameAnalytics>()->newProgressionEvent(7, "3");
    AdRevenueRecord plain("source_a");
    plain.setRevenue(0.25, "USD");
    engine.service<Attribution>()->trackAdRevenue(plain);
    AdRevenueRecord full("source_b");
    full.setRevenue(1.5, "USD");
    full.setAdRevenueNetwork("N");
    // Set but empty, so it is written as "unit":"". The plain record above did not set network or
    // unit, and its line leaves both out.
    full.setAdRevenueUnit("");
    engine.service<Attribution>()->trackAdRevenue(full);

    const std::vector<std::string> expected{
        R"(,"sdk":"event-analytics","call":"log_event","name":"QV_BTN_ShopBtn"})",
        R"(,"sdk":"event-analytics","call":"log_event","name":"ad_impression",)"
        R"("ad_platform":"P","value":0.5})",
        R"(,"sdk":"game-analytics","call":"initialize"})",
        R"(,"sdk":"game-analytics","call":"design_event","name":"QV_LVL_Start12"})",
        R"(,"sdk":"game-analytics","call":"progression_event","status":7,"name":"3"})",
        R"(,"sdk":"attribution","call":"track_ad_revenue","source":"source_a",)"
        R"("revenue":0.25,"currency":"USD"})",
        R"(,"sdk":"attribution","call":"track_ad_revenue","source":"source_b",)"
        R"("revenue":1.5,"currency":"USD","network":"N","unit":""})",
    };
    EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace bc::test
