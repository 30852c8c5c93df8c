#pragma once
// An engine with one animated object and a log reader. Frames run at 8 per second so every
// step (0.125 s) is exact in binary and clip times can be compared without slack.

#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/engine/engine_fixture.h"

namespace bc::test {

constexpr int kFps = 8;
constexpr float kStep = 1.0f / kFps;

struct AnimatorFixture : ::testing::Test, EngineFixture {
    MemoryLogSink logged{engine.log()};
    GameObject* object = nullptr;
    Animator* animator = nullptr;

    Animator& makeAnimator(const AnimatorController& controller) {
        engine.build([&] {
            object = &engine.createObject("rig");
            animator = &object->addComponent<Animator>();
            EXPECT_TRUE(animator->setController(controller)) << controller.validate();
        });
        return *animator;
    }

    void frames(int count) { driver.frames(count, kFps); }
};

}  // namespace bc::test
