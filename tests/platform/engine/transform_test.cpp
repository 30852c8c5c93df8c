// Placement in the hierarchy and rotations.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "platform/engine/engine_fixture.h"
#include "platform/engine/portable_math.h"

namespace bc::test {
namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test, public EngineFixture {};

TEST_F(TransformTest, WorldPlacementThroughParents) {
    Transform& parent = engine.createObject("parent").transform();
    Transform& child = engine.createObject("child", &parent).transform();
    parent.setPosition({10, 0, 0});
    parent.setEulerAngles({0, 90, 0});
    parent.setLocalScale({2, 2, 2});
    child.setLocalPosition({0, 0, 1});
    // Yaw 90 turns forward (+z) into +x; the parent's scale doubles the offset.
    expectNear(child.position(), {12, 0, 0});
    // The target lies 4 along z from the parent. Undoing the yaw of 90 turns that into -4 along x,
    // and undoing the scale of 2 halves it to -2.
    child.setPosition({10, 0, 4});
    expectNear(child.localPosition(), {-2, 0, 0});
    expectNear(parent.inverseTransformPoint(parent.transformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, DetachKeepsTheWorldPlacement) {
    Transform& parent = engine.createObject("parent").transform();
    Transform& child = engine.createObject("child", &parent).transform();
    parent.setPosition({1, 2, 3});
    parent.setEulerAngles({0, 45, 0});
    child.setLocalPosition({0, 0, 2});
    // Copied before detaching, as the values to compare with afterwards. With the parent at (1, 2,
    // 3) and yaw 45, a local offset of 2 along z lands near (2.41, 2, 4.41).
    const Vec3 world = child.position();
    const Quat rotation = child.rotation();
    child.detach();
    EXPECT_EQ(child.parent(), nullptr);
    EXPECT_EQ(parent.childCount(), 0);
    expectNear(child.position(), world);
    EXPECT_NEAR(angle(child.rotation(), rotation), 0, 0.05f);

    // As a root, the child's local position equals its world position. Passing false carries that
    // number over unchanged, so its place in the world now moves with the parent.
    child.setParent(&parent, false);  // keep local values instead
    expectNear(child.localPosition(), world);
}

// Setting the same angles again skips the trigonometry only while nothing else has turned the
// object: after any other kind of turn, the angles must turn it back.
TEST_F(TransformTest, AnglesSetAgainAfterAnotherTurnTurnItBack) {
    Transform& parent = engine.createObject("parent").transform();
    // A turned parent makes local and world rotation differ, so the setters that work in world
    // space leave a different local rotation from those that work in local space.
    parent.setEulerAngles({0, 30, 0});
    Transform& t = engine.createObject("turned", &parent).transform();
    const Vec3 pose{10, 20, 30};
    // Each entry turns the same object in another way. The name goes into the failure trace, so a
    // mismatch tells which kind of turn was missed.
    const struct {
        const char* how;
        std::function<void()> turn;
    } others[] = {
        {"setLocalRotation", [&] { t.setLocalRotation(Quat::euler(0, 90, 0)); }},
        {"setRotation", [&] { t.setRotation(Quat::euler(45, 0, 0)); }},
        {"setEulerAngles",
         [&] {
             t.setEulerAngles({0, 0, 60});
         }},
        {"rotate",
         [&] {
             t.rotate({0, 15, 0});
         }},
        {"other angles",
         [&] {
             t.setLocalEulerAngles({1, 2, 3});
         }},
    };
    for (const auto& other : others) {
        SCOPED_TRACE(other.how);
        // Sets the pose, disturbs it, then sets the same pose again. A setter that compared only
        // with the angles it was last given would skip the second call and leave the other turn in
        // place.
        t.setLocalEulerAngles(pose);
        other.turn();
        t.setLocalEulerAngles(pose);
        const Quat expected = Quat::euler(pose);
        // Exact equality is meant: the second setting must give the very numbers Quat::euler
        // gives, not something close.
        EXPECT_EQ(t.localRotation().x, expected.x);
        EXPECT_EQ(t.localRotation().y, expected.y);
        EXPECT_EQ(t.localRotation().z, expected.z);
        EXPECT_EQ(t.localRotation().w, expected.w);
        // The world rotation is the parent's times the local one, so this also catches a world
        // value left over from the disturbing turn.
        expectNear(t.rotation() * Vec3::forward(), parent.rotation() * expected * Vec3::forward());
    }
}

// Euler angles are three turns, each the quaternion of its half angle (the sine and cosine
// summed in full, zeros included), bit for bit: also where one angle alone turns, which takes
// a shorter way, for every size of angle and whatever sign the zeros have.
TEST(Rotation, EulerTurnsAreTheQuaternionsOfTheirHalfAngles) {
    // Builds the turn about one axis from half its angle. For 180 degrees about y the half angle
    // is 90, so y becomes 1 and w comes out near 0. The products with the zero axis parts are
    // kept, because they decide the signs of the zeros.
    auto turn = [](float degrees, Vec3 axis) {
        const float h = degrees * kDegToRad * 0.5f;
        const float s = portable::sin(h);
        return Quat{axis.x * s, axis.y * s, axis.z * s, portable::cos(h)};
    };
    // Comparing floats directly would take 0 and -0 as equal and NaN as unequal to itself.
    // Comparing their bits tells the zeros apart and lets equal NaNs match.
    auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    std::vector<Vec3> cases{{0, 0, 0},      {-0.0f, 0, -0.0f}, {0, 0, 150},    {0, -0.0f, 115},
                            {-45.5f, 0, 0}, {10, 20, 30},      {1e-30f, 0, 0}, {0, 720, -0.0f}};
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> angles{-0.0f,  1e-45f, -1e-45f, 1e-38f, 1e-30f,
                              -1e-7f, 180.0f, -180.0f, 360.0f, 540.0f,
                              1e20f,  -3e38f, inf,     -inf,   std::nanf("")};
    // Covers about -746 to 746 degrees in steps of 0.373, a little more than two full turns each
    // way.
    for (int i = -2000; i <= 2000; ++i) angles.push_back(static_cast<float>(i) * 0.373f);
    uint32_t state = 12345;
    for (int i = 0; i < 3000; ++i) {  // any float at all
        // Unsigned arithmetic wraps by definition, and the fixed start gives the same sequence on
        // every run. The raw bits are read as floats, so tiny, huge and non-finite values can turn
        // up as well.
        state = state * 1664525u + 1013904223u;
        angles.push_back(std::bit_cast<float>(state));
    }
    for (float a : angles) {
        // Each angle is tried alone on each axis, with the other two angles zero of either sign,
        // since the sign of a zero can carry through the products into the result.
        for (float zero : {0.0f, -0.0f}) {
            cases.push_back({a, zero, zero});
            cases.push_back({zero, a, zero});
            cases.push_back({zero, zero, a});
        }
        // A second angle that is not zero makes this a turn about two axes, beside the single-axis
        // cases above.
        cases.push_back({a, 0.5f, 0});
    }
    for (Vec3 e : cases) {
        // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
        // Quaternion products do not commute, and even regrouping them could change the last bit.
        const Quat expected =
            turn(e.y, Vec3::up()) * turn(e.x, Vec3::right()) * turn(e.z, Vec3::forward());
        const Quat got = Quat::euler(e);
        EXPECT_EQ(bits(got.x), bits(expected.x)) << e.x << "," << e.y << "," << e.z;
        EXPECT_EQ(bits(got.y), bits(expected.y)) << e.x << "," << e.y << "," << e.z;
        EXPECT_EQ(bits(got.z), bits(expected.z)) << e.x << "," << e.y << "," << e.z;
        EXPECT_EQ(bits(got.w), bits(expected.w)) << e.x << "," << e.y << "," << e.z;
    }
}

// Angles read back are the arc functions of the rotation's matrix wrapped into [0, 360), bit
// for bit, at the gimbal lock too; pitch and yaw alone are the same two numbers.
TEST(Rotation, AnglesReadBackAreTheArcFunctionsOfTheMatrix) {
    // fmod keeps the sign, so -90 becomes 270 after the addition. A tiny negative such as -0.0001
    // becomes 359.9999, which the last test folds to 0, so that test must come after the addition.
    auto wrap = [](float d) {
        d = std::fmod(d, 360.0f);
        if (d < 0) d += 360.0f;
        if (d >= 359.9995f) d = 0;
        return d;
    };
    auto expected = [&](Quat q) {
        // Rounding can push the value slightly past 1, where the arc sine has no result, so it is
        // clamped first.
        const float sinX = clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
        // The threshold corresponds to a pitch within roughly a quarter of a degree of straight up
        // or down. There yaw and roll turn about the same line, so roll is given as 0 and yaw
        // carries the whole turn.
        const bool locked = std::fabs(sinX) > 0.99999f;
        const float ex = portable::asin(sinX);
        const float ey = locked ? portable::atan2(-2.0f * (q.x * q.z - q.w * q.y),
                                                  1.0f - 2.0f * (q.y * q.y + q.z * q.z))
                                : portable::atan2(2.0f * (q.x * q.z + q.w * q.y),
                                                  1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        const float ez = locked ? 0
                                : portable::atan2(2.0f * (q.x * q.y + q.w * q.z),
                                                  1.0f - 2.0f * (q.x * q.x + q.z * q.z));
        return Vec3{wrap(ex * kRadToDeg), wrap(ey * kRadToDeg), wrap(ez * kRadToDeg)};
    };
    auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    // Edge cases chosen by hand: negative zeros, the identity with its sign flipped, both ends of
    // the pitch range, one quaternion that is not of unit length, and a NaN.
    std::vector<Quat> rotations{Quat::identity(),
                                {-0.0f, -0.0f, -0.0f, 1},
                                {0, 0, 0, -1},
                                {0.7071068f, 0, 0, 0.7071068f},  // pitch at the lock
                                {-0.7071068f, 0, 0.1f, 0.7071068f},
                                {std::nanf(""), 0, 0, 1}};
    for (int i = -60; i <= 60; ++i) {
        // Three single axes and one mixed direction, each scaled up to 366 degrees either way, so
        // the angles pass a full turn.
        for (Vec3 axes : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}, Vec3{0.3f, 1, 0.2f}}) {
            rotations.push_back(Quat::euler(axes * (static_cast<float>(i) * 6.1f)));
        }
        // A pitch of 89.99 lies inside the lock, so these take the locked branch with many yaws
        // and a roll that is not zero.
        rotations.push_back(Quat::euler(89.99f, static_cast<float>(i), 3));
    }
    for (Quat q : rotations) {
        const Vec3 want = expected(q), got = q.eulerAngles();
        // The shorter call must give the same bits as the x and y of the full one, so a caller can
        // swap one for the other without a change in the result.
        const Vec2 pitchYaw = q.pitchAndYaw();
        EXPECT_EQ(bits(got.x), bits(want.x)) << q.x << "," << q.y << "," << q.z << "," << q.w;
        EXPECT_EQ(bits(got.y), bits(want.y)) << q.x << "," << q.y << "," << q.z << "," << q.w;
        EXPECT_EQ(bits(got.z), bits(want.z)) << q.x << "," << q.y << "," << q.z << "," << q.w;
        EXPECT_EQ(bits(pitchYaw.x), bits(want.x));
        EXPECT_EQ(bits(pitchYaw.y), bits(want.y));
    }
}

TEST(Rotation, EulerRoundTrips) {
    const Vec3 cases[] = {{0, 0, 0},  {30, 0, 0},   {0, 270, 0},
                          {0, 0, 45}, {10, 20, 30}, {80, 200, 350}};
    for (Vec3 e : cases) {
        Quat q = Quat::euler(e);
        Quat back = Quat::euler(q.eulerAngles());
        // Compares the rotations and not the angles, because different sets of angles can describe
        // the same rotation.
        EXPECT_NEAR(angle(q, back), 0, 0.1f) << e.x << "," << e.y << "," << e.z;
    }
    expectNear(Quat::euler(0, 90, 0) * Vec3::forward(), {1, 0, 0});
    expectNear(Quat::lookRotation({0, 0, -1}) * Vec3::forward(), {0, 0, -1});
}

}  // namespace
}  // namespace bc::test
