// The "Hold to ride" hint through `brindlecourt sim` on the shipped game: shown on the first
// ride until the first hold, then gone for the rest of the run of the app.

#include <nlohmann/json.hpp>

#include "app_fixture.h"

namespace bc::app::test {
namespace {

// Whether one `dump screen` line shows the hint's text.
bool showsHint(const std::string& dumpLine) {
    const nlohmann::json screen = nlohmann::json::parse(dumpLine, nullptr, false);
    if (screen.is_discarded()) return false;
    for (const auto& canvas : screen["canvases"]) {
        for (const auto& element : canvas["elements"]) {
            if (element.value("text", "") == "Hold to ride") return true;
        }
    }
    return false;
}

class HoldToRideHintScenarioTest : public ScenarioTest {};

TEST_F(HoldToRideHintScenarioTest, ShowsUntilTheFirstHoldAndStaysGoneAfterARestart) {
    ASSERT_EQ(
        command({"prefs", "set", "BrindlecourtCurrentLevel", "int", "1", "--data", data.string()}),
        0);
    const auto script = sourceDir() / "tests" / "app" / "scripts" / "hold_to_ride_hint.script";
    ASSERT_EQ(command({"sim", "--data", data.string(), "--script", script.string()}), 0)
        << cmdErr.str();
    std::vector<std::string> dumps;
    std::istringstream lines(cmdOut.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("{\"scene\"", 0) == 0) dumps.push_back(line);
    }
    ASSERT_EQ(dumps.size(), 3u) << cmdOut.str();
    EXPECT_TRUE(showsHint(dumps[0])) << "the hint waits for the first hold";
    EXPECT_FALSE(showsHint(dumps[1])) << "the first hold takes the hint away";
    EXPECT_FALSE(showsHint(dumps[2])) << "the hint stays gone after a restart";
    EXPECT_NE(dumps[2].find("Level 2"), std::string::npos) << "the second ride is on screen";
}

}  // namespace
}  // namespace bc::app::test
