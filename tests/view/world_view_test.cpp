// The world seen from a camera: where points land on the logical screen, what is cut at the
// near plane, which faces show, and the painter's order of a small street.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/view/camera_projection.h"
#include "app/view/world_view.h"
#include "platform/engine/engine_fixture.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/camera.h"
#include "platform/world/camera_registry.h"
#include "platform/world/mesh_renderer.h"
#include "street_fixture.h"

namespace bc {
namespace {

// 90 degrees of view: the focal length is half the screen's height.
constexpr float kFocal = kCanvasHeight / 2;

CameraProjection lookingAlongZ() {
    return CameraProjection(CameraPose{{0, 0, 0}, Quat::identity(), 90, 0.3f, 1000});
}

TEST(CameraProjectionTest, PointsLandWhereThePinholeSendsThem) {
    struct Case {
        const char* what;
        CameraPose pose;
        Vec3 world;
        Vec2 screen;
    };
    const Case cases[] = {
        {"ahead", {{0, 0, 0}, Quat::identity(), 90}, {0, 0, 10}, {195, 422}},
        {"right is right", {{0, 0, 0}, Quat::identity(), 90}, {1, 0, 10}, {195 + kFocal / 10, 422}},
        {"up is up the screen",
         {{0, 0, 0}, Quat::identity(), 90},
         {0, 2, 10},
         {195, 422 - kFocal / 5}},
        {"a moved camera", {{5, 1, -2}, Quat::identity(), 90}, {6, 1, 8}, {195 + kFocal / 10, 422}},
        {"a turned camera",
         {{0, 0, 0}, Quat::euler(0, 90, 0), 90},
         {10, 0, -1},
         {195 + kFocal / 10, 422}},
        {"narrower view, larger picture",
         {{0, 0, 0}, Quat::identity(), 45},
         {1, 0, 10},
         {195 + (kCanvasHeight / 2) / std::tan(22.5f * kDegToRad) / 10, 422}},
    };
    for (const Case& c : cases) {
        Vec2 at;
        ASSERT_TRUE(CameraProjection(c.pose).project(c.world, at)) << c.what;
        EXPECT_NEAR(at.x, c.screen.x, 0.01f) << c.what;
        EXPECT_NEAR(at.y, c.screen.y, 0.01f) << c.what;
    }
    Vec2 unused;
    EXPECT_FALSE(lookingAlongZ().project({0, 0, -5}, unused)) << "behind the camera";
    EXPECT_FALSE(lookingAlongZ().project({0, 0, 0.1f}, unused)) << "before the near plane";
}

TEST(CameraProjectionTest, PolygonsReachingBehindTheCameraAreCutAtTheNearPlane) {
    const CameraProjection p = lookingAlongZ();
    std::vector<Vec2> screen;
    // A floor square under the camera from 5 m behind it to 5 m ahead.
    const Vec3 floor[] = {{-1, -1, -5}, {1, -1, -5}, {1, -1, 5}, {-1, -1, 5}};
    p.clipAndProject(floor, screen);
    ASSERT_EQ(screen.size(), 4u);
    for (Vec2 s : screen) {
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
        EXPECT_GE(s.y, 422) << "the floor is below the horizon";
    }
    // The cut edge lies on the near plane: one metre down at 0.3 m ahead.
    const float nearY = 422 + kFocal / 0.3f;
    EXPECT_EQ(std::count_if(screen.begin(), screen.end(),
                            [&](Vec2 s) { return std::fabs(s.y - nearY) < 0.5f; }),
              2);

    const Vec3 behind[] = {{-1, -1, -5}, {1, -1, -5}, {1, -1, -1}};
    p.clipAndProject(behind, screen);
    EXPECT_TRUE(screen.empty());
}

// A street seen from behind and above, built in the engine like the game builds its levels.
struct StreetFixture : test::StreetBase {
    // The colours of the polygons, in drawing order.
    std::vector<Colour> drawnColours() {
        list.clear();
        EXPECT_TRUE(view.draw(engine, list));
        std::vector<Colour> out;
        for (const DrawCommand& c : list.commands()) out.push_back(c.colour);
        return out;
    }

