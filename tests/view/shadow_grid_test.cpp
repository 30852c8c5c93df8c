// The contact shadows looked up through the surface grid are exactly those found by trying
// every surface for every caster, on the shipped game's longest ride.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/app_fixture.h"
#include "app/view/world_frame.h"
#include "platform/ui/ui_driver.h"

namespace bc::app::test {
namespace {

class ShadowGridTest : public ScenarioTest {};

TEST_F(ShadowGridTest, TheGridCastsTheSameShadowsAsTryingEverySurface) {
    const auto& levels = content.content->levels;
    ASSERT_FALSE(levels.empty());
    const auto longest = std::max_element(levels.begin(), levels.end(), [](auto& a, auto& b) {
        return a.routeLength < b.routeLength;
    });
    ASSERT_EQ(command({"prefs", "set", "BrindlecourtCurrentLevel", "int",
                       std::to_string(longest->index), "--data", data.string()}),
              0)
        << cmdErr.str();
    start();
    play("wait-until TapToStart 20\npress TapToStart\nframes 6\n");
    // Some levels open with the bonus skin's offer first.
    UiDriver(session->engine()).press("Skip");
    play("hold\n");
    WorldFrameBuilder bucketed, everyPair;
    everyPair.bucketSurfaces = false;
    size_t compared = 0;
    for (int moment = 0; moment < 5; ++moment) {
        WorldFrame fast, slow;
        ASSERT_TRUE(bucketed.build(session->engine(), fast));
        ASSERT_TRUE(everyPair.build(session->engine(), slow));
        ASSERT_EQ(fast.shadows.size(), slow.shadows.size()) << "moment " << moment;
        for (size_t i = 0; i < fast.shadows.size(); ++i) {
            const ContactShadow &a = fast.shadows[i], &b = slow.shadows[i];
            EXPECT_EQ(a.centre, b.centre) << "moment " << moment << ", shadow " << i;
            EXPECT_EQ(a.radiusX, b.radiusX);
            EXPECT_EQ(a.radiusZ, b.radiusZ);
            EXPECT_EQ(a.strength, b.strength);
        }
        compared += fast.shadows.size();
        play("wait 2\n");
    }
    EXPECT_GT(compared, 20u) << "the ride has shadows to compare";
}

}  // namespace
}  // namespace bc::app::test
