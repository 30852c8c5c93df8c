// One game frame's preference traffic, 20 reads and 5 writes over 100 stored keys, three ways:
// our store (reads from memory, one transaction at the end of the frame), SQLite read and
// written through with a commit per write, and a text file of every key rewritten on each save.
// The same WAL / synchronous=NORMAL settings for both SQLite cases, so the difference is the
// commit pattern; the text file is written to a temporary name and renamed, the least it takes
// not to lose the file to a crash mid-write.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/engine/log.h"
#include "platform/prefs/preference_store.h"
#include "platform/prefs/sqlite_preference_backend.h"
#include "scratch_folder.h"

namespace bc {
namespace {

constexpr int kKeys = 100;
constexpr int kReadsPerFrame = 20;
constexpr int kWritesPerFrame = 5;

using bench::ScratchFolder;

std::string keyName(int i) {
    return "Key_" + std::to_string(i);
}

// Keys cycle through the three types: int, float, string.
void fillStore(PreferenceStore& store) {
    for (int i = 0; i < kKeys; ++i) {
        if (i % 3 == 0) store.setInt(keyName(i), i);
        if (i % 3 == 1) store.setFloat(keyName(i), i * 0.5f);
        if (i % 3 == 2) store.setString(keyName(i), "value " + std::to_string(i));
    }
}

void BM_StoreCommitAtEndOfFrame(benchmark::State& state) {
    ScratchFolder folder;
    Log log;
    auto opened = SqlitePreferenceBackend::openInFolder(folder.path(), log);
    if (!opened.backend) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    PreferenceStore store(std::move(opened.backend), log);
    fillStore(store);
    store.save();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        int64_t sum = 0;
        for (int r = 0; r < kReadsPerFrame; ++r) {
            const int i = (frame * 7 + r * 5) % kKeys;
            const std::string key = keyName(i);
            if (i % 3 == 0) sum += store.getInt(key);
            if (i % 3 == 1) sum += static_cast<int64_t>(store.getFloat(key));
            if (i % 3 == 2) sum += static_cast<int64_t>(store.getString(key).size());
        }
        for (int w = 0; w < kWritesPerFrame; ++w) store.setInt(keyName(w * 3), frame + w);
        store.endOfFrame();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreCommitAtEndOfFrame)->Unit(benchmark::kMicrosecond);

// Every read a SELECT, every write its own transaction.
void BM_SqliteCommitPerWrite(benchmark::State& state) {
    ScratchFolder folder;
    Log log;
    {
        auto opened = SqlitePreferenceBackend::openInFolder(folder.path(), log);
        PreferenceStore store(std::move(opened.backend), log);
        fillStore(store);
    }
    sqlite3* db = nullptr;
    const std::string file = (folder.path() / kPreferenceFileName).string();
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "SELECT type, value FROM preferences WHERE key = ?", -1, &select,
                       nullptr);
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO preferences VALUES (?, 'int', ?)", -1, &upsert,
                       nullptr);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        int64_t sum = 0;
        for (int r = 0; r < kReadsPerFrame; ++r) {
            const std::string key = keyName((frame * 7 + r * 5) % kKeys);
            sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (sqlite3_step(select) == SQLITE_ROW) sum += sqlite3_column_bytes(select, 1);
            sqlite3_reset(select);
        }
        for (int w = 0; w < kWritesPerFrame; ++w) {
            const std::string key = keyName(w * 3);
            sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, frame + w);
            sqlite3_step(upsert);
            sqlite3_reset(upsert);
        }
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_finalize(select);
    sqlite3_finalize(upsert);
    sqlite3_close_v2(db);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteCommitPerWrite)->Unit(benchmark::kMicrosecond);

// Reads from memory; each save writes all keys as text lines to a new file and renames it over
// the old one. Argument: saves per frame (1 = at the end of the frame, 5 = after every write).
void BM_RewriteKeyFile(benchmark::State& state) {
    ScratchFolder folder;
    const auto file = folder.path() / "prefs.txt";
    const auto temporary = folder.path() / "prefs.txt.tmp";
    std::map<std::string, std::string, std::less<>> values;
    for (int i = 0; i < kKeys; ++i) {
        values[keyName(i)] = i % 3 == 2 ? "value " + std::to_string(i) : std::to_string(i);
    }
    auto save = [&] {
        {
            std::ofstream out(temporary, std::ios::trunc);
            for (const auto& [key, value] : values) out << key << '\t' << value << '\n';
        }
        std::rename(temporary.c_str(), file.c_str());
    };
    save();
    const int savesPerFrame = static_cast<int>(state.range(0));
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        int64_t sum = 0;
        for (int r = 0; r < kReadsPerFrame; ++r) {
            auto it = values.find(keyName((frame * 7 + r * 5) % kKeys));
            if (it != values.end()) sum += static_cast<int64_t>(it->second.size());
        }
        for (int w = 0; w < kWritesPerFrame; ++w) {
            values[keyName(w * 3)] = std::to_string(frame + w);
            if (savesPerFrame > 1) save();
        }
        if (savesPerFrame <= 1) save();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RewriteKeyFile)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bc

BENCHMARK_MAIN();
