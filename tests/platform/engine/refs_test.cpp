// Weak handles: empty once their target is destroyed or its scene unloaded; persistent objects
// and class-wide single instances across scene loads.

#include <gtest/gtest.h>

#include "platform/engine/engine_fixture.h"

namespace bc::test {
namespace {

class RefsTest : public ::testing::Test, public EngineFixture {};

struct Manager : Component {
    static inline Ref<Manager> Instance;
    int generation = 0;
};

TEST_F(RefsTest, EmptyAfterDestroyAtEndOfFrame) {
    GameObject& go = engine.createObject("a");
    auto& c = go.addComponent<Manager>();
    Ref<GameObject> object(go);
    Ref<Component> component(c);
    Ref<Manager> typed(c);

    engine.destroy(go);
    // Destruction is deferred: the object stays whole for the rest of the frame, and the handles
    // empty together once one frame has run, including those to the component the object owned.
    EXPECT_TRUE(object) << "still there until the frame ends";
    driver.frames(1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(typed);
    EXPECT_EQ(typed.get(), nullptr);
}

TEST_F(RefsTest, DelayedDestroyIsGameTime) {
    GameObject& go = engine.createObject("a");
    Ref<GameObject> object(go);
    engine.destroy(go, 1.0f);
    // The delay was set at scale 1, yet it still stops here: two real seconds pass with no game
    // time. After the scale returns, 0.9 s falls short of the 1.0 s delay, and another 0.2 s
    // brings the total to 1.1 s and passes it.
    engine.time().setTimeScale(0);
    driver.advance(2.0);
    EXPECT_TRUE(object);
    engine.time().setTimeScale(1);
    driver.advance(0.9);
    EXPECT_TRUE(object);
    driver.advance(0.2);
    EXPECT_FALSE(object);
}

TEST_F(RefsTest, DestroyingAComponentLeavesTheObject) {
    GameObject& go = engine.createObject("a");
    auto& c = go.addComponent<Manager>();
    Ref<Manager> ref(c);
    engine.destroy(c);
    driver.frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go.getComponent<Manager>(), nullptr);
    // Comparing addresses shows that the very same object is still registered, with only its
    // component gone.
    EXPECT_EQ(engine.find("a"), &go);
}

TEST_F(RefsTest, SceneSwitchEmptiesRefsButKeepsPersistentObjects) {
    // The scene builder fills these through its reference capture, so they hold nothing until the
    // frame after loadScene has run.
    Ref<GameObject> sceneObject, keeper;
    engine.scenes().registerScene("One", [&](Engine& e) {
        sceneObject = Ref<GameObject>(e.createObject("scene-object"));
        GameObject& k = e.createObject("keeper");
        e.dontDestroyOnLoad(k);
        keeper = Ref<GameObject>(k);
    });
    engine.scenes().registerScene("Two", [](Engine& e) { e.createObject("two"); });
    engine.scenes().loadScene("One");
    driver.frames(1);
    ASSERT_TRUE(sceneObject);
    Ref<GameObject> firstSceneObject = sceneObject;

    engine.scenes().loadScene("Two");
    driver.frames(1);
    EXPECT_FALSE(firstSceneObject);
    EXPECT_TRUE(keeper);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Two");
    EXPECT_NE(engine.find("two"), nullptr);
}

// A profile-like manager that keeps the first instance and destroys later copies, and an
// analytics-like one where the newest wins and the older is destroyed.
struct FirstWins : Component {
    static inline Ref<FirstWins> Instance;
    void Awake() override {
        // On a second visit the handle already holds the first instance, so the newcomer destroys
        // its own object. The early return matters: without it the rejected copy would also ask to
        // persist across loads.
        if (!keepFirst(Instance, *this)) {
            engine().destroy(gameObject());
            return;
        }
        engine().dontDestroyOnLoad(gameObject());
    }
};
struct NewestWins : Component {
    static inline Ref<NewestWins> instance;
    void Awake() override {
        // takeOver puts this component in the handle and gives back the previous holder. On the
        // first load there is none, so the branch is skipped. On the second, the older object is
        // destroyed while the new one goes on to persist.
        if (Ref<NewestWins> old = takeOver(instance, *this)) engine().destroy(old->gameObject());
        engine().dontDestroyOnLoad(gameObject());
    }
};

TEST_F(RefsTest, SingleInstancesAcrossLoads) {
    // These handles are static and outlive the test's engine, so they are cleared before a scene
    // can wake components that consult them.
    FirstWins::Instance.reset();
    NewestWins::instance.reset();
    engine.scenes().registerScene("Boot", [](Engine& e) {
        e.createObject("first").addComponent<FirstWins>();
        e.createObject("newest").addComponent<NewestWins>();
    });
    engine.scenes().loadScene("Boot");
    driver.frames(1);
    // Raw pointers serve here for comparing addresses. The newest-wins one dangles after the
    // second load, so the separate weak handle below tells whether its target has gone.
    FirstWins* firstOriginal = FirstWins::Instance.get();
    NewestWins* newestOriginal = NewestWins::instance.get();
    ASSERT_NE(firstOriginal, nullptr);
    ASSERT_NE(newestOriginal, nullptr);
    Ref<NewestWins> oldNewest(newestOriginal);

    engine.scenes().loadScene("Boot");  // a second visit builds fresh copies of both
    driver.frames(1);
    EXPECT_EQ(FirstWins::Instance.get(), firstOriginal) << "the first instance stays";
    // The second visit makes two more objects, four in all for a moment. The new FirstWins and the
    // old NewestWins are destroyed at the end of the frame, which leaves two.
    EXPECT_EQ(engine.findObjectsWithTag("Untagged").size(), 2u) << "one copy of each survives";
    EXPECT_FALSE(oldNewest) << "the older instance was destroyed";
    EXPECT_TRUE(NewestWins::instance);
    // The replacement was built while the older instance was still alive, so the two cannot share
    // an address.
    EXPECT_NE(NewestWins::instance.get(), newestOriginal);
}

}  // namespace
}  // namespace bc::test
