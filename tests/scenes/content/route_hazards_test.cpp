// Hazard timings on small hand-made levels, checked against times worked out by hand from the
// footprints: a straight route up the z axis, traffic crossing it at known places.

#include <gtest/gtest.h>

#include "scenes/content/footprints.h"
#include "scenes/content/path_geometry.h"
#include "scenes/content/route_hazards.h"

namespace bc::content {
namespace {

constexpr float kRiderSpeed = 10;
constexpr float kStep = 0.011f;  // the scan's time step, plus rounding

LevelLayout straightLevel() {
    LevelLayout level;
    for (int z = 0; z <= 100; z += 20) level.route.push_back({0, 0, static_cast<float>(z)});
    return level;
}

// A car on a 40-long crossing at 50, switched on at 25. The lane is the rider's half width
// plus the car's (0.6 + 1.0 = 1.6) each side of the route, so the car's middle blocks it from
// 20 - 1.6 - 2.2 to 20 + 1.6 + 2.2 along its path: 16.2 to 23.8, at 8 units a second.
TEST(RouteHazardsTest, CarCrossingBlocksTheLaneWhenWorkedOutByHand) {
    LevelLayout level = straightLevel();
    TrafficMover car;
    car.type = TrafficType::Car;
    car.path = {{-20, 0, 50}, {20, 0, 50}};
    car.speed = 8;
    car.enablerAt = 25;
    level.traffic.push_back(car);

    const auto hazards = findHazards(level, kRiderSpeed, 13);
    ASSERT_EQ(hazards.size(), 1u);
    const Hazard& h = hazards[0];
    EXPECT_EQ(h.source, "/traffic/0");
    EXPECT_NEAR(h.routeAt, 50, 0.05);
    ASSERT_TRUE(h.period);
    EXPECT_NEAR(*h.period, 5, 1e-3);
    ASSERT_EQ(h.blocked.size(), 3u);  // within 13 s: from about 2, 7 and 12 s
    EXPECT_NEAR(h.blocked[0].from, 16.2 / 8, kStep);
    EXPECT_NEAR(h.blocked[0].until, 23.8 / 8, kStep);
    EXPECT_NEAR(h.blocked[1].from, 16.2 / 8 + 5, kStep);
    // The rider is in the car's way while within 0.9 + 1.0 of 50: 48.1 to 51.9, from 25 on.
    EXPECT_NEAR(h.riderPasses.from, 2.31, 1e-3);
    EXPECT_NEAR(h.riderPasses.until, 2.69, 1e-3);
    EXPECT_TRUE(h.hitsHoldingRider);
}

TEST(RouteHazardsTest, StartingFurtherAlongItsPathShiftsTheWindowsAndCanMissTheRider) {
    LevelLayout level = straightLevel();
    TrafficMover car;
    car.path = {{-20, 0, 50}, {20, 0, 50}};
    car.speed = 8;
    car.startOffset = 12;  // 1.5 s ahead of the car above
    car.enablerAt = 25;
    level.traffic.push_back(car);

    const auto hazards = findHazards(level, kRiderSpeed, 6);
    ASSERT_EQ(hazards.size(), 1u);
    EXPECT_NEAR(hazards[0].blocked[0].from, (16.2 - 12) / 8, kStep);
    EXPECT_FALSE(hazards[0].hitsHoldingRider);  // gone by 1.5 s, back at 5.5 s
}

// A 3-car train (24 long) on a 120-long track, starter at 10, crossing at 50: its middle
// blocks the lane from 60 - 2.1 - 12 to 60 + 2.1 + 12 at 15 a second, once, and then waits at
// the far end of the track, clear of the road.
TEST(RouteHazardsTest, TrainPassesOnceAndStaysClearAtTheEndOfItsTrack) {
    LevelLayout level = straightLevel();
    Train train;
    train.track = {{-60, 0, 50}, {60, 0, 50}};
    train.starterAt = 10;
    train.speed = 15;
    train.cars = 3;
    level.trains.push_back(train);

    const auto hazards = findHazards(level, kRiderSpeed, 30);
    ASSERT_EQ(hazards.size(), 1u);
    const Hazard& h = hazards[0];
    EXPECT_EQ(h.type, TrafficType::Train);
    EXPECT_FALSE(h.period);
    ASSERT_EQ(h.blocked.size(), 1u);
    EXPECT_NEAR(h.blocked[0].from, 45.9 / 15, kStep);
    EXPECT_NEAR(h.blocked[0].until, 74.1 / 15, kStep);
    // 48 to 52 along the route (0.9 + 1.5 either side of 50), from 10 on.
    EXPECT_NEAR(h.riderPasses.from, 3.76, 1e-3);
    EXPECT_TRUE(h.hitsHoldingRider);
}

TEST(RouteHazardsTest, EachMeetingOfALoopIsItsOwnHazardAndFarTrafficIsNone) {
    LevelLayout level = straightLevel();
    TrafficMover loop;  // a block around the route: crosses it going out and coming back
    loop.type = TrafficType::Human;
    loop.path = {{-10, 0, 30}, {10, 0, 30}, {10, 0, 70}, {-10, 0, 70}};
    loop.closed = true;
    loop.speed = 1.5;
    level.traffic.push_back(loop);
    TrafficMover far;
    far.path = {{30, 0, 0}, {30, 0, 100}};
    far.speed = 9;
    level.traffic.push_back(far);

    const auto hazards = findHazards(level, kRiderSpeed);
    ASSERT_EQ(hazards.size(), 2u);
    EXPECT_EQ(hazards[0].source, "/traffic/0");
    EXPECT_EQ(hazards[1].source, "/traffic/0");
    EXPECT_FALSE(hazards[0].triggerAt) << "runs from the level's start";
    EXPECT_LT(hazards[0].routeAt, 40);
    EXPECT_GT(hazards[1].routeAt, 60);
}

TEST(PathGeometryTest, SideIsToTheRidersRightAndHeightIsUp) {
    const PathGeometry north({{0, 0, 0}, {0, 0, 50}});
    EXPECT_NEAR(north.length(), 50, 1e-3);
    const Vec3 p = north.placement(10, 3, 2);
    EXPECT_NEAR(p.x, 3, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 10, 1e-4);
    const PathGeometry east({{0, 0, 0}, {50, 0, 0}});
    EXPECT_NEAR(east.placement(10, 3).z, -3, 1e-4);  // facing +x, the right is -z
    const auto near = north.nearest({-4, 0, 20});
    EXPECT_NEAR(near.along, 20, 0.01);
    EXPECT_NEAR(near.offset, 4, 0.01);
}

}  // namespace
}  // namespace bc::content
