// The browser's preference storage under the game's preference store: what a reload reads back,
// what a full or switched-off storage does, and what happens to a document we cannot read.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/web/browser_preference_backend.h"
#include "app/web/preference_document.h"
#include "memory_text_storage.h"
#include "platform/engine/log.h"
#include "platform/prefs/preference_store.h"

namespace bc::web::test {
namespace {

// Runs PreferenceStore over BrowserPreferenceBackend with an in-memory text storage in place of
// the browser's, and checks both what a store gives back and the raw text left under the key. A
// round trip sets values through a store, writes them out with endOfFrame or save, then opens
// another store on the same storage or decodes the stored text. The storage and the log belong to
// the fixture and outlive the stores, so a second open acts as a reload. Failures are staged by
// editing the stored items or by setting refuseWrites or unreachable.
constexpr const char* kKey = "brindlecourt.prefs";
// A fixed stamp makes the name of a set-aside copy predictable, and lets two damaged documents
// compete for the same name.
constexpr const char* kStamp = "20240131-235959";

class BrowserPrefsTest : public ::testing::Test {
protected:
    // Shared with the backend, so a test can still inspect or edit the items after a store is
    // gone.
    std::shared_ptr<MemoryTextStorage> storage = std::make_shared<MemoryTextStorage>();
    Log log;
    // Built from log, so it must stay declared after it: members are initialised in declaration
    // order.
    MemoryLogSink logged{log};

    // A store as the page opens it on load.
    std::unique_ptr<PreferenceStore> openStore() {
        // ASSERT_TRUE needs a function returning void, so a failed open is reported with
        // EXPECT_TRUE and its error text.
        BrowserOpenResult opened = BrowserPreferenceBackend::open(storage, log, kStamp);
        EXPECT_TRUE(opened.backend) << opened.error;
        return std::make_unique<PreferenceStore>(std::move(opened.backend), log);
    }
};

TEST_F(BrowserPrefsTest, EveryValueReadsBackExactlyAfterAReload) {
    // The smallest positive float is lost if the text form rounds it or drops digits.
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* key;
        PreferenceValue value;
    } cases[] = {
        {"Cash", 250},
        {"IntMin", std::numeric_limits<int>::min()},
        {"IntMax", std::numeric_limits<int>::max()},
        {"Music", 0.3f},
        {"NegZero", -0.0f},
        {"Tiny", tiny},
        {"FloatMax", std::numeric_limits<float>::max()},
        {"Inf", inf},
        {"MinusInf", -inf},
        {"Empty", std::string()},
        {"Quoted", std::string("a \"b\" \\ c\nd\te")},
        {"Unicode", std::string("caf\xc3\xa9 \xe2\x82\xac")},
        {"", std::string("an empty key")},
    };
    {
        // The block destroys this store before the next one opens, so the values checked below can
        // only come from the storage.
        auto store = openStore();
        for (const Case& c : cases) {
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    // The type held by the variant picks the setter, so 250 goes in as an int and
                    // 0.3f as a float, and the type has to survive the reload too.
                    if constexpr (std::is_same_v<T, int>)
                        store->setInt(c.key, v);
                    else if constexpr (std::is_same_v<T, float>)
                        store->setFloat(c.key, v);
                    else
                        store->setString(c.key, v);
                },
                c.value);
        }
        store->endOfFrame();
    }
    auto reloaded = openStore();
    const std::vector<PreferenceEntry> entries = reloaded->snapshot();
    // All 13 cases must come back and nothing else; the count catches a stray entry that the
    // lookups below would miss.
    ASSERT_EQ(entries.size(), std::size(cases));
    for (const Case& c : cases) {
        auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const PreferenceEntry& e) { return e.key == c.key; });
        ASSERT_NE(it, entries.end()) << c.key;
        EXPECT_TRUE(samePreferenceValue(it->value, c.value)) << c.key;
    }
    // Infinities, the empty string and the empty key must not be taken for unreadable entries on
    // load.
    EXPECT_FALSE(logged.contains("ignored"));
}

// The four changes, two of them to the same key and one undoing another, reach the storage as one
// write at the end of the frame. The second endOfFrame has nothing pending, so the count stays at
// 1.
TEST_F(BrowserPrefsTest, AFrameIsOneWriteAndAQuietFrameWritesNothing) {
    auto store = openStore();
    store->setInt("Cash", 1);
    store->setInt("Cash", 2);
    store->setString("Name", "x");
    store->deleteKey("Name");
    store->endOfFrame();
    EXPECT_EQ(storage->writes, 1);
    store->endOfFrame();
    EXPECT_EQ(storage->writes, 1);

    // The order within a frame matters: Level is set after deleteAll and must survive it, while
    // the Cash written earlier must go.
    store->deleteAll();
    store->setInt("Level", 3);
    store->endOfFrame();
    auto decoded = decodePreferences(storage->items.at(kKey));
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.entries.size(), 1u);
    EXPECT_EQ(std::get<int>(decoded.entries.at("Level")), 3);
}

