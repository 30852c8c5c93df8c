/*
 * Builds an engine with one object and checks two frames run.
 */
#include <gtest/gtest.h>
#include "platform/engine/engine_fixture.h"
using namespace bc;
TEST(Smoke, Builds) {
    test::EngineFixture f;
    f.engine.createObject("a");
    f.driver.frames(2);
    EXPECT_EQ(f.engine.time().frameCount(), 2);
}
