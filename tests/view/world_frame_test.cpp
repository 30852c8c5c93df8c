// The frame a GPU backend draws, built without a GPU: which objects become meshes and with
// what placement and colour, the camera's matrices against the game's own screen maths, the
// contact shadows, the shapes' triangles, and the shipped game's menu and ride described whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/runner/commands.h"
#include "app/runner/session.h"
#include "app/view/camera_projection.h"
#include "app/view/game_host.h"
#include "app/view/presenter.h"
#include "app/view/scene_roots.h"
#include "app/view/shape_geometry.h"
#include "app/view/world_frame.h"
#include "data/controller.h"
#include "platform/engine/engine_fixture.h"
#include "platform/prefs/memory_preference_backend.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/camera.h"
#include "platform/world/camera_registry.h"
#include "platform/world/mesh_renderer.h"
#include "scenes/content/content.h"
#include "street_fixture.h"

namespace bc {
namespace {

// built() describes the street afresh on each call with the same builder, so a test can change
// something and describe it again. Its check is not fatal: after a failed build the frame still
// comes back, so callers assert on what it holds before they use it.
struct StreetFixture : test::StreetBase {
    WorldFrame built(const WorldFrameBuilder::Filter& hidden = {}) {
        WorldFrame frame;
        EXPECT_TRUE(builder.build(engine, frame, hidden));
        return frame;
    }

