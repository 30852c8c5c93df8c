// The content the game ships: it loads without a single fault, and its levels keep the
// promises the design makes (a safe first level, traffic timed by the rider, every feature
// used somewhere).

#include <gtest/gtest.h>

#include <set>

#include "scenes/content/content.h"
#include "scenes/content/content_constants.h"
#include "scenes/content/content_fixture.h"
#include "scenes/content/footprints.h"
#include "scenes/content/path_geometry.h"
#include "scenes/content/route_approaches.h"
#include "scenes/content/route_hazards.h"

namespace bc::content {
namespace {

class ShippedContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        loaded_ = new LoadResult(loadContent(testing::shippedContent()));
    }
    static void TearDownTestSuite() {
        delete loaded_;
        loaded_ = nullptr;
    }
    const Content& content() const { return *loaded_->content; }
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(testing::shippedContent()))
            << "no content at " << testing::shippedContent() << "; set BC_TEST_SOURCE_DIR";
        for (const auto& fault : loaded_->faults) ADD_FAILURE() << fault;
        ASSERT_TRUE(loaded_->ok());
    }

    static LoadResult* loaded_;
};

LoadResult* ShippedContentTest::loaded_ = nullptr;

TEST_F(ShippedContentTest, LoadsEveryFileWithTheCountsTheGameNeeds) {
    const Content& c = content();
    EXPECT_EQ(c.levels.size(), static_cast<size_t>(kLevelCount));
    EXPECT_EQ(c.levelTable.Levels.size(), static_cast<size_t>(kLevelCount));
    EXPECT_EQ(c.skins.riderSkins.size(), static_cast<size_t>(kRiderSkinCount));
    EXPECT_EQ(static_cast<int>(c.shop.items.size()), c.skins.lookCount());
    EXPECT_EQ(c.weapons.GunName.size(), static_cast<size_t>(kWeaponCount));
    EXPECT_EQ(storePageAddress(c.settings),
              c.settings.storeDetailsPrefix + c.settings.packageIdentifier);
    for (int i = 0; i < kLevelCount; ++i) {
        EXPECT_EQ(c.levels[i].index, i);
        EXPECT_LE(c.levels[i].pizzaCount(), c.levelTable.amountofBoxes[i]) << "level " << i + 1;
    }
}

// Nothing on the first level may ever touch the rider: holding the screen all the way wins.
TEST_F(ShippedContentTest, FirstLevelKeepsAllTrafficAwayFromTheRoute) {
    const LevelLayout& tutorial = content().levels[0];
    const PathGeometry route(tutorial.route);
    for (size_t i = 0; i < tutorial.traffic.size(); ++i) {
        const PathGeometry path(tutorial.traffic[i].path, tutorial.traffic[i].closed);
        EXPECT_TRUE(routeApproaches(route, path, kRouteClearance).empty()) << "/traffic/" << i;
    }
    EXPECT_TRUE(tutorial.trains.empty());
    EXPECT_TRUE(findHazards(tutorial, content().levelTable.rider.maxSpeed).empty());
}

// Traffic that runs from the level's start has a timing nobody can predict (it depends on when
// the level was shown), so only traffic that the rider switches on may reach the route.
TEST_F(ShippedContentTest, OnlyTrafficSwitchedOnByTheRiderReachesTheRoute) {
    for (const LevelLayout& level : content().levels) {
        const PathGeometry route(level.route);
        for (size_t i = 0; i < level.traffic.size(); ++i) {
            const TrafficMover& mover = level.traffic[i];
            if (mover.enablerAt) continue;
            const PathGeometry path(mover.path, mover.closed);
            EXPECT_TRUE(routeApproaches(route, path, kRouteClearance).empty())
                << "level " << level.index + 1 << " /traffic/" << i;
        }
    }
}

// From the second level on, a rider who never lets go meets traffic somewhere; and every
// hazard leaves a gap that a waiting rider can use.
TEST_F(ShippedContentTest, LaterLevelsNeedTimingAndLeaveGapsToPass) {
    const float speed = content().levelTable.rider.maxSpeed;
    // A waiting rider needs well under a second to cross a lane; two seconds is ample.
    constexpr float kShortestGap = 2.0f;
    for (int i = 1; i < kLevelCount; ++i) {
        const auto hazards = findHazards(content().levels[i], speed);
        bool timingNeeded = false;
        for (const Hazard& h : hazards) {
            SCOPED_TRACE("level " + std::to_string(i + 1) + " " + h.source);
            ASSERT_TRUE(h.triggerAt.has_value());
            ASSERT_FALSE(h.blocked.empty());
            EXPECT_LT(*h.triggerAt, h.routeAt);
            timingNeeded = timingNeeded || h.hitsHoldingRider;
            if (h.period) {
                for (size_t w = 1; w < h.blocked.size(); ++w) {
                    EXPECT_GE(h.blocked[w].from - h.blocked[w - 1].until, kShortestGap);
                }
            } else {
                EXPECT_EQ(h.blocked.size(), 1u) << "a train passes once";
            }
        }
        EXPECT_TRUE(timingNeeded) << "level " << i + 1;
    }
}

TEST_F(ShippedContentTest, EveryFeatureAppearsOnSomeLevel) {
    std::set<TrafficType> traffic;
    std::set<PlayerBehaviour> behaviours;
    bool parcels = false, cash = false, balloons = false, trains = false, hurdles = false;
    bool patches = false, bombs = false, targets = false, hills = false;
    bool closedPath = false, skipCut = false, playCut = false;
    for (const LevelLayout& level : content().levels) {
        for (const auto& m : level.traffic) {
            traffic.insert(m.type);
            closedPath = closedPath || m.closed;
        }
        for (const auto& stretch : level.combat) {
            for (const auto& e : stretch.enemies) behaviours.insert(e.Behaviour);
            bombs = bombs || !stretch.bombs.empty();
            targets = targets || !stretch.targets.empty();
        }
        for (const auto& p : level.route) hills = hills || p.y != 0;
        parcels = parcels || (level.parcelPickUp && !level.parcelReceivers.empty());
        cash = cash || !level.cashBombs.empty();
        balloons = balloons || !level.balloons.empty();
        trains = trains || !level.trains.empty();
        hurdles = hurdles || !level.hurdles.empty();
        patches = patches || !level.patches.empty();
        skipCut = skipCut || level.cutScene.IsCutscene;
        playCut = playCut || !level.cutScene.IsCutscene;
    }
    EXPECT_EQ(traffic.size(), 3u) << "cars, pedestrians and animals";
    EXPECT_EQ(behaviours.size(), 5u) << "every enemy movement";
    EXPECT_TRUE(parcels && cash && balloons && trains && hurdles && patches);
    EXPECT_TRUE(bombs && targets && hills && closedPath && skipCut && playCut);
}

TEST_F(ShippedContentTest, BonusLevelsCarryCashAndNoDeliveries) {
    for (const LevelLayout& level : content().levels) {
        const bool bonus = isBonusLevel(level.index);
        SCOPED_TRACE("level " + std::to_string(level.index + 1));
        EXPECT_EQ(bonus, !level.cashBombs.empty());
        EXPECT_EQ(bonus, level.checkpoints.empty());
        EXPECT_EQ(bonus, content().levelTable.amountofBoxes[level.index] == 0);
    }
}

}  // namespace
}  // namespace bc::content
