// Parameters by name and by id, their defaults, and what a wrong name or type does.

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "animator_fixture.h"

namespace bc::test {
namespace {

// Ids are class-wide constants computed once, at compile time.
constexpr int kMoving = Animator::stringToHash("moving");
constexpr int kSpeed = Animator::stringToHash("speed");
constexpr int kDance = Animator::stringToHash("Dance");
constexpr int kLevel = Animator::stringToHash("level");

constexpr std::array kGameNames{"moving", "speed", "Trigger", "Idle",  "Dance", "happy",
                                "sad",    "hit",   "Lower",   "Upper", "Quit",  "Action"};
// Compares each pair of names once, since j stays below i, and returns at the first clash. Being
// constexpr, it lets the static_assert below turn two names with the same id into a build error
// rather than a wrong parameter being reached at run time.
constexpr bool allIdsDistinct() {
    for (size_t i = 0; i < kGameNames.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (Animator::stringToHash(kGameNames[i]) == Animator::stringToHash(kGameNames[j])) {
                return false;
            }
        }
    }
    return true;
}
static_assert(allIdsDistinct());
// The hash does not fold case, so a name written with different capitals is a different id.
static_assert(Animator::stringToHash("Dance") != Animator::stringToHash("dance"));

AnimatorController riderController() {
    AnimatorController c{.name = "rider"};
    c.addBool("moving").addFloat("speed", 0.5f).addInt("level", 3).addTrigger("Dance");
    c.addState("Idle");
    return c;
}

TEST_F(AnimatorFixture, NameAndIdReachTheSameParameter) {
    makeAnimator(riderController());
    EXPECT_FALSE(animator->getBool(kMoving));
    EXPECT_FLOAT_EQ(animator->getFloat("speed"), 0.5f) << "declared default";
    EXPECT_EQ(animator->getInteger(kLevel), 3);

    // Each value is written one way and read back the other: "moving" is set by name and read by
    // id, "speed" set by id and read by name. A mismatch between the two lookups would show here.
    animator->setBool("moving", true);
    animator->setFloat(kSpeed, 1);
    animator->setInteger("level", 7);
    animator->setTrigger(kDance);
    EXPECT_TRUE(animator->getBool(kMoving));
    EXPECT_FLOAT_EQ(animator->getFloat("speed"), 1);
    EXPECT_EQ(animator->getInteger(kLevel), 7);
    EXPECT_TRUE(animator->getBool("Dance")) << "a set trigger reads true";

    animator->setBool(kMoving, false);
    animator->resetTrigger("Dance");
    EXPECT_FALSE(animator->getBool("moving"));
    EXPECT_FALSE(animator->getBool(kDance));
    EXPECT_TRUE(animator->hasParameter("speed"));
    EXPECT_TRUE(animator->hasParameter(kLevel));
    EXPECT_FALSE(animator->hasParameter("Speed")) << "names are case sensitive";
    // Asking hasParameter for a missing name is a plain question, so unlike a read or write of one
    // it leaves no log line.
    EXPECT_TRUE(logged.lines().empty());
}

TEST_F(AnimatorFixture, UnknownParameterChangesNothingAndIsLoggedOnce) {
    makeAnimator(riderController());
    for (int i = 0; i < 5; ++i) animator->setBool("movin", true);  // a per-frame typo
    EXPECT_FALSE(animator->getBool("movin"));
    EXPECT_FALSE(animator->getBool(kMoving));
    // Five writes and one read of the same wrong name give a single line, so a mistake made each
    // frame does not flood the log.
    EXPECT_EQ(logged.count("'movin'"), 1);
    EXPECT_TRUE(logged.contains("controller 'rider' has no such parameter"));

    // A hash cannot be turned back into its name, so this message is looked up by its "parameter
    // id" wording.
    animator->setFloat(Animator::stringToHash("nope"), 2);
    EXPECT_TRUE(logged.contains("parameter id"));
}

TEST_F(AnimatorFixture, WrongTypeOrNonNumberChangesNothing) {
    makeAnimator(riderController());
    struct Case {
        const char* what;
        std::function<void()> misuse;
        const char* expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // All cases act on the same animator, and the values are compared with the declared defaults
    // only after the loop, so a misuse that did change something would still show there.
    for (const Case& c : {
             Case{"float on a bool", [&] { animator->setFloat("moving", 1); }, "declared as bool"},
             Case{"bool on a float", [&] { animator->setBool(kSpeed, true); }, "declared as float"},
             Case{"trigger on an int", [&] { animator->setTrigger("level"); }, "declared as int"},
             Case{"int on a trigger", [&] { animator->setInteger(kDance, 1); },
                  "declared as trigger"},
             Case{"float not a number", [&] { animator->setFloat("speed", nan); }, "not a number"},
         }) {
        // Without this, a line from an earlier case could satisfy the check of a later one.
        logged.clear();
        c.misuse();
        EXPECT_TRUE(logged.contains(c.expected)) << c.what;
    }
    EXPECT_FALSE(animator->getBool("moving"));
    EXPECT_FLOAT_EQ(animator->getFloat("speed"), 0.5f);
    EXPECT_EQ(animator->getInteger("level"), 3);
    EXPECT_FALSE(animator->getBool("Dance"));
}

TEST_F(AnimatorFixture, WithoutControllerEverythingReadsDefaultAndWarnsOnce) {
    // Built by hand because makeAnimator always sets a controller.
    engine.build([&] { animator = &engine.createObject("bare").addComponent<Animator>(); });
    animator->setBool("moving", true);
    animator->setTrigger("Dance");
    EXPECT_FALSE(animator->getBool("moving"));
    EXPECT_FALSE(animator->play("Idle"));
    EXPECT_EQ(animator->currentState(), "");
    frames(2);
    EXPECT_EQ(logged.count("has no controller"), 2) << "one for parameters, one for play";
}

}  // namespace
}  // namespace bc::test