    WorldFrameBuilder builder;
};

bool hasMesh(const WorldFrame& frame, Vec3 position, Shape shape, Colour colour) {
    return std::any_of(frame.meshes.begin(), frame.meshes.end(), [&](const MeshDraw& m) {
        return m.shape == shape && m.colour == colour && distance(m.position, position) < 1e-3f;
    });
}

TEST(WorldFrameTest, EveryShownObjectIsOneMeshWithItsPlacementAndColour) {
    StreetFixture f;
    // Size and scale multiply axis by axis: {1, 2, 3} scaled by {2, 1, 1} is expected as {2, 2,
    // 3}.
    f.piece("Crate", Shape::Box, {1, 2, 3}, {0, 1, 0}, {1, 0, 0, 1})
        .transform()
        .setLocalScale({2, 1, 1});
    f.piece("Ball", Shape::Sphere, {1, 1, 1}, {2, 0.5f, 2}, {0, 1, 0, 1});
    f.piece("Ground", Shape::Plane, {40, 1, 40}, {0, 0, 0}, {0.5f, 0.7f, 0.4f, 1});
    GameObject& painted =
        f.piece("Painted", Shape::Cylinder, {1, 1, 1}, {-2, 0.5f, 2}, {1, 1, 1, 1});
    // The visual is white and the renderer's material blue; the table below expects blue, so the
    // material wins where both give a colour.
    painted.addComponent<MeshRenderer>().material.colour = {0, 0, 1, 1};
    // A child is placed through its parent.
    GameObject& lamp = f.piece("Lamp", Shape::Capsule, {1, 1, 1}, {0, 1, 0}, {1, 1, 0, 1});
    lamp.transform().setParent(&f.level->transform());
    lamp.transform().setLocalPosition({0, 1, 0});
    // Moving the level last carries every piece 4 along z, so the frame has to use world
    // placements and not local ones: the ball set at {2, 0.5, 2} is expected at {2, 0.5, 6}.
    f.level->transform().setPosition({0, 0, 4});

    const WorldFrame frame = f.built();
    ASSERT_EQ(frame.meshes.size(), 5u);
    struct Case {
        const char* what;
        Vec3 position;
        Shape shape;
        Vec3 size;
        Colour colour;
        bool ground;
    };
    const Case cases[] = {
        {"scaled box", {0, 1, 4}, Shape::Box, {2, 2, 3}, {1, 0, 0, 1}, false},
        {"sphere", {2, 0.5f, 6}, Shape::Sphere, {1, 1, 1}, {0, 1, 0, 1}, false},
        {"the ground", {0, 0, 4}, Shape::Plane, {40, 1, 40}, {0.5f, 0.7f, 0.4f, 1}, true},
        {"the material's colour", {-2, 0.5f, 6}, Shape::Cylinder, {1, 1, 1}, {0, 0, 1, 1}, false},
        {"under its parent", {0, 1, 4}, Shape::Capsule, {1, 1, 1}, {1, 1, 0, 1}, false},
    };
    for (const Case& c : cases) {
        // The search goes by shape as well as place because the crate and the lamp both end up at
        // {0, 1, 4}. It does not depend on the order of the meshes.
        const auto found = std::find_if(frame.meshes.begin(), frame.meshes.end(), [&](auto& m) {
            return m.shape == c.shape && distance(m.position, c.position) < 1e-4f;
        });
        ASSERT_NE(found, frame.meshes.end()) << c.what;
        EXPECT_LT(distance(found->size, c.size), 1e-4f) << c.what;
        EXPECT_EQ(found->colour, c.colour) << c.what;
        EXPECT_EQ(found->ground, c.ground) << c.what;
    }
}

TEST(WorldFrameTest, WhatIsNotShownHasNoMesh) {
    StreetFixture f;
    f.piece("Shown", Shape::Box, {1, 1, 1}, {0, 0.5f, 0}, {1, 0, 0, 1});
    f.piece("Off", Shape::Box, {1, 1, 1}, {2, 0.5f, 0}, {0, 1, 0, 1}).setActive(false);
    f.piece("Behind", Shape::Box, {1, 1, 1}, {0, 0.5f, -30}, {0, 1, 0, 1});
    f.piece("Clear", Shape::Box, {1, 1, 1}, {-2, 0.5f, 0}, {0, 1, 0, 0});
    f.piece("Unrendered", Shape::Box, {1, 1, 1}, {0, 0.5f, 3}, {0, 1, 0, 1})
        .addComponent<MeshRenderer>()
        .setEnabled(false);
    GameObject& marker = f.piece("Marker", Shape::None, {1, 1, 1}, {0, 0.5f, 5}, {0, 1, 0, 1});
    f.piece("Child", Shape::Box, {1, 1, 1}, {0, 0.5f, 6}, {0, 1, 0, 1})
        .transform()
        .setParent(&marker.transform());
    f.piece("Broken", Shape::Box, {std::nanf(""), 1, 1}, {1, 0.5f, 1}, {0, 1, 0, 1});

    // The filter names only the marker, which has no shape to draw. What it takes out is the green
    // child, so hiding an object has to hide everything below it too.
    WorldFrame frame = f.built([](const GameObject& o) { return o.name() == "Marker"; });
    ASSERT_EQ(frame.meshes.size(), 1u);
    EXPECT_EQ(frame.meshes[0].colour, (Colour{1, 0, 0, 1}));

    marker.setActive(false);
    frame = f.built();
    EXPECT_EQ(frame.meshes.size(), 1u) << "a child goes with its inactive parent";

    f.camera->setEnabled(false);
    // The frame still holds the red mesh from the build before. With no enabled camera the build
    // has to return false and also empty the frame, or a caller that reuses one would draw the old
    // picture.
    EXPECT_FALSE(f.builder.build(f.engine, frame));
    EXPECT_FALSE(frame.hasCamera);
    EXPECT_TRUE(frame.meshes.empty());
}

TEST(WorldFrameTest, TheCamerasMatricesPutPointsWhereTheGameSeesThem) {
    const CameraPose poses[] = {
        {{0, 0, 0}, Quat::identity(), 90, 0.3f, 1000},
        {{5, 6, -10}, Quat::lookRotation(Vec3{0, -6, 10}.normalized()), 60, 0.3f, 500},
        {{-3, 2, 4}, Quat::euler(10, 120, 5), 40, 1, 200},
    };
    const Vec3 points[] = {{0, 0, 10}, {1, 2, 3}, {-4, 0.5f, 8}, {7, -1, 20}};
    for (const CameraPose& pose : poses) {
        const CameraProjection projection(pose);
        std::vector<GameObject*> none;
        WorldFrame frame;
        WorldFrameBuilder().build(projection, none, frame);
        const Mat4 clip = frame.camera.projection * frame.camera.view;
        for (Vec3 p : points) {
            Vec2 expected;
            const std::array<float, 4> c = clip.apply(p);
            if (!projection.project(p, expected)) {
                // When project() refuses a point, the fourth clip component, its depth ahead of
                // the eye, must be no more than the near distance, 0.3 for the first pose.
                // Skipping the rest also avoids dividing by a value that may be zero or negative.
                EXPECT_LT(c[3], pose.nearClip + 1e-3f) << "behind the eye stays behind it";
                continue;
            }
            const float x = c[0] / c[3], y = c[1] / c[3], z = c[2] / c[3];
            // After the divide, x from -1 to 1 spreads over the canvas width, while y is turned
            // over: 1 gives 0 and -1 gives kCanvasHeight. The point {0, 0, 10} seen from the first
            // pose has x = 0 and y = 0 and lands in the middle of the canvas.
            EXPECT_NEAR((x + 1) / 2 * kCanvasWidth, expected.x, 0.05f);
            EXPECT_NEAR((1 - y) / 2 * kCanvasHeight, expected.y, 0.05f);
            EXPECT_GT(z, -1.0001f);
            EXPECT_LT(z, 1.0001f);
        }
        // Nearer points get smaller depths: the depth buffer, not the drawing order, decides.
        const Vec3 ahead = pose.rotation.normalized() * Vec3::forward();
        const float nearDepth =
            clip.apply(pose.position + ahead * 5)[2] / clip.apply(pose.position + ahead * 5)[3];
        const float farDepth =
            clip.apply(pose.position + ahead * 50)[2] / clip.apply(pose.position + ahead * 50)[3];
        EXPECT_LT(nearDepth, farDepth);
    }
}

TEST(WorldFrameTest, ThingsOnTheGroundOrTheRoadCastAShadowThatFadesWithHeight) {
    StreetFixture f;
    f.piece("Ground", Shape::Plane, {40, 1, 40}, {0, 0, 0}, {0.5f, 0.7f, 0.4f, 1});
    f.piece("Road", Shape::Box, {2, 0.2f, 30}, {0, 0.1f, 5}, {0.3f, 0.3f, 0.3f, 1});
    // The road's top is at 0.1 + 0.2 / 2 = 0.2 and this box's underside at 0.7 - 0.5 = 0.2, so it
    // rests on the road and not on the ground below.
    f.piece("OnRoad", Shape::Box, {1, 1, 1}, {0, 0.7f, 2}, {1, 0, 0, 1});
    f.piece("OnGrass", Shape::Box, {2, 1, 1}, {2.5f, 0.5f, 8}, {1, 0, 0, 1});
    f.piece("Hopping", Shape::Sphere, {1, 1, 1}, {-2.5f, 2.5f, 8}, {1, 0, 0, 1});
    // The hopping ball's underside is 2 above the ground, this one's 3.5, or 3.3 above the road.
    // The first must still cast a shadow and the second must not, so the builder's limit has to
    // lie between the two heights.
    f.piece("Flying", Shape::Sphere, {1, 1, 1}, {0, 4, 4}, {1, 0, 0, 1});
    const WorldFrame frame = f.built();

    // Looking up by x alone works because the three casters stand at 0, 2.5 and -2.5. The flying
    // ball shares x = 0 with the box on the road, but the count of three asserted below leaves no
    // room for a second shadow there.
    auto shadowUnder = [&](float x) -> const ContactShadow* {
        for (const ContactShadow& s : frame.shadows) {
            if (std::fabs(s.centre.x - x) < 1e-3f) return &s;
        }
        return nullptr;
    };
    ASSERT_EQ(frame.meshes.size(), 6u) << "all in view";
    ASSERT_EQ(frame.shadows.size(), 3u) << "nothing for the ground, the road or a high flyer";
    const ContactShadow* road = shadowUnder(0);
    ASSERT_NE(road, nullptr);
    EXPECT_NEAR(road->centre.y, 0.2f, 0.05f) << "on the road's top";
    const ContactShadow* grass = shadowUnder(2.5f);
    ASSERT_NE(grass, nullptr);
    EXPECT_NEAR(grass->centre.y, 0, 0.05f);
    EXPECT_GT(grass->radiusX, grass->radiusZ) << "as wide as what casts it";
    const ContactShadow* hop = shadowUnder(-2.5f);
    ASSERT_NE(hop, nullptr);
    EXPECT_LT(hop->strength, road->strength) << "fainter when higher";
}

// A flat strip of road through the given middle points, `width` wide, its top at `height`.
std::shared_ptr<const MeshGeometry> ribbon(std::vector<Vec3> middle, float width, float height) {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (size_t i = 0; i < middle.size(); ++i) {
        // The direction at a point runs from its previous neighbour to its next; at either end the
        // point itself stands in for the missing one. For {0, 0, 0}, {0, 0, 10}, {6, 0, 16} the
        // middle point gets {6, 0, 16}. At least two different points are needed, otherwise the
        // direction is zero and there is no side to find.
        const Vec3 along = (middle[std::min(i + 1, middle.size() - 1)] - middle[i ? i - 1 : 0]);
        // For a strip along z this points to +x, so a width of 3 gives {1.5, 0, 0}. Each point
        // then adds its left vertex first and its right one second, and the indices below count on
        // that order.
        const Vec3 side = cross(Vec3::up(), along).normalized() * (width / 2);
        const Vec3 p{middle[i].x, height, middle[i].z};
        vertices.push_back({p - side, Vec3::up()});
        vertices.push_back({p + side, Vec3::up()});
        if (i == 0) continue;
        // Two vertices per point make 2 * i - 2 the previous point's left one. At i = 1 the
        // triangles are 0, 1, 2 and 1, 3, 2, which wind the same way. Neighbouring segments share
        // their vertices, so no gap opens in a bend.
        const auto a = static_cast<std::uint32_t>(2 * i - 2);
        indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    return MeshGeometry::make(std::move(vertices), std::move(indices));
}

TEST(WorldFrameTest, AnObjectsOwnTrianglesAreDrawnFromOneSharedGeometry) {
    StreetFixture f;
    const auto road = ribbon({{0, 0, 0}, {0, 0, 10}, {6, 0, 16}}, 3, 0.1f);
    GameObject& first = f.piece("RoadA", Shape::Mesh, {1, 1, 1}, {0, 0, 0}, {0.3f, 0.3f, 0.3f, 1});
    first.visual().mesh = road;
    GameObject& second =
        f.piece("RoadB", Shape::Mesh, {1, 1, 1}, {-4, 0, 0}, {0.3f, 0.3f, 0.3f, 1});
    second.visual().mesh = road;
    // The scale goes into the draw's size, expected as {2, 1, 1} below, and leaves the vertices
    // alone; that is what lets two roads of different width use one geometry.
    second.transform().setLocalScale({2, 1, 1});
    f.piece("NoTriangles", Shape::Mesh, {1, 1, 1}, {2, 0, 0}, {1, 0, 0, 1});
    f.piece("Hollow", Shape::Mesh, {1, 1, 1}, {2, 0, 2}, {1, 0, 0, 1}).visual().mesh =
        MeshGeometry::make({}, {});
    // Culled by where the triangles are, not by the object's origin: this one stands behind
    // the eye with its triangles in front of it, the next the other way round.
    const auto ahead = ribbon({{0, 0, 30}, {0, 0, 34}}, 2, 0);
    // Triangles at z 30 to 34 from an origin at -30 end up at 0 to 4, in view. The ones of the
    // next object stay at -40 to -36.
    f.piece("FarOrigin", Shape::Mesh, {1, 1, 1}, {0, 0, -30}, {0, 1, 0, 1}).visual().mesh = ahead;
    const auto behind = ribbon({{0, 0, -40}, {0, 0, -36}}, 2, 0);
    f.piece("Behind", Shape::Mesh, {1, 1, 1}, {0, 0, 0}, {0, 0, 1, 1}).visual().mesh = behind;

    const WorldFrame frame = f.built();
    std::vector<const MeshDraw*> drawn;
    for (const MeshDraw& m : frame.meshes) {
        ASSERT_EQ(m.shape, Shape::Mesh);
        ASSERT_NE(m.mesh, nullptr) << "a custom mesh always carries its triangles";
        EXPECT_FALSE(m.mesh->empty());
        drawn.push_back(&m);
    }
    ASSERT_EQ(drawn.size(), 3u) << "both roads and the one whose triangles are in view";
    EXPECT_EQ(drawn[0]->mesh, road);
    EXPECT_EQ(drawn[1]->mesh, road) << "the same geometry, not a copy";
    EXPECT_LT(distance(drawn[1]->size, {2, 1, 1}), 1e-5f);
    EXPECT_EQ(drawn[2]->mesh, ahead);
}

TEST(WorldFrameTest, ShadowsFallOnAMeshRoadWhereItsTrianglesAre) {
    StreetFixture f;
    // Far enough back to see the whole bend.
    Transform& eye = f.camera->transform();
    eye.setPosition({3, 30, -30});
    // From {3, 30, -30} this direction meets the ground at {3, 0, 5}.
    eye.setRotation(Quat::lookRotation(Vec3{0, -30, 35}.normalized()));
    f.piece("Ground", Shape::Plane, {60, 1, 60}, {0, 0, 0}, {0.5f, 0.7f, 0.4f, 1});
    // An embankment road that turns right: straight ahead, then across.
    GameObject& road = f.piece("Road", Shape::Mesh, {1, 1, 1}, {0, 0, 0}, {0.3f, 0.3f, 0.3f, 1});
    road.visual().mesh = ribbon({{0, 0, 0}, {0, 0, 8}, {2, 0, 10}, {12, 0, 10}}, 3, 0.5f);
    f.piece("OnTheStraight", Shape::Box, {1, 1, 1}, {0, 1, 3}, {1, 0, 0, 1});
    // This box is within the rectangle round the road but over none of its triangles. Going by the
    // bounds alone would put its shadow at 0.5 instead of on the ground at 0.
    f.piece("InTheBend", Shape::Box, {1, 1, 1}, {8, 1, 3}, {1, 0, 0, 1});
    f.piece("OnTheCross", Shape::Box, {1, 1, 1}, {9, 1, 10}, {1, 0, 0, 1});
    // The same road raised by its object's scale: its top goes up with it.
    GameObject& raised =
        f.piece("Raised", Shape::Mesh, {1, 1, 1}, {-6, 0, 0}, {0.3f, 0.3f, 0.3f, 1});
    raised.visual().mesh = road.visual().mesh;
    // The top goes to 0.5 * 2 = 1, which is where the box at 1.5 has its underside.
    raised.transform().setLocalScale({1, 2, 1});
    f.piece("OnTheRaised", Shape::Box, {1, 1, 1}, {-6, 1.5f, 3}, {1, 0, 0, 1});
    const WorldFrame frame = f.built();

    struct Case {
        const char* what;
        float x, z, top;
    };
    const Case cases[] = {
        {"on the road's straight", 0, 3, 0.5f},
        {"inside the road's bounds but on the grass", 8, 3, 0},
        {"on the road past its bend", 9, 10, 0.5f},
        {"on a road scaled up", -6, 3, 1},
    };
    for (const Case& c : cases) {
        const auto found = std::find_if(frame.shadows.begin(), frame.shadows.end(), [&](auto& s) {
            return std::hypot(s.centre.x - c.x, s.centre.z - c.z) < 1e-3f;
        });
        ASSERT_NE(found, frame.shadows.end()) << c.what;
        EXPECT_NEAR(found->centre.y, c.top, 0.05f) << c.what;
    }
    EXPECT_EQ(frame.shadows.size(), std::size(cases)) << "the roads themselves cast nothing";
}

TEST(ShapeGeometryTest, RoundShapesAreSmoothBoxesFlatAndEveryTriangleIsWhole) {
    // Shape::Mesh is not in the list because its triangles come with the object; Shape::None is
    // checked at the end to have no vertices.
    for (Shape shape :
         {Shape::Box, Shape::Sphere, Shape::Cylinder, Shape::Capsule, Shape::Plane, Shape::Quad}) {
        const ShapeGeometry g = geometryOf(shape);
        ASSERT_FALSE(g.indices.empty());
        EXPECT_EQ(g.indices.size() % 3, 0u);
        for (std::uint16_t i : g.indices) ASSERT_LT(i, g.vertices.size());
        for (const MeshVertex& v : g.vertices) {
            EXPECT_NEAR(v.normal.length(), 1, 1e-4f);
            // Every shape fits a cube of side 1 round the origin, with a little slack for
            // rounding, so a draw's size can be applied as a plain scale.
            for (float c : {v.position.x, v.position.y, v.position.z})
                EXPECT_LE(std::fabs(c), 0.5001f);
        }
    }
    // A sphere's normal points away from its middle at every vertex: smooth, not faceted.
    for (const MeshVertex& v : geometryOf(Shape::Sphere).vertices)
        EXPECT_GT(dot(v.normal, v.position.normalized()), 0.999f);
    // A box's normals are its six face directions, shared by the four corners of each face.
    for (const MeshVertex& v : geometryOf(Shape::Box).vertices) {
        const Vec3 n = v.normal;
        // The three magnitudes of a unit vector add up to 1 only when it lies along an axis; a
        // slanted {0.6, 0.8, 0} would give 1.4.
        EXPECT_NEAR(std::fabs(n.x) + std::fabs(n.y) + std::fabs(n.z), 1, 1e-6f);
        EXPECT_NEAR(dot(n, v.position), 0.5f, 1e-6f) << "the face the corner is on";
    }
    // A cylinder's side is smooth round and straight along.
    int side = 0;
    for (const MeshVertex& v : geometryOf(Shape::Cylinder).vertices) {
        if (std::fabs(v.normal.y) > 1e-4f) continue;
        ++side;
        // The radius is 0.5, so doubling x and z gives a vector of length 1 straight out from the
        // axis.
        EXPECT_NEAR(v.normal.x, v.position.x * 2, 1e-4f);
        EXPECT_NEAR(v.normal.z, v.position.z * 2, 1e-4f);
    }
    EXPECT_GT(side, 0);
    EXPECT_TRUE(geometryOf(Shape::None).vertices.empty());
}

// The shipped game: its main menu, then riding the first level.
struct ShippedGame {
    // A failed load returns early with booted false and no host, so a test has to assert booted
    // before it calls run().
    ShippedGame() {
        content::LoadResult loaded = content::loadContent(app::defaultContentFolder());
        if (!loaded.ok()) return;
        content = std::move(*loaded.content);
        host = std::make_unique<GameHost>(clock, content);
        host->engine().log().setMinimumLevel(LogLevel::Error);
        // Preferences kept in memory leave nothing behind on the disk, so the result does not
        // depend on an earlier run.
        booted = host->boot([](Log&, std::string&) -> std::unique_ptr<PreferenceBackend> {
            return std::make_unique<MemoryPreferenceBackend>();
        });
    }
    // The clock moves first and the host ticks after it, so each tick sees the new time. At 60
    // ticks a second run(5) makes 300 of them; a fraction of a tick is dropped.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            clock.advance(1.0 / 60);
            host->tick();
        }
    }

