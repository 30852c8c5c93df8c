// The hazard sight check itself: it must catch a hazard that comes at the rider from outside
// the narrow portrait view, and pass one that shows in time. The shipped levels are checked
// whole by the hazard_sight_all_levels CTest (brindlecourt-sight).

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/sight/hazard_sight.h"
#include "sight_fixture.h"

namespace bc::app::test {
namespace {

using nlohmann::json;

class HazardSightTest : public SightTest {
protected:
    // The shipped content with level 2's junction car replaced by `car`.
    content::LoadResult withJunctionCar(const json& car) {
        const auto folder = scratch / "content";
        std::filesystem::copy(sourceDir() / "content", folder,
                              std::filesystem::copy_options::recursive);
        const auto file = folder / "levels" / "02.json";
        json level = json::parse(std::ifstream(file));
        level["traffic"][0] = car;
        std::ofstream(file) << level.dump(2);
        return content::loadContent(folder);
    }

    HazardSighting junction(const content::LoadResult& loaded) {
        EXPECT_TRUE(loaded.ok()) << (loaded.faults.empty() ? "" : loaded.faults[0]);
        if (!loaded.ok()) return {};
        const LevelSight sight = measureLevelSight(*loaded.content, 1, scratch / "data");
        EXPECT_EQ(sight.error, "");
        for (const HazardSighting& h : sight.hazards)
            if (h.source == "/traffic/0") return h;
        ADD_FAILURE() << "no sighting of level 2's junction car";
        return {};
    }
};

// The junction car as it first shipped: it crossed from 20 units to the rider's left at 8
// units a second and was on screen for a fraction of a second before it hit.
TEST_F(HazardSightTest, FlagsACarCrossingFromOutsideTheViewAtSpeed) {
    const HazardSighting h = junction(
        withJunctionCar({{"type", "Car"},
                         {"crossing", {{"at", 150}, {"length", 40}, {"direction", "right"}}},
                         {"speed", 8},
                         {"enablerAt", 125}}));
    ASSERT_TRUE(h.shortestLead()) << "the car never met the riding rider";
    EXPECT_LT(*h.shortestLead(), kMinimumSightSeconds);
}

// The shipped junction car comes down the side street from ahead and shows in time; it still
// meets a rider who holds all the way.
TEST_F(HazardSightTest, PassesTheShippedJunctionCar) {
    const content::LoadResult shipped = content::loadContent(sourceDir() / "content");
    const HazardSighting h = junction(shipped);
    ASSERT_TRUE(h.shortestLead()) << "the car never met the riding rider";
    EXPECT_GE(*h.shortestLead(), kMinimumSightSeconds);
}

TEST_F(HazardSightTest, RefusesALevelIndexOutOfRange) {
    const content::LoadResult shipped = content::loadContent(sourceDir() / "content");
    ASSERT_TRUE(shipped.ok());
    EXPECT_NE(measureLevelSight(*shipped.content, 10, scratch / "data").error, "");
    EXPECT_NE(measureLevelSight(*shipped.content, -1, scratch / "data").error, "");
}

}  // namespace
}  // namespace bc::app::test
