// The speed trail's recorded points: made while emitting and moving, gone after their time.

#include <gtest/gtest.h>

#include "platform/engine/engine_fixture.h"
#include "platform/world/trail_emitter.h"

namespace bc::test {
namespace {

class TrailEmitterTest : public ::testing::Test, public EngineFixture {
protected:
    TrailEmitter& makeTrail(float time) {
        TrailEmitter* trail = nullptr;
        engine.build([&] {
            trail = &engine.createObject("Trail").addComponent<TrailEmitter>();
            trail->time = time;
            trail->minVertexDistance = 0.1f;
        });
        return *trail;
    }
    // Moves the trail 0.5 units along x per frame.
    void ride(TrailEmitter& trail, int frames) {
        for (int i = 0; i < frames; ++i) {
            trail.transform().translate({0.5f, 0, 0});
            driver.frames(1);
        }
    }
};

TEST_F(TrailEmitterTest, RecordsWhereTheObjectWasForItsTime) {
    TrailEmitter& trail = makeTrail(0.5f);
    ride(trail, 60);  // one second at 60 frames per second
    // Only the last half second is left, oldest first, ages from old to new.
    ASSERT_GE(trail.points().size(), 29u);
    ASSERT_LE(trail.points().size(), 31u);
    EXPECT_NEAR(trail.points().back().position.x, 30, 1e-4);
    EXPECT_LT(trail.points().front().position.x, trail.points().back().position.x);
    EXPECT_GT(trail.ageFraction(trail.points().front()), 0.9f);
    EXPECT_EQ(trail.ageFraction(trail.points().back()), 0);
    EXPECT_EQ(trail.widthAt(trail.points().back()), trail.startWidth);
}

TEST_F(TrailEmitterTest, StandingStillOrNotEmittingAddsNothing) {
    TrailEmitter& trail = makeTrail(5);
    driver.frames(30);
    EXPECT_EQ(trail.points().size(), 1u);  // one point where it stands

    ride(trail, 4);
    const size_t made = trail.points().size();
    trail.emitting = false;
    ride(trail, 10);
    EXPECT_EQ(trail.points().size(), made);
    driver.advance(5.1);
    EXPECT_TRUE(trail.points().empty());  // the old points still fade out
}

TEST_F(TrailEmitterTest, NonPositiveTimeKeepsNoPoints) {
    for (float time : {0.0f, -1.0f, NAN}) {
        TrailEmitter& trail = makeTrail(time);
        ride(trail, 5);
        EXPECT_TRUE(trail.points().empty()) << time;
    }
}

}  // namespace
}  // namespace bc::test
