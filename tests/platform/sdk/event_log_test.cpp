// The event log's line format and lookups.

#include <gtest/gtest.h>

#include "platform/engine/engine_fixture.h"
#include "platform/sdk/event_log.h"

namespace bc::test {
namespace {

TEST(EventLogTest, OneJsonObjectALineWithRealTime) {
    EngineFixture f;
    auto& log = f.engine.addService<EventLog>(f.engine.time());
    std::vector<std::string> lines;
    log.addWriter([&](const std::string& line) { lines.push_back(line); });
    f.engine.time().setTimeScale(0);  // game time stands still; the log uses real time
    // 12 frames at 10 a second make 1.2 seconds, written as 1.200. Scaled game time would have
    // given 0.000.
    f.driver.frames(12, 10);
    log.record("game-analytics", "design_event", {arg("name", "QV_LVL_Start1")});
    // The last argument shares its name with the log's own "call" field. It is written as
    // "arg_call", so the object has no duplicate key and the real call name stands.
    log.record("attribution", "revenue",
               {arg("value", 0.0015), arg("units", 1500), arg("ok", true),
                arg("note", "a \"quoted\"\nline"), arg("call", "spoof")});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              R"({"t":1.200,"sdk":"game-analytics","call":"design_event","name":"QV_LVL_Start1"})");
    EXPECT_EQ(lines[1],
              R"({"t":1.200,"sdk":"attribution","call":"revenue","value":0.0015,"units":1500,)"
              R"("ok":true,"note":"a \"quoted\"\nline","arg_call":"spoof"})");

    auto found = log.find("game-analytics", "design_event");
    ASSERT_EQ(found.size(), 1u);
    // The lookup gives a pointer to the value, or null for an unknown name, as the next line
    // shows.
    EXPECT_EQ(std::get<std::string>(*found[0]->argument("name")), "QV_LVL_Start1");
    EXPECT_EQ(found[0]->argument("missing"), nullptr);
}

TEST(EventLogTest, NonFiniteNumbersStayValidJson) {
    // JSON has no way to write NaN, so the number becomes null and the line can still be parsed.
    EventRecord r{0, "s", "c", {arg("x", std::nan(""))}};
    EXPECT_EQ(r.toJson(), R"({"t":0.000,"sdk":"s","call":"c","x":null})");
}

}  // namespace
}  // namespace bc::test
