// The store's semantics and commit points, over the in-memory backend so every commit can be
// counted and failed on purpose.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/engine_fixture.h"
#include "platform/prefs/memory_preference_backend.h"
#include "platform/prefs/preference_store.h"

namespace bc::test {
namespace {

struct StoreFixture : EngineFixture {
    // Declared before the store's backend that shares it, and kept by the fixture, so tests can
    // read commits, or open a second store, over the same storage.
    std::shared_ptr<MemoryPreferenceStorage> disk = std::make_shared<MemoryPreferenceStorage>();
    // Attached before the store is built, so lines logged during its construction are caught too.
    MemoryLogSink logged{engine.log()};
    PreferenceStore& store = engine.addService<PreferenceStore>(
        std::make_unique<MemoryPreferenceBackend>(disk), engine.log());

    // Looks at committed storage only; a change still pending in the store does not count.
    bool onDisk(const std::string& key) const { return disk->committed.count(key) > 0; }
};

TEST(PreferenceStoreTest, EachKeyHoldsOneValueOfOneType) {
    StoreFixture f;
    PreferenceStore& s = f.store;
    EXPECT_EQ(s.getInt("missing"), 0);
    EXPECT_EQ(s.getFloat("missing"), 0.0f);
    EXPECT_EQ(s.getString("missing"), "");
    EXPECT_EQ(s.getInt("missing", 100), 100);
    EXPECT_EQ(s.getFloat("missing", 0.3f), 0.3f);
    EXPECT_EQ(s.getString("missing", "fallback"), "fallback");
    EXPECT_FALSE(s.hasKey("missing"));

    s.setInt("Cash", 250);
    s.setFloat("Music", 0.75f);
    s.setString("RewardedAdPlacement", "Revive");
    // The fallback differs from the stored value, so a lookup that missed would show.
    EXPECT_EQ(s.getInt("Cash", 100), 250);
    EXPECT_EQ(s.getFloat("Music", 0.3f), 0.75f);
    EXPECT_EQ(s.getString("RewardedAdPlacement"), "Revive");

    // Read as another type: the default, never a conversion.
    EXPECT_EQ(s.getFloat("Cash", -1.0f), -1.0f);
    // The checks below use fallbacks that no conversion of the stored value would give, such as -1
    // for 0.75.
    EXPECT_EQ(s.getString("Cash", "d"), "d");
    EXPECT_EQ(s.getInt("Music", -1), -1);
    EXPECT_EQ(s.getInt("RewardedAdPlacement", -1), -1);

    // Set as another type: value and type are replaced.
    s.setString("Cash", "lots");
    // The old int is gone and not kept beside the string: one key has one slot, whatever the type.
    EXPECT_EQ(s.getInt("Cash", -1), -1);
    EXPECT_EQ(s.getString("Cash"), "lots");
    s.setFloat("Cash", 2.5f);
    EXPECT_EQ(s.getString("Cash", "none"), "none");
    EXPECT_EQ(s.getFloat("Cash"), 2.5f);

    s.deleteKey("Cash");
    EXPECT_FALSE(s.hasKey("Cash"));
    EXPECT_EQ(s.getFloat("Cash", 9.0f), 9.0f);
    s.deleteKey("never-there");  // harmless
    EXPECT_TRUE(s.hasKey("Music"));

    s.deleteAll();
    EXPECT_FALSE(s.hasKey("Music"));
    EXPECT_FALSE(s.hasKey("RewardedAdPlacement"));
    EXPECT_TRUE(s.snapshot().empty());
}

// Keys are set as b, c, a and must come back as a, b, c. The deleted b2 would sort between b and
// c, so a leftover would show up there.
TEST(PreferenceStoreTest, SnapshotListsEveryKeyWithTypeAndValueInKeyOrder) {
    StoreFixture f;
    f.store.setString("b", "text");
    f.store.setInt("c", -7);
    f.store.setFloat("a", 0.1f);
    f.store.setInt("b2", 1);
    f.store.deleteKey("b2");
    auto entries = f.store.snapshot();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(entries[0].type, PreferenceType::Float);
    EXPECT_EQ(preferenceValueText(entries[0].value), "0.1");
    EXPECT_EQ(entries[1].key, "b");
    EXPECT_EQ(entries[1].type, PreferenceType::String);
    EXPECT_EQ(preferenceValueText(entries[1].value), "text");
    EXPECT_EQ(entries[2].key, "c");
    EXPECT_EQ(entries[2].type, PreferenceType::Int);
    EXPECT_EQ(preferenceValueText(entries[2].value), "-7");
    EXPECT_STREQ(preferenceTypeName(entries[2].type), "int");

    // A dump shows floats in the fewest digits that still read back as the same value.
    const std::pair<float, const char*> floats[] = {
        {0.3f, "0.3"},          {1.0f / 3, "0.33333334"}, {16777216.0f, "16777216"},
        {-2.5e-7f, "-2.5e-07"}, {1e38f, "1e+38"},         {-0.0f, "-0"},
    };
    // 0.3f needs one digit, 1.0f / 3 needs eight to read back as the same float, and negative zero
    // keeps its sign.
    for (auto [value, text] : floats) EXPECT_EQ(preferenceValueText(value), text);
}

// Writes in Update and looks at the backend in LateUpdate of the same frame.
struct FrameWriter : Component {
    std::shared_ptr<MemoryPreferenceStorage> disk;
    int writesPerFrame = 5;
    int frame = 0;
    std::vector<bool> committedByLateUpdate;
    void Update() override {
        ++frame;
        auto* store = engine().service<PreferenceStore>();
        // Writes the frame number, so each key changes in each frame and the stored value tells
        // which frame was committed last.
        for (int i = 0; i < writesPerFrame; ++i) store->setInt("k" + std::to_string(i), frame);
    }
    // Only the first frame is telling: once k0 has been committed, it is found in later frames
    // too.
    void LateUpdate() override { committedByLateUpdate.push_back(disk->committed.count("k0") > 0); }
};

TEST(PreferenceStoreTest, WritesOfAFrameReachStorageTogetherAtItsEnd) {
    StoreFixture f;
    FrameWriter* writer = nullptr;
    // The component is made inside build(), so its pointer and the shared storage are handed over
    // there, before the first frame runs.
    f.engine.build([&] {
        writer = &f.engine.createObject("writer").addComponent<FrameWriter>();
        writer->disk = f.disk;
    });
    f.driver.frames(1);
    // At LateUpdate nothing had been committed, although Update had already written, so the commit
    // comes later in the frame.
    EXPECT_EQ(writer->committedByLateUpdate, std::vector<bool>{false});
    EXPECT_EQ(f.disk->commits, 1);  // five writes, one transaction
    EXPECT_EQ(f.disk->committed.size(), 5u);
    EXPECT_FALSE(f.store.hasUnsavedChanges());

    f.driver.frames(2);
    // One commit per writing frame: 1 from before plus 2. The frame counter stands at 3, and so
    // does k4, the last of the five keys.
    EXPECT_EQ(f.disk->commits, 3);
    EXPECT_EQ(std::get<int>(f.disk->committed.at("k4")), 3);

    // Frames that change nothing (no writes, or the values already stored) commit nothing.
    writer->setEnabled(false);
    f.driver.frames(3);
    // 3 is what frame 3 stored in k0, so this write changes nothing and must not cause a commit.
    f.store.setInt("k0", 3);
    f.driver.frames(1);
    EXPECT_EQ(f.disk->commits, 3);
    EXPECT_EQ(f.disk->durableRequests, 0);  // a frame's commit is not a flush to storage
}

// These three moments must not wait for the end of the frame, and unlike a frame's commit they
// also ask for a durable flush. No frame is run here, so the trigger alone has to do the work.
TEST(PreferenceStoreTest, PauseQuitAndSaveCommitAndFlushAtOnce) {
    struct Case {
        const char* name;
        std::function<void(StoreFixture&)> trigger;
    };
    const Case cases[] = {
        {"pause", [](StoreFixture& f) { f.engine.setApplicationPaused(true); }},
        {"quit", [](StoreFixture& f) { f.store.applicationQuit(); }},
        {"save", [](StoreFixture& f) { EXPECT_TRUE(f.store.save()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        f.store.setInt("Cash", 5);
        // Set and deleted before any commit, so only the final state, no such key, may reach
        // storage.
        f.store.deleteKey("Cash");
        f.store.setString("Level", "3");
        c.trigger(f);
        EXPECT_TRUE(f.onDisk("Level"));
        EXPECT_FALSE(f.onDisk("Cash"));
        // Checked while the fixture still lives, so a commit made by the store's destructor cannot
        // be counted here.
        EXPECT_EQ(f.disk->commits, 1);
        EXPECT_EQ(f.disk->durableRequests, 1);
    }

    StoreFixture resumed;
    resumed.engine.setApplicationPaused(true);
    // Written after the commit made by the pause, so only a commit on resuming could bring it to
    // storage at this point.
    resumed.store.setInt("x", 1);
    resumed.engine.setApplicationPaused(false);  // coming back commits nothing by itself
    EXPECT_FALSE(resumed.onDisk("x"));
}

TEST(PreferenceStoreTest, DestructionCommitsWhatIsPending) {
    auto disk = std::make_shared<MemoryPreferenceStorage>();
    Log log;
    {
        PreferenceStore store(std::make_unique<MemoryPreferenceBackend>(disk), log);
        store.setInt("BrindlecourtCurrentLevel", 4);
    }
    // Opened over the same storage after the first store is gone, so the value can only come from
    // the destructor's commit.
    PreferenceStore reopened(std::make_unique<MemoryPreferenceBackend>(disk), log);
    EXPECT_EQ(reopened.getInt("BrindlecourtCurrentLevel"), 4);
}

TEST(PreferenceStoreTest, RefusedCommitKeepsChangesAndRetriesAtTheNextCommitPoint) {
    StoreFixture f;
    f.store.setInt("kept", 1);
    // Puts "kept" into storage first, so the refused delete below has something to remove.
    f.driver.frames(1);

    // While this is set, the backend refuses commits and gives the text as the reason; reset()
    // lets them through again.
    f.disk->failure = "disk full";
    f.store.setInt("Cash", 900);
    f.store.deleteKey("kept");
    f.driver.frames(3);
    // One attempt per frame, with no repeat inside a frame. The save() below fails as well, which
    // makes four refusals behind the single log line.
    EXPECT_EQ(f.disk->failedCommits, 3);
    EXPECT_FALSE(f.store.save());  // never reported as saved
    EXPECT_TRUE(f.store.hasUnsavedChanges());
    EXPECT_EQ(f.store.getInt("Cash"), 900);  // memory still has everything
    EXPECT_FALSE(f.store.hasKey("kept"));
    EXPECT_FALSE(f.onDisk("Cash"));
    EXPECT_TRUE(f.onDisk("kept"));
    // One line for the whole episode, not one per frame.
    EXPECT_EQ(f.logged.count("preferences: could not save"), 1);
    EXPECT_TRUE(f.logged.contains("disk full"));

    f.store.setInt("Cash", 950);  // later writes join the pending batch
    f.disk->failure.reset();
    f.driver.frames(1);
    EXPECT_FALSE(f.store.hasUnsavedChanges());
    // 950 has replaced the refused 900 under the same key. The pending delete of "kept" goes
    // through in the same commit.
    EXPECT_EQ(std::get<int>(f.disk->committed.at("Cash")), 950);
    EXPECT_FALSE(f.onDisk("kept"));
    EXPECT_EQ(f.logged.count("preferences: saved again"), 1);
}

// The order matters on the retry: if the deleteAll were dropped, three keys would remain, and if
// it ran after the write, none would. Only old keys first, then "new", leaves one.
TEST(PreferenceStoreTest, RefusedDeleteAllIsRetriedBeforeLaterWrites) {
    StoreFixture f;
    f.store.setInt("old1", 1);
    f.store.setInt("old2", 2);
    f.driver.frames(1);
    f.disk->failure = "read-only file system";
    f.store.deleteAll();
    f.store.setInt("new", 3);
    f.driver.frames(1);
    // A refused commit leaves storage as it was, with both old keys and without "new".
    EXPECT_EQ(f.disk->committed.size(), 2u);
    f.disk->failure.reset();
    EXPECT_TRUE(f.store.save());
    ASSERT_EQ(f.disk->committed.size(), 1u);
    EXPECT_EQ(std::get<int>(f.disk->committed.at("new")), 3);
}

TEST(PreferenceStoreTest, ChangesThatCannotBeSavedAtShutdownAreReportedLost) {
    auto disk = std::make_shared<MemoryPreferenceStorage>();
    Log log;
    MemoryLogSink logged(log);
    {
        PreferenceStore store(std::make_unique<MemoryPreferenceBackend>(disk), log);
        // Set before the first change, so the destructor's commit is the last chance and fails.
        // The log line then counts the changes, here two.
        disk->failure = "disk full";
        store.setInt("a", 1);
        store.setInt("b", 2);
    }
    EXPECT_EQ(logged.count("2 unsaved change(s) lost at shutdown"), 1);
    EXPECT_TRUE(disk->committed.empty());
}

TEST(PreferenceStoreTest, FloatsRoundTripBitForBitAndNaNIsRefused) {
    StoreFixture f;
    const float values[] = {0.3f, -0.0f, std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity()};
    for (float v : values) {
        f.store.setFloat("Music", v);
        EXPECT_TRUE(f.store.save());
        // A second store reads the value from storage and not from the first store's memory.
        PreferenceStore reopened(std::make_unique<MemoryPreferenceBackend>(f.disk), f.engine.log());
        // -0.0f equals 0.0f, so comparing values alone would miss a lost sign. The fallback 1
        // differs from each value in the list, so a missing key fails as well.
        EXPECT_EQ(std::signbit(reopened.getFloat("Music", 1)), std::signbit(v));
        EXPECT_EQ(reopened.getFloat("Music", 1), v);
    }
    // -0 after 0 is a change; storing the same bits again is not.
    f.store.setFloat("Volume", 0.0f);
    f.driver.frames(1);
    const int commits = f.disk->commits;
    f.store.setFloat("Volume", -0.0f);
    f.driver.frames(1);
    // The extra commit shows that values are compared by their bits: with == the change from 0 to
    // -0 would look like none.
    EXPECT_EQ(f.disk->commits, commits + 1);

    f.store.setFloat("Music", 0.5f);
    f.store.setFloat("Music", std::nanf(""));
    // The refused write leaves the earlier value in place; it does not clear the key.
    EXPECT_EQ(f.store.getFloat("Music"), 0.5f);
    EXPECT_EQ(f.logged.count("refused NaN for \"Music\""), 1);
}

TEST(PreferenceStoreTest, WithoutABackendValuesLastForTheRunAndTheLogSaysSo) {
    Log log;
    MemoryLogSink logged(log);
    PreferenceStore store(nullptr, log);
    store.setInt("a", 1);
    // With no backend there is no commit that could be refused, so save() reports success; the log
    // line alone tells that nothing outlasts the run.
    EXPECT_TRUE(store.save());
    EXPECT_EQ(store.getInt("a"), 1);
    EXPECT_EQ(logged.count("for this run only"), 1);
}

}  // namespace
}  // namespace bc::test
