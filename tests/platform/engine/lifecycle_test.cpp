// The lifecycle contract: when Awake, OnEnable, Start, Update and the rest run, including for
// objects created inactive and children of inactive parents.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/engine_fixture.h"
#include "platform/engine/layers.h"

namespace bc::test {
namespace {

using ::testing::ElementsAre;

// The journal outlives the engine, which still reports OnDestroy when it shuts down.
struct WithJournal {
    Journal journal;
};

// The base order matters: C++ destroys bases in reverse, so listing WithJournal before
// EngineFixture means the engine goes first, while the recorders' journal pointers are still
// valid.
class LifecycleTest : public ::testing::Test, public WithJournal, public EngineFixture {
protected:
    // The id becomes the prefix of each entry, so "a" yields "a.Awake". On an active object
    // outside engine.build, the first entries are already in the journal when this returns.
    Recorder& addRecorder(GameObject& go, std::string id) {
        return go.addComponent<Recorder>(&journal, std::move(id));
    }
};

TEST_F(LifecycleTest, BuiltObjectWakesOnceItsFieldsAreSet) {
    struct Reads : Component {
        int speed = 0;
        // Starts at -1 to tell the failures apart: -1 means Awake never ran, 0 that it ran before
        // speed was set.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = speed; }
    };
    Reads* reads = nullptr;
    engine.build([&] {
        reads = &engine.createObject("a").addComponent<Reads>();
        reads->speed = 7;
    });
    EXPECT_EQ(reads->seenInAwake, 7);
}

TEST_F(LifecycleTest, FullOrderOfOneComponent) {
    GameObject* go = nullptr;
    engine.build([&] {
        go = &engine.createObject("a");
        addRecorder(*go, "a");
    });
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
    journal.clear();

    // No FixedUpdate is expected in this first frame; it appears in the second, ahead of Update,
    // once Start has run.
    driver.frames(1, 50);  // exactly one fixed step
    EXPECT_THAT(journal, ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
    journal.clear();
    driver.frames(1, 50);
    EXPECT_THAT(journal, ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate"));
    journal.clear();

    // Both switches report inside the call, with no frame between them, and turning the object
    // back on does not repeat Awake.
    go->setActive(false);
    go->setActive(true);
    EXPECT_THAT(journal, ElementsAre("a.OnDisable", "a.OnEnable"));
    journal.clear();

    engine.destroy(*go);
    EXPECT_TRUE(journal.empty()) << "destroying waits for the end of the frame";
    driver.frames(1, 50);
    // The "On" filter drops the Update entries of this last frame, so the test does not pin down
    // whether a doomed object still updates.
    EXPECT_THAT(only(journal, "On"), ElementsAre("a.OnDisable", "a.OnDestroy"));
}

TEST_F(LifecycleTest, InactiveObjectsAndChildrenOfInactiveParentsWakeWhenActivated) {
    GameObject *parent = nullptr, *child = nullptr, *loner = nullptr;
    engine.build([&] {
        parent = &engine.createObject("parent");
        child = &engine.createObject("child", &parent->transform());
        loner = &engine.createObject("loner");
        addRecorder(*parent, "p");
        addRecorder(*child, "c");
        addRecorder(*loner, "l");
        // Switching off inside the build comes before anything wakes, which is why not even Awake
        // is journalled.
        parent->setActive(false);
        loner->setActive(false);
    });
    EXPECT_TRUE(journal.empty());
    // The child keeps its own active flag; only the parent's state makes it inactive in the
    // hierarchy.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    driver.frames(3);
    EXPECT_TRUE(journal.empty()) << "inactive objects neither start nor update";

    parent->setActive(true);
    // The parent finishes both Awake and OnEnable before the child begins, rather than all Awakes
    // coming first.
    EXPECT_THAT(journal, ElementsAre("p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"));
    journal.clear();

    // Awake happens once: a second activation only enables.
    parent->setActive(false);
    parent->setActive(true);
    EXPECT_THAT(journal, ElementsAre("p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable"));

    // An object destroyed before it was ever active never gets OnDestroy.
    journal.clear();
    engine.destroy(*loner);
    driver.frames(1);
    // The filter is needed because the parent and child are active again and write their own
    // entries during this frame.
    EXPECT_TRUE(only(journal, "l.").empty());
}

TEST_F(LifecycleTest, DisabledComponentWakesButDoesNotEnableOrUpdate) {
    engine.build([&] {
        auto& r = addRecorder(engine.createObject("a"), "a");
        // Disabled before the build ends, so OnEnable is never due; two frames then show that
        // Start and Update are held back too.
        r.setEnabled(false);
    });
    driver.frames(2);
    EXPECT_THAT(journal, ElementsAre("a.Awake"));
}

// With no engine.build around it, nothing is deferred: Awake and OnEnable run within addComponent,
// before any frame.
TEST_F(LifecycleTest, ComponentAddedToLiveObjectWakesAtOnce) {
    GameObject& go = engine.createObject("live");
    addRecorder(go, "x");
    EXPECT_THAT(journal, ElementsAre("x.Awake", "x.OnEnable"));
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
    GameObject *off = nullptr, *mover = nullptr;
    engine.build([&] {
        off = &engine.createObject("off");
        off->setActive(false);
        mover = &engine.createObject("mover");
        addRecorder(*mover, "m");
    });
    // Drops the Awake and OnEnable that the mover, still a root object, wrote when the build
    // ended.
    journal.clear();
    mover->transform().setParent(&off->transform());
    EXPECT_THAT(journal, ElementsAre("m.OnDisable"));
    // A refused parent is reported by a false return, here for an object placed under itself.
    EXPECT_FALSE(mover->transform().setParent(&mover->transform())) << "no cycles";
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        Journal* journal = nullptr;
        bool spawned = false;
        // The late object is made in the middle of the first frame's updates, so its own first
        // Update is expected only in the second frame.
        void Update() override {
            if (spawned) return;
            spawned = true;
            engine().createObject("late").addComponent<Recorder>(journal, "late");
        }
    };
    engine.createObject("s").addComponent<Spawner>().journal = &journal;
    driver.frames(1);
    EXPECT_THAT(only(journal, "late.Update"), ElementsAre());
    driver.frames(1);
    EXPECT_THAT(only(journal, "late.Update"), ElementsAre("late.Update"));
}

TEST_F(LifecycleTest, FindByTagAndComponentSearches) {
    struct Marker : Component {};
    GameObject *root = nullptr, *mid = nullptr, *leaf = nullptr;
    engine.build([&] {
        root = &engine.createObject("root");
        mid = &engine.createObject("mid", &root->transform());
        leaf = &engine.createObject("leaf", &mid->transform());
        mid->setTag("Traffic");
        leaf->addComponent<Marker>();
    });
    EXPECT_EQ(engine.findWithTag("Traffic"), mid);
    // The search goes below direct children: the marker sits two levels under root.
    EXPECT_EQ(root->getComponentInChildren<Marker>(), leaf->getComponent<Marker>());
    // The upward search begins at the object itself, so leaf finds its own marker.
    EXPECT_EQ(leaf->getComponentInParent<Marker>(), leaf->getComponent<Marker>());
    // The path is relative to the transform asked and leaves out its own name.
    EXPECT_EQ(root->transform().find("mid/leaf"), &leaf->transform());
    EXPECT_EQ(root->transform().find("mid/none"), nullptr);

    // Only mid is switched off, yet leaf disappears from the default searches as well; passing
    // true brings inactive objects back in.
    mid->setActive(false);
    EXPECT_EQ(engine.findWithTag("Traffic"), nullptr) << "find sees active objects only";
    EXPECT_EQ(root->getComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(root->getComponentInChildren<Marker>(true), nullptr);
    EXPECT_TRUE(engine.findObjectsOfType<Marker>().empty());
    EXPECT_EQ(engine.findObjectsOfType<Marker>(true).size(), 1u);
}

TEST_F(LifecycleTest, LayersByNameAndNumber) {
    EXPECT_EQ(layerFromName("PlayerBullet"), 8);
    EXPECT_EQ(layerName(8), "PlayerBullet");
    EXPECT_EQ(layerFromName("NoSuchLayer"), -1);
    EXPECT_EQ(layerName(99), "");
    // The sink has to be attached before setLayer so that it catches the message.
    MemoryLogSink sink(engine.log());
    GameObject& go = engine.createObject("a");
    // An out-of-range layer is refused, not clamped: the object stays on layer 0 and one line is
    // logged.
    go.setLayer(40);
    EXPECT_EQ(go.layer(), 0);
    EXPECT_EQ(sink.count("out of range"), 1);
}

}  // namespace
}  // namespace bc::test