    WorldView view;
    DrawList list;
};

// Which object a shaded colour came from: shading keeps the ratios of the channels.
int source(Colour c) {
    if (c.r > c.g && c.r > c.b) return 0;  // red
    if (c.g > c.r && c.g > c.b) return 1;  // green
    return 2;                              // blue
}

TEST(WorldViewTest, FarObjectsAreDrawnBeforeNearOnes) {
    StreetFixture f;
    f.piece("Near", Shape::Box, {1, 1, 1}, {0, 0.5f, 0}, {1, 0, 0, 1});
    f.piece("Far", Shape::Sphere, {3, 3, 3}, {0, 1.5f, 8}, {0, 0, 1, 1});
    const std::vector<Colour> drawn = f.drawnColours();
    ASSERT_FALSE(drawn.empty());
    const auto firstRed =
        std::find_if(drawn.begin(), drawn.end(), [](Colour c) { return source(c) == 0; });
    const auto lastBlue =
        std::find_if(drawn.rbegin(), drawn.rend(), [](Colour c) { return source(c) == 2; });
    ASSERT_NE(firstRed, drawn.end());
    ASSERT_NE(lastBlue, drawn.rend());
    EXPECT_LT(lastBlue.base() - drawn.begin(), firstRed - drawn.begin() + 1)
        << "every face of the far sphere comes before the near box";

    // Turned round, the other one is near.
    f.camera->transform().setPosition({0, 6, 18});
    f.camera->transform().setRotation(Quat::lookRotation(Vec3{0, -6, -10}.normalized()));
    const std::vector<Colour> back = f.drawnColours();
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(source(back.front()), 0);
    EXPECT_EQ(source(back.back()), 2);
}

TEST(WorldViewTest, TheGroundComesFirstAndALongRoadDoesNotCoverWhatStandsOnIt) {
    StreetFixture f;
    // The rider stands on a long road whose middle is nearer to the camera than the rider:
    // drawn as one piece the road would cover the rider; cut into tiles, only the stretch
    // between the camera and the rider comes after it.
    f.piece("Rider", Shape::Capsule, {0.6f, 1.8f, 0.6f}, {0, 0.94f, 20}, {1, 0, 0, 1});
    f.piece("Road", Shape::Box, {6, 0.04f, 80}, {0, 0.02f, 5}, {0, 0, 1, 1});
    f.piece("Ground", Shape::Plane, {400, 0, 400}, {0, 0, 0}, {0, 1, 0, 1});
    const std::vector<Colour> drawn = f.drawnColours();
    ASSERT_GE(drawn.size(), 3u);
    EXPECT_EQ(source(drawn.front()), 1) << "the ground, though its middle is nearest";
    const auto lastRoad =
        std::find_if(drawn.rbegin(), drawn.rend(), [](Colour c) { return source(c) == 2; });
    const auto firstRider =
        std::find_if(drawn.begin(), drawn.end(), [](Colour c) { return source(c) == 0; });
    ASSERT_NE(firstRider, drawn.end());
    // Tiles of the road behind the rider may come after it, but none under or past it.
    const Vec2 riderAt = [&] {
        Vec2 s;
        CameraProjection::of(*f.camera).project({0, 0.94f, 20}, s);
        return s;
    }();
    for (size_t i = static_cast<size_t>(firstRider - drawn.begin()); i < f.list.commands().size();
         ++i) {
        const DrawCommand& c = f.list.commands()[i];
        if (source(c.colour) != 2) continue;
        for (Vec2 p : f.list.polygon(c))
            EXPECT_GT(p.y, riderAt.y) << "a road tile drawn over the rider";
    }
    EXPECT_NE(lastRoad, drawn.rend());
}

TEST(WorldViewTest, SolidsShowOnlyTheFacesTurnedToTheCamera) {
    StreetFixture f;
    // Head-on at eye height a box shows one face; from above and behind, its top and back.
    f.camera->transform().setPosition({0, 0.5f, -10});
    f.camera->transform().setRotation(Quat::identity());
    f.piece("Crate", Shape::Box, {1, 1, 1}, {0, 0.5f, 0}, {1, 0, 0, 1});
    EXPECT_EQ(f.drawnColours().size(), 1u);
    f.camera->transform().setPosition({0, 6, -10});
    f.camera->transform().setRotation(Quat::lookRotation(Vec3{0, -5.5f, 10}.normalized()));
    const std::vector<Colour> two = f.drawnColours();
    ASSERT_EQ(two.size(), 2u);
    auto middleY = [&](const DrawCommand& c) {
        float y = 0;
        for (Vec2 p : f.list.polygon(c)) y += p.y;
        return y / static_cast<float>(c.count);
    };
    const auto& faces = f.list.commands();
    const bool firstIsTop = middleY(faces[0]) < middleY(faces[1]);
    const float top = two[firstIsTop ? 0 : 1].r, side = two[firstIsTop ? 1 : 0].r;
    EXPECT_GT(top, side + 0.1f) << "the fixed light from above makes tops brightest";
    for (const DrawCommand& c : f.list.commands()) EXPECT_EQ(c.kind, DrawKind::Polygon);

    // A flat quad is seen from both sides.
    f.piece("Sign", Shape::Quad, {1, 1, 0}, {3, 1, 0}, {0, 0, 1, 1});
    const size_t withSign = f.drawnColours().size();
    f.camera->transform().setPosition({0, 6, 10});
    f.camera->transform().setRotation(Quat::lookRotation(Vec3{0, -5.5f, -10}.normalized()));
    EXPECT_EQ(f.drawnColours().size(), withSign);
}

TEST(WorldViewTest, WhatIsNotShownIsNotDrawn) {
    StreetFixture f;
    GameObject& shown = f.piece("Shown", Shape::Box, {1, 1, 1}, {0, 0.5f, 0}, {1, 0, 0, 1});
    GameObject& off = f.piece("Off", Shape::Box, {1, 1, 1}, {2, 0.5f, 0}, {0, 1, 0, 1});
    off.setActive(false);
    GameObject& behind = f.piece("Behind", Shape::Box, {1, 1, 1}, {0, 0.5f, -30}, {0, 1, 0, 1});
    GameObject& clear = f.piece("Clear", Shape::Box, {1, 1, 1}, {-2, 0.5f, 0}, {0, 1, 0, 0});
    GameObject& unrendered =
        f.piece("Unrendered", Shape::Box, {1, 1, 1}, {0, 0.5f, 3}, {0, 1, 0, 1});
    unrendered.addComponent<MeshRenderer>().setEnabled(false);
    GameObject& none = f.piece("Marker", Shape::None, {1, 1, 1}, {0, 0.5f, 5}, {0, 1, 0, 1});
    // A child of a hidden object goes with it.
    f.piece("Child", Shape::Box, {1, 1, 1}, {0, 0.5f, 6}, {0, 1, 0, 1})
        .transform()
        .setParent(&none.transform());
    (void)behind;
    (void)clear;
    f.list.clear();
    ASSERT_TRUE(
        f.view.draw(f.engine, f.list, [](const GameObject& o) { return o.name() == "Marker"; }));
    for (const DrawCommand& c : f.list.commands()) EXPECT_EQ(source(c.colour), 0);
    EXPECT_GT(f.list.commands().size(), 0u);

    // A renderer's material decides the colour.
    none.setActive(false);
    shown.addComponent<MeshRenderer>().material.colour = {0, 0, 1, 1};
    for (Colour c : f.drawnColours()) EXPECT_EQ(source(c), 2);
}

TEST(WorldViewTest, WithoutACameraNothingIsDrawn) {
    StreetFixture f;
    f.piece("Crate", Shape::Box, {1, 1, 1}, {0, 0.5f, 0}, {1, 0, 0, 1});
    f.camera->setEnabled(false);
    DrawList list;
    EXPECT_FALSE(f.view.draw(f.engine, list));
    EXPECT_TRUE(list.commands().empty());
}

TEST(WorldViewTest, EveryPolygonStaysNearTheScreen) {
    StreetFixture f;
    f.camera->transform().setPosition({0, 1.5f, 0});
    f.piece("Ground", Shape::Plane, {2000, 0, 2000}, {0, 0, 0}, {0, 1, 0, 1});
    f.piece("Wall", Shape::Box, {50, 10, 1}, {0, 5, 0.5f}, {1, 0, 0, 1});
    f.drawnColours();
    ASSERT_FALSE(f.list.commands().empty());
    for (const DrawCommand& c : f.list.commands()) {
        for (Vec2 p : f.list.polygon(c)) {
            EXPECT_GE(p.x, -3);
            EXPECT_LE(p.x, kCanvasWidth + 3);
            EXPECT_GE(p.y, -3);
            EXPECT_LE(p.y, kCanvasHeight + 3);
        }
    }
}

}  // namespace
}  // namespace bc
