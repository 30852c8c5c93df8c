// The path component: points live in the path object's space, answers come in world space,
// and a path that cannot be followed says so once.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/engine_fixture.h"
#include "platform/paths/spline_path.h"

namespace bc::test {
namespace {

class SplinePathTest : public ::testing::Test, public EngineFixture {
protected:
    SplinePath& makePath(std::vector<Vec3> points, const char* name = "Route") {
        SplinePath* path = nullptr;
        engine.build([&] {
            path = &engine.createObject(name).addComponent<SplinePath>();
            path->setPoints(std::move(points));
        });
        return *path;
    }
    MemoryLogSink logs{engine.log()};
};

float dist(Vec3 a, Vec3 b) {
    return distance(a, b);
}

TEST_F(SplinePathTest, PointsFollowTheirObjectWhenItMoves) {
    SplinePath& path = makePath({{0, 0, 0}, {0, 0, 10}});
    EXPECT_NEAR(dist(path.positionAt(4), {0, 0, 4}), 0, 1e-3);

    // Turned a quarter about Y, moved and scaled: the route moves with it, and its length is
    // measured in the world.
    Transform& t = path.transform();
    t.setPosition({5, 1, 0});
    t.setRotation(Quat::euler(0, 90, 0));
    t.setLocalScale({2, 2, 2});
    EXPECT_NEAR(path.length(), 20, 1e-3);
    EXPECT_NEAR(dist(path.positionAt(4), {9, 1, 0}), 0, 1e-3);
    EXPECT_NEAR(dist(path.tangentAt(4), {1, 0, 0}), 0, 1e-4);
    EXPECT_NEAR(path.closestDistance({15, 0, 3}), 10, 2e-3);
}

// The route is measured again only when its object's placement changed: moved away and back,
// set to where it already is, or left alone, every answer is where the object is now.
TEST_F(SplinePathTest, MovedAwayAndBackTheRouteIsWhereTheObjectIs) {
    SplinePath& path = makePath({{0, 0, 0}, {0, 0, 10}});
    Transform& t = path.transform();
    for (Vec3 at : {Vec3{0, 0, 0}, Vec3{3, 0, 0}, Vec3{0, 0, 0}, Vec3{0, 0, 0}, Vec3{-2, 4, 1}}) {
        t.setPosition(at);
        EXPECT_NEAR(dist(path.positionAt(1), at + Vec3{0, 0, 1}), 0, 1e-4) << at.x;
        EXPECT_NEAR(dist(path.pointAt(2).position, at + Vec3{0, 0, 2}), 0, 1e-4) << at.x;
    }
}

TEST_F(SplinePathTest, ParentPlacementCounts) {
    GameObject* level = nullptr;
    SplinePath* path = nullptr;
    engine.build([&] {
        level = &engine.createObject("Level");
        level->transform().setPosition({100, 0, 0});
        path = &engine.createObject("Route", &level->transform()).addComponent<SplinePath>();
        path->setPoints({{0, 0, 0}, {10, 0, 0}});
    });
    EXPECT_NEAR(dist(path->positionAt(0), {100, 0, 0}), 0, 1e-4);
    level->transform().setPosition({0, 0, 50});
    EXPECT_NEAR(dist(path->positionAt(10), {10, 0, 50}), 0, 1e-3);
}

TEST_F(SplinePathTest, NonNumberPointsAreRefusedAndTheOldRouteKept) {
    SplinePath& path = makePath({{0, 0, 0}, {10, 0, 0}});
    EXPECT_FALSE(path.setPoints({{0, 0, 0}, {INFINITY, 0, 0}, {5, 0, 0}}));
    EXPECT_EQ(path.points().size(), 2u);
    EXPECT_NEAR(path.length(), 10, 1e-3);
    EXPECT_EQ(logs.count("point 1 is not a finite position"), 1);
}

TEST_F(SplinePathTest, ClosingThePathAddsTheWayBack) {
    SplinePath& path = makePath({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    const float open = path.length();
    path.setClosed(true);
    EXPECT_GT(path.length(), open + 10);
    EXPECT_NEAR(dist(path.positionAt(path.length()), {0, 0, 0}), 0, 1e-3);
}

TEST_F(SplinePathTest, AnUnusablePathLogsOneLineHoweverOftenItIsAsked) {
    struct Case {
        const char* name;
        std::vector<Vec3> points;
        Vec3 answer;  // the path object stands at (3, 0, 0)
    };
    for (const Case& c : {Case{"Empty", {}, {3, 0, 0}}, Case{"Single", {{1, 1, 1}}, {4, 1, 1}}}) {
        logs.clear();
        SplinePath& path = makePath(c.points, c.name);
        path.transform().setPosition({3, 0, 0});
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(path.usable());
            EXPECT_EQ(path.length(), 0);
            EXPECT_NEAR(dist(path.positionAt(2), c.answer), 0, 1e-5) << c.name;
            EXPECT_EQ(path.tangentAt(2), path.transform().forward());
            EXPECT_EQ(path.closestDistance({9, 9, 9}), 0);
        }
        path.transform().setPosition({3, 0, 1});  // a rebuild must not repeat the warning
        path.length();
        EXPECT_EQ(logs.lines().size(), 1u) << c.name;
        EXPECT_TRUE(logs.contains(c.name)) << c.name;
    }
}

}  // namespace
}  // namespace bc::test
