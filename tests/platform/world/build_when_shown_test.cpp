// Parts built the first time their object is shown: not before, once, in the order they were
// added, with their components woken as if built with the rest; hosts gone meanwhile skipped.

#include "platform/world/build_when_shown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine_fixture.h"

namespace bc::test {
namespace {

struct BuildWhenShownTest : ::testing::Test, EngineFixture {
    GameObject* place = nullptr;
    BuildWhenShown* dressing = nullptr;
    std::vector<std::string> built;

    // A hidden place with two hosts below it, as a scene builds a level.
    void makeHiddenPlace() {
        engine.build([&] {
            place = &engine.createObject("place");
            dressing = &place->addComponent<BuildWhenShown>();
            place->setActive(false);
        });
    }
    GameObject& host(const char* name) { return engine.createObject(name, &place->transform()); }
    BuildWhenShown::Builder part(std::string name) {
        return [this, name](Engine& e, Transform& at) {
            built.push_back(name);
            e.createObject(name, &at);
        };
    }
};

TEST_F(BuildWhenShownTest, WaitsWhileHiddenThenBuildsOnceInOrder) {
    makeHiddenPlace();
    GameObject& a = host("a");
    GameObject& b = host("b");
    dressing->add(a, part("a-part"));
    dressing->add(b, part("b-part"));
    dressing->add(a, part("a-second"));
    driver.frames(3);
    EXPECT_TRUE(built.empty());
    EXPECT_FALSE(dressing->done());

    place->setActive(true);
    EXPECT_EQ(built, (std::vector<std::string>{"a-part", "b-part", "a-second"}));
    EXPECT_EQ(a.transform().childCount(), 2);
    EXPECT_TRUE(engine.find("b-part"));
    EXPECT_TRUE(dressing->done());

    place->setActive(false);
    place->setActive(true);
    EXPECT_EQ(built.size(), 3u) << "shown again: nothing is built twice";
}

TEST_F(BuildWhenShownTest, AHostDestroyedBeforeItIsShownIsSkipped) {
    makeHiddenPlace();
    GameObject& kept = host("kept");
    GameObject& gone = host("gone");
    dressing->add(kept, part("kept-part"));
    dressing->add(gone, part("gone-part"));
    engine.destroy(gone);
    driver.frames(1);
    place->setActive(true);
    EXPECT_EQ(built, (std::vector<std::string>{"kept-part"}));
}

TEST_F(BuildWhenShownTest, BuildersAddedLaterOrFromABuilderRunInTheSamePassOrAtOnce) {
    makeHiddenPlace();
    GameObject& a = host("a");
    dressing->add(a, [&](Engine& e, Transform& at) {
        built.push_back("outer");
        GameObject& inner = e.createObject("inner", &at);
        dressing->add(inner, part("inner-part"));  // a part that dresses its own parts
    });
    place->setActive(true);
    EXPECT_EQ(built, (std::vector<std::string>{"outer", "inner-part"}));

    dressing->add(a, part("late"));  // shown already: built at once
    EXPECT_EQ(built.back(), "late");
    EXPECT_TRUE(engine.find("late"));
}

TEST_F(BuildWhenShownTest, ComponentsOfWhatIsBuiltWakeAsIfBuiltWithTheRest) {
    makeHiddenPlace();
    Journal journal;
    dressing->add(host("a"), [&](Engine& e, Transform& at) {
        e.createObject("moving", &at).addComponent<Recorder>(&journal, "m");
    });
    place->setActive(true);
    driver.frames(1);
    ASSERT_GE(journal.size(), 4u);
    EXPECT_EQ((std::vector<std::string>(journal.begin(), journal.begin() + 4)),
              (std::vector<std::string>{"m.Awake", "m.OnEnable", "m.Start", "m.Update"}));
    engine.destroy(*place);  // while the journal is still there to hear it
    driver.frames(1);
}

}  // namespace
}  // namespace bc::test