TEST_F(BrowserPrefsTest, ARefusedWriteKeepsTheStoredDocumentAndTheChangesPending) {
    auto store = openStore();
    store->setInt("Cash", 100);
    store->endOfFrame();
    const std::string before = storage->items.at(kKey);

    storage->refuseWrites = "QuotaExceededError: the quota has been exceeded";
    store->setInt("Cash", 200);
    store->endOfFrame();
    // save reports the refusal to its caller, while endOfFrame has no result checked here and
    // leaves its trace in the log.
    EXPECT_FALSE(store->save());
    EXPECT_EQ(storage->items.at(kKey), before) << "nothing half-written";
    EXPECT_EQ(store->getInt("Cash"), 200) << "the game carries on with its value";
    EXPECT_TRUE(store->hasUnsavedChanges());
    EXPECT_TRUE(logged.contains("QuotaExceededError"));

    storage->refuseWrites.reset();
    // Cash is not set again, so this succeeds with 200 only if the refused change was still
    // pending.
    EXPECT_TRUE(store->save());
    store.reset();
    EXPECT_EQ(openStore()->getInt("Cash"), 200);
}

// The cases fail at successive stages of reading: JSON syntax, the outer type, the format name, a
// missing version, an unsupported version and the type of entries. A well-formed document of
// version 2 is set aside too, not read as version 1.
TEST_F(BrowserPrefsTest, ADocumentThatCannotBeReadIsKeptAsideAndTheGameStartsEmpty) {
    struct Case {
        const char* text;
        const char* problem;
    } cases[] = {
        {"{\"format\":\"brindlecourt-prefs\",\"version\":1,\"entries\":{", "not a JSON document"},
        {"[1,2]", "not a JSON object"},
        {"{\"Cash\":5}", "not a preference document"},
        {"{\"format\":\"brindlecourt-prefs\",\"entries\":{}}", "no version"},
        {"{\"format\":\"brindlecourt-prefs\",\"version\":2,\"entries\":{}}", "version 2"},
        {"{\"format\":\"brindlecourt-prefs\",\"version\":1,\"entries\":[]}", "no entries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The stamp is the same for each case, so a copy left by the previous one would take the
        // expected name and push this one to a "-2" suffix.
        storage->items.clear();
        logged.clear();
        storage->items[kKey] = c.text;
        BrowserOpenResult opened = BrowserPreferenceBackend::open(storage, log, kStamp);
        ASSERT_TRUE(opened.backend);
        const std::string aside = std::string(kKey) + ".damaged-" + kStamp;
        EXPECT_EQ(opened.keptAsideUnder, aside);
        // The text is moved, not just copied: the key is free again before the store writes
        // anything.
        EXPECT_EQ(storage->items.count(kKey), 0u);
        EXPECT_EQ(storage->items[aside], c.text) << "kept byte for byte";
        EXPECT_EQ(logged.count("kept aside as " + aside), 1);
        EXPECT_TRUE(logged.contains(c.problem));
        PreferenceStore store(std::move(opened.backend), log);
        EXPECT_TRUE(store.snapshot().empty());
    }
}

TEST_F(BrowserPrefsTest, ASecondDamagedDocumentDoesNotOverwriteTheFirstCopy) {
    const std::string aside = std::string(kKey) + ".damaged-" + kStamp;
    storage->items[aside] = "first";
    storage->items[kKey] = "second";
    BrowserOpenResult opened = BrowserPreferenceBackend::open(storage, log, kStamp);
    // The plain name is already taken by "first", so the new copy gets the suffix and both texts
    // remain.
    EXPECT_EQ(opened.keptAsideUnder, aside + "-2");
    EXPECT_EQ(storage->items[aside], "first");
    EXPECT_EQ(storage->items[aside + "-2"], "second");
}

TEST_F(BrowserPrefsTest, ADamagedDocumentThatCannotBeCopiedIsReplacedWithAWarning) {
    storage->items[kKey] = "garbage";
    // Setting a document aside is itself a write, so the refusal hits the copy. Opening must still
    // give a backend, with an empty keptAsideUnder to show that no copy exists.
    storage->refuseWrites = "QuotaExceededError";
    BrowserOpenResult opened = BrowserPreferenceBackend::open(storage, log, kStamp);
    ASSERT_TRUE(opened.backend);
    EXPECT_TRUE(opened.keptAsideUnder.empty());
    EXPECT_TRUE(logged.contains("could not be kept aside (QuotaExceededError)"));
    storage->refuseWrites.reset();
    PreferenceStore store(std::move(opened.backend), log);
    store.setInt("Cash", 5);
    // With no copy made, the first successful save replaces the garbage under the key with a
    // readable document.
    EXPECT_TRUE(store.save());
    EXPECT_TRUE(decodePreferences(storage->items.at(kKey)).ok);
}

TEST_F(BrowserPrefsTest, UnreadableEntriesAreLeftOutAndTheRestIsKept) {
    // Three entries are good and ten are not. The integer limits are missed by one on each side,
    // 1e300 is beyond the range of a float, and a float may be written as the whole number 2, but
    // an int may not be 1.5.
    storage->items[kKey] = R"({"format":"brindlecourt-prefs","version":1,"entries":{
        "Good":{"type":"int","value":7},
        "Half":{"type":"float","value":0.5},
        "HandWritten":{"type":"float","value":2},
        "UnknownType":{"type":"double","value":1},
        "IntAsText":{"type":"int","value":"7"},
        "IntTooBig":{"type":"int","value":2147483648},
        "IntTooSmall":{"type":"int","value":-2147483649},
        "IntFraction":{"type":"int","value":1.5},
        "FloatTooBig":{"type":"float","value":1e300},
        "FloatWord":{"type":"float","value":"nan"},
        "TextAsNumber":{"type":"string","value":3},
        "NoValue":{"type":"int"},
        "NotAnObject":5}})";
    auto store = openStore();
    const auto entries = store->snapshot();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(store->getInt("Good"), 7);
    EXPECT_EQ(store->getFloat("Half"), 0.5f);
    EXPECT_EQ(store->getFloat("HandWritten"), 2.0f);
    // One line carries the total, so a badly damaged document does not flood the log.
    EXPECT_EQ(logged.count("ignored 10 unreadable entries in browser storage"), 1);
}