    // Members are destroyed in reverse order, so the host goes while the clock and the content it
    // was built with still exist.
    ManualClock clock;
    content::Content content;
    std::unique_ptr<GameHost> host;
    bool booted = false;
};

TEST(WorldFrameTest, TheShippedMenuAndRideAreDescribedWhole) {
    ShippedGame game;
    ASSERT_TRUE(game.booted);
    game.run(5);
    Presenter presenter;
    WorldFrame world;
    DrawList ui;
    presenter.present(game.host->engine(), WindowFit::forWindow(390, 844), world, ui);
    // A menu without a camera is accepted; one with a camera must show at least one mesh.
    EXPECT_FALSE(world.hasCamera && world.meshes.empty());
    bool caption = false;
    for (const DrawCommand& c : ui.commands()) {
        caption = caption || (c.kind == DrawKind::Text && ui.text(c) == "Tap to Start");
    }
    EXPECT_TRUE(caption) << "the start button's glyph run carries its caption";

    UiDriver driver(game.host->engine());
    ASSERT_TRUE(driver.press("TapToStart").ok);
    // The level may open with a short scene of its own before the hold area takes a finger.
    bool holding = false;
    // The press is tried once per game second, up to 20 times, and the loop ends at the first
    // success. The finger is not lifted afterwards, so the four seconds that follow are ridden
    // with it held down.
    for (int second = 0; second < 20 && !holding; ++second) {
        game.run(1);
        holding = driver.pointerDown(app::kHoldAreaName).ok;
    }
    ASSERT_TRUE(holding);
    game.run(4);
    presenter.present(game.host->engine(), WindowFit::forWindow(390, 844), world, ui);
    ASSERT_TRUE(world.hasCamera);
    // No tick has run since present(), so this camera still has the pose the frame was built from.
    // Running the game in between could move it and the objects away from what the frame
    // describes.
    const Camera* camera = Camera::current(game.host->engine());
    ASSERT_NE(camera, nullptr);
    const CameraProjection projection = CameraProjection::of(*camera);

    // Every object with a shape whose middle the camera sees is a mesh of its shape.
    int seen = 0;
    // A std::function, because the lambda has to call itself by name to reach the children.
    std::function<void(const GameObject&)> check = [&](const GameObject& o) {
        if (!o.activeInHierarchy()) return;
        const MeshRenderer* renderer = o.getComponent<MeshRenderer>();
        const Colour colour = renderer ? renderer->material.colour : o.visual().colour;
        Vec2 at;
        // An object's own triangles need not lie round its origin; their own test covers them.
        const Shape shape = o.visual().shape;
        // An object counts only if nothing should hide it and its middle is strictly inside the
        // canvas. One whose middle is outside may still be partly in view, so nothing is claimed
        // about it, and the frame may hold more meshes than are counted here.
        if (shape != Shape::None && shape != Shape::Mesh && (!renderer || renderer->visible()) &&
            colour.a > 0 && projection.project(o.transform().position(), at) && at.x > 0 &&
            at.y > 0 && at.x < kCanvasWidth && at.y < kCanvasHeight) {
            ++seen;
            EXPECT_TRUE(hasMesh(world, o.transform().position(), o.visual().shape, colour))
                << o.name();
        }
        for (const Transform* child : o.transform().children()) check(child->gameObject());
    };
    for (GameObject* root : worldRoots(game.host->engine())) check(*root);
    EXPECT_GT(seen, 5);
    EXPECT_GE(world.meshes.size(), static_cast<size_t>(seen));

    // The rider rides on the road with a shadow under it.
    GameObject* rider = game.host->engine().findWithTag("Player");
    ASSERT_NE(rider, nullptr);
    const Vec3 at = rider->transform().position();
    // Any shadow within 1.5 of the rider in plan will do, as long as it lies no more than 0.5
    // above the rider's origin.
    const bool shadowed = std::any_of(world.shadows.begin(), world.shadows.end(), [&](auto& s) {
        return std::hypot(s.centre.x - at.x, s.centre.z - at.z) < 1.5f && s.centre.y <= at.y + 0.5f;
    });
    EXPECT_TRUE(shadowed);
}

}  // namespace
}  // namespace bc
