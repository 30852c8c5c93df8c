// Services are found by what they are: the first one that is of the asked type, a service
// added after an unanswered question included.

#include <gtest/gtest.h>

#include "platform/engine/engine_fixture.h"

namespace bc::test {
namespace {

struct Radio : EngineSystem {};
struct LoudRadio : Radio {};
struct Lamp : EngineSystem {};

class ServicesTest : public ::testing::Test, public EngineFixture {};

TEST_F(ServicesTest, TheFirstServiceOfATypeIsFoundAndLaterAdditionsAreSeen) {
    EXPECT_EQ(engine.service<Radio>(), nullptr);
    LoudRadio& loud = engine.addService<LoudRadio>();
    EXPECT_EQ(engine.service<Radio>(), &loud) << "asked before it was added";
    EXPECT_EQ(engine.service<LoudRadio>(), &loud);
    EXPECT_EQ(engine.service<Lamp>(), nullptr);
    Radio& plain = engine.addService<Radio>();
    Lamp& lamp = engine.addService<Lamp>();
    EXPECT_EQ(engine.service<Radio>(), &loud) << "the first one added stays the answer";
    EXPECT_EQ(engine.service<Lamp>(), &lamp);
    EXPECT_NE(&plain, engine.service<Radio>());
    EXPECT_EQ(engine.service<EngineSystem>(), &loud);
}

}  // namespace
}  // namespace bc::test