// Unlike a damaged document, which still yields a backend, unreachable storage yields none, and
// the caller has only the error text to go on.
TEST_F(BrowserPrefsTest, StorageOutOfReachGivesNoBackendAndSaysWhy) {
    storage->unreachable = "SecurityError: access is denied for this document";
    BrowserOpenResult opened = BrowserPreferenceBackend::open(storage, log, kStamp);
    EXPECT_FALSE(opened.backend);
    EXPECT_NE(opened.error.find("SecurityError"), std::string::npos);
}

TEST_F(BrowserPrefsTest, TwoTabsKeepEachOthersKeys) {
    auto first = openStore();
    // Opened before the first tab writes, so this store has never loaded the level key. Its later
    // write must add Cash to what the storage holds by then; writing out only its own view would
    // erase level 4.
    auto second = openStore();
    first->setInt("BrindlecourtCurrentLevel", 4);
    first->endOfFrame();
    second->setInt("Cash", 900);
    second->endOfFrame();
    second->deleteKey("Unrelated");  // nothing stored: no write
    second->endOfFrame();
    auto reloaded = openStore();
    EXPECT_EQ(reloaded->getInt("BrindlecourtCurrentLevel"), 4);
    EXPECT_EQ(reloaded->getInt("Cash"), 900);
}

TEST_F(BrowserPrefsTest, SiteDataClearedWhileRunningIsNotBroughtBack) {
    auto store = openStore();
    store->setInt("Cash", 100);
    store->setInt("Gold", 5);
    store->endOfFrame();
    // Gold was stored earlier and not changed since, so the next write must carry only the pending
    // Cash of 150 and not restore what the user cleared.
    storage->items.clear();
    store->setInt("Cash", 150);
    store->endOfFrame();
    auto decoded = decodePreferences(storage->items.at(kKey));
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.entries.size(), 1u);
    EXPECT_EQ(std::get<int>(decoded.entries.at("Cash")), 150);
}

TEST_F(BrowserPrefsTest, ForeignTextWrittenWhileRunningIsReplacedWithOneWarning) {
    auto store = openStore();
    store->setInt("Cash", 1);
    store->endOfFrame();
    for (int i = 2; i <= 3; ++i) {
        // The foreign text is put back before each of the two writes, so the backend meets it
        // twice but may warn only once. Each write still replaces it, which leaves Cash at 3.
        storage->items[kKey] = "not ours";
        store->setInt("Cash", i);
        store->endOfFrame();
    }
    EXPECT_EQ(logged.count("overwritten with something unreadable"), 1);
    auto decoded = decodePreferences(storage->items.at(kKey));
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(std::get<int>(decoded.entries.at("Cash")), 3);
}

}  // namespace
}  // namespace bc::web::test
