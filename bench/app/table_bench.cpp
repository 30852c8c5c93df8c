// The engine's speed, measure by measure, each against its baseline in this same binary and
// this same run, so a noisy machine moves both sides together and the ratio stays honest.
// Every measure is repeated; the table shows the minimum and the median of the repeats and the
// ratio of the medians. `scripts/bench` builds the optimised binary and runs this.
//
//   bench_table [--repeats N] [--only NAME]

#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/commands.h"
#include "app/runner/demo.h"
#include "app/runner/session.h"
#include "bare_objects.h"
#include "platform/engine/engine.h"
#include "platform/engine/headless_driver.h"
#include "platform/prefs/preference_store.h"
#include "platform/prefs/sqlite_preference_backend.h"
#include "scenes/content/content.h"
#include "scenes/game_scenes.h"
#include "scratch_folder.h"

namespace bc::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Uses the steady clock, which does not jump when the system time is changed, so an interval
// cannot come out negative.
double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Summary {
    double min = 0;
    double median = 0;
};

// Takes the samples by value because it sorts them. The median is the element at size / 2: the
// fourth smallest of 7 samples, the third of 4, with no averaging of the middle two. An empty list
// gives zeros.
Summary summarise(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    if (samples.empty()) return {};
    return {samples.front(), samples[samples.size() / 2]};
}

// Runs `sample` (which returns one measured value) `repeats` times.
Summary repeat(int repeats, const std::function<double()>& sample) {
    std::vector<double> samples;
    for (int i = 0; i < repeats; ++i) samples.push_back(sample());
    return summarise(samples);
}

std::string formatMicros(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f µs", seconds * 1e6);
    return text;
}

std::string formatMillis(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    return text;
}

// One line of the printed table. The cells are finished text, while met is decided from the
// unrounded numbers: a ratio of 1.504 prints as 1.50× and still misses a goal of 1.5.
struct Row {
    std::string measure;
    std::string now;       // min / median
    std::string baseline;  // what it is compared with, and its min / median
    std::string ratio;
    std::string goal;
    bool met = false;
};

std::string pair(const std::string& min, const std::string& median) {
    return min + " / " + median;
}

// ---- engine frame against a bare virtual loop

struct Trivial : Component {
    float value = 0;
    // This body has to stay the same as BareTrivial's, or the ratio would compare different work.
    void Update() override { value += 1.0f; }
};

constexpr int kComponents = 10000;
constexpr int kFramesPerSample = 200;

// Both sides run the same number of objects and frames, and each sample is divided by
// kFramesPerSample, so the figures are seconds per frame. Medians of 30 µs and 24 µs would give a
// ratio of 1.25, which meets the goal.
Row engineFrame(int repeats) {
    ManualClock clock;
    Engine engine(clock);
    HeadlessDriver driver(engine, clock);
    engine.build([&] {
        for (int i = 0; i < kComponents; ++i)
            engine.createObject("trivial").addComponent<Trivial>();
    });
    // Whatever the engine does only in the first frames after a build is over before sampling
    // starts.
    driver.frames(2, 50);
    auto engineSample = [&] {
        const auto start = Clock::now();
        for (int f = 0; f < kFramesPerSample; ++f) {
            // Game time moves by a fixed 0.02 s per tick however long the tick takes, so each
            // frame simulates the same step.
            clock.advance(0.02);
            engine.tick();
        }
        return secondsSince(start) / kFramesPerSample;
    };

    // The same body behind a virtual call, on objects scattered over the heap.
    std::vector<std::unique_ptr<BareBase>> objects;
    for (int i = 0; i < kComponents; ++i) objects.push_back(makeBareTrivial());
    // Objects allocated in a row tend to lie in order in memory, which would flatter the baseline.
    // The fixed seed keeps the shuffle the same from run to run.
    std::shuffle(objects.begin(), objects.end(), std::mt19937(7));
    auto bareSample = [&] {
        const auto start = Clock::now();
        for (int f = 0; f < kFramesPerSample; ++f) {
            for (auto& o : objects) o->Update();
        }
        return secondsSince(start) / kFramesPerSample;
    };
    // Turn about, so a spell of a busy machine lands on both sides rather than on one.
    std::vector<double> ourSamples, bareSamples;
    for (int i = 0; i < repeats; ++i) {
        ourSamples.push_back(engineSample());
        bareSamples.push_back(bareSample());
    }
    const Summary ours = summarise(ourSamples);
    const Summary bare = summarise(bareSamples);
    const double ratio = ours.median / bare.median;
    char r[32];
    std::snprintf(r, sizeof r, "%.2f×", ratio);
    return {"engine frame, 10,000 components with a trivial Update",
            pair(formatMicros(ours.min), formatMicros(ours.median)),
            "bare virtual loop, 10,000 shuffled heap objects: " +
                pair(formatMicros(bare.min), formatMicros(bare.median)),
            r,
            "≤ 1.5×",
            ratio <= 1.5};
}

// ---- the shipped game through the headless runner

struct Game {
    // Not owned: the content given to the constructor must outlive the Game, so a temporary must
    // not be passed.
    const content::Content* content;
    // Members are destroyed in reverse order, so the session declared last goes before the stream
    // and the folder it was given. Keep this order when adding fields.
    ScratchFolder data;
    std::ostringstream out;
    std::unique_ptr<app::Session> session;

    explicit Game(const content::Content& c) : content(&c) {
        app::SessionOptions options;
        options.dataFolder = data.path();
        session = std::make_unique<app::Session>(options, out);
        session->boot([&](Engine& e) { scenes::registerGameScenes(e, *content); });
        waitFor("TapToStart");
    }
    bool waitFor(const char* name) {
        return session->driver().runUntil([&] { return session->engine().find(name); }, 20.0, 60);
    }
    // Stores the level first and only then loads MainMenu, because the scene has to find the new
    // index when it is built. It leaves the game waiting at TapToStart, with the ride not yet
    // begun.
    void playLevel(int index) {
        session->prefs().setInt("BrindlecourtCurrentLevel", index);
        session->engine().scenes().loadScene("MainMenu");
        // The scene switch comes at the end of a frame. Without these frames the wait below could
        // find the old scene's TapToStart and return at once.
        session->driver().frames(2, 60);
        waitFor("TapToStart");
    }
    bool run(app::CommandKind kind, const char* name = "") {
        app::ScriptCommand c;
        c.kind = kind;
        c.name = name;
        return session->run(c);
    }
};

// The level content with every traffic entry repeated `times` times at its own crossing.
content::Content withMovers(const content::Content& shipped, int levelIndex, int times) {
    content::Content copy = shipped;
    auto& traffic = copy.levels.at(static_cast<size_t>(levelIndex)).traffic;
    // A copy, because inserting a vector's own range into itself is not allowed: growth could
    // invalidate the source iterators.
    const auto original = traffic;
    // Counting starts at 1 since the entries are already there once. With times = 4, a level with
    // 5 entries gets three more sets and ends with 20; with times = 1 nothing is added.
    for (int t = 1; t < times; ++t) traffic.insert(traffic.end(), original.begin(), original.end());
    return copy;
}

// Mean wall time of a riding frame: the finger held from the start until the ride ends.
double ridingFrame(const content::Content& content, int levelIndex) {
    Game game(content);
    game.playLevel(levelIndex);
    game.run(app::CommandKind::Press, "TapToStart");
    game.run(app::CommandKind::Hold);
    HeadlessDriver& driver = game.session->driver();
    Engine& engine = game.session->engine();
    int frames = 0;
    double riding = 0;
    // The frame limit is 7,200, or 120 game seconds at 60 fps, so a ride that reaches neither
    // panel still ends. The panel lookups stay outside the timed part.
    while (frames < 60 * 120 && !engine.find("WinPanel") && !engine.find("GameFailPanel")) {
        const auto start = Clock::now();
        driver.frames(1, 60);
        riding += secondsSince(start);
        ++frames;
    }
    // A ride that is over before its first frame yields 0 instead of a division by zero.
    return frames ? riding / frames : 0;
}

// Rides the same level with the shipped traffic and with four times as much. Only the crowded
// median is held to the goal: 33 µs of the 11.1 ms budget is about 0.3 %. The shipped figure is
// shown in brackets for comparison.
Row riding(const content::Content& shipped, int repeats, int levelIndex) {
    const content::Content crowded = withMovers(shipped, levelIndex, 4);
    const Summary normal = repeat(repeats, [&] { return ridingFrame(shipped, levelIndex); });
    const Summary four = repeat(repeats, [&] { return ridingFrame(crowded, levelIndex); });
    const double budget = 1.0 / 90;
    char r[64];
    std::snprintf(r, sizeof r, "%.2f %% (1×: %.2f %%)", 100 * four.median / budget,
                  100 * normal.median / budget);
    return {"riding frame on level 10 at 4× its movers (1× in brackets)",
            pair(formatMicros(four.min), formatMicros(four.median)) + " (" +
                formatMicros(normal.median) + ")",
            "90 fps budget: 11.1 ms",
            r,
            "≤ 0.3 % (33 µs)",
            four.median <= 33e-6};
}

// Each repeat boots its own Game untimed, then measures how much game time passes per wall second
// over up to eight rides. The waits and restarts between rides count on both sides of that rate.
Row simSpeed(const content::Content& content, int repeats, int levelIndex) {
    double lastGameSeconds = 0;
    const Summary rate = repeat(repeats, [&] {
        Game game(content);
        game.playLevel(levelIndex);
        Engine& engine = game.session->engine();
        std::vector<double> crashes;
        const double gameStart = engine.time().unscaledTime();
        const auto start = Clock::now();
        for (int attempt = 0; attempt < 8; ++attempt) {
            const auto outcome = app::rideOnce(*game.session, crashes, game.out);
            // Only a failed ride is retried; any other outcome ends the sample.
            if (outcome != app::RideOutcome::Failed) break;
            game.session->driver().advance(2.0, 60);
            game.run(app::CommandKind::Press, "Restart");
            game.waitFor("TapToStart");
        }
        const double wall = secondsSince(start);
        lastGameSeconds = engine.time().unscaledTime() - gameStart;
        // For example, 120 game seconds in 0.05 s of wall time give -2400. Sorted ascending, the
        // fastest run comes first and lands in min.
        return -lastGameSeconds / wall;  // negated so the minimum is the best rate
    });
    // Undoes the negation. The times in the row are game seconds divided by a rate, so 120 s at
    // 2,400× shows as 50 ms; they use the game time of the last repeat.
    const double median = -rate.median;
    char r[64];
    std::snprintf(r, sizeof r, "%.0f× real time", median);
    char played[64];
    std::snprintf(played, sizeof played, "%.0f game s", lastGameSeconds);
    return {"headless run winning level 10",
            pair(formatMillis(lastGameSeconds / -rate.min), formatMillis(lastGameSeconds / median)),
            std::string("game time: ") + played,
            r,
            "≥ 2,000×",
            median >= 2000};
}

// Reuses one booted Game for all repeats. The timed part is the load request and the single frame
// that carries out the switch.
double reloadTime(const content::Content& content, int repeats) {
    Game game(content);
    Engine& engine = game.session->engine();
    return repeat(repeats,
                  [&] {
                      const auto start = Clock::now();
                      engine.scenes().loadScene("MainMenu");
                      game.session->driver().frames(1, 60);
                      const double wall = secondsSince(start);
                      // Untimed, so that each reload starts from a menu that has come up and not
                      // from one still being built.
                      game.waitFor("TapToStart");
                      return wall;
                  })
        .median;
}

Row menuReload(const content::Content& shipped, int repeats) {
    // Growth with the traffic: every level's traffic paths doubled.
    content::Content doubled = shipped;
    size_t added = 0;
    for (size_t level = 0; level < doubled.levels.size(); ++level) {
        // Must be read before the level is doubled: doubling adds exactly as many entries as the
        // level has now.
        added += doubled.levels[level].traffic.size();
        doubled = withMovers(doubled, static_cast<int>(level), 2);
    }
    const double base = reloadTime(shipped, repeats);
    const double crowded = reloadTime(doubled, repeats);
    // Spreads the extra reload time over the added entries: 0.5 ms more for 250 of them is 2 µs
    // each. With no traffic at all the growth is reported as 0.
    const double perPath = added ? (crowded - base) / static_cast<double>(added) : 0;
    char growth[64];
    std::snprintf(growth, sizeof growth, "%.1f µs more per traffic path", perPath * 1e6);
    return {"MainMenu reload (all 10 levels), and its growth per traffic path",
            formatMillis(base),
            "—",
            growth,
            "≤ 5 ms",
            base <= 5e-3};
}

// ---- one frame of preference traffic

constexpr int kKeys = 100;
constexpr int kReadsPerFrame = 20;
constexpr int kWritesPerFrame = 5;
constexpr int kPrefsFrames = 300;

std::string keyName(int i) {
    return "Key_" + std::to_string(i);
}

// Times the preference store on a fixed mix of reads and writes per frame, then two alternatives:
// the same writes sent straight to SQLite, and a whole text file rewritten. The ratio uses only
// the SQLite baseline; the file rewrite is printed beside it. A store that fails to open gives a
// row with the error and an unmet goal.
Row preferenceFrame(int repeats) {
    ScratchFolder folder;
    Log log;
    auto opened = SqlitePreferenceBackend::openInFolder(folder.path(), log);
    if (!opened.backend)
        return {"preference frame", "could not open: " + opened.error, "", "", "", false};
    PreferenceStore store(std::move(opened.backend), log);
    // Every key exists and is saved before timing, so the reads find values and the writes update
    // existing entries.
    for (int i = 0; i < kKeys; ++i) store.setInt(keyName(i), i);
    store.save();
    // The names are built up front, so that no string formatting falls inside the timed loops.
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back(keyName(i));
    int frame = 0;
    int64_t sink = 0;
    const Summary ours = repeat(repeats, [&] {
        const auto start = Clock::now();
        for (int f = 0; f < kPrefsFrames; ++f) {
            // The counter runs on across all the repeats and into the baselines, so each write
            // stores a value different from the one its key held the frame before.
            ++frame;
            // The step of 5 over 100 keys makes the 20 reads of a frame hit 20 different keys.
            // Frame 1 reads 7, 12 and so on up to 97, then 2.
            for (int r = 0; r < kReadsPerFrame; ++r)
                sink += store.getInt(keys[static_cast<size_t>((frame * 7 + r * 5) % kKeys)]);
            // Writes the same five keys each frame: 0, 3, 6, 9 and 12.
            for (int w = 0; w < kWritesPerFrame; ++w)
                store.setInt(keys[static_cast<size_t>(w * 3)], frame + w);
            // Part of the timed work, so that the store's handling of the frame's writes is
            // counted along with them.
            store.endOfFrame();
        }
        return secondsSince(start) / kPrefsFrames;
    });

    // The same five writes, each committed on its own, with no reads at all.
    ScratchFolder other;
    const std::string file = (other.path() / "alone.sqlite3").string();
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE IF NOT EXISTS p (key TEXT PRIMARY KEY, value INTEGER)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO p VALUES (?, ?)", -1, &upsert, nullptr);
    // Fills the table with the same keys, so that the timed writes replace rows as they do on the
    // store's side.
    for (int i = 0; i < kKeys; ++i) {
        sqlite3_bind_text(upsert, 1, keys[static_cast<size_t>(i)].c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, i);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
    }
    const Summary alone = repeat(repeats, [&] {
        const auto start = Clock::now();
        for (int f = 0; f < kPrefsFrames; ++f) {
            ++frame;
            // No transaction is open, so SQLite commits each step by itself: five commits a frame.
            // The reset is needed before the statement can be bound again. SQLITE_STATIC means
            // SQLite keeps no copy of the text, so keys must stay alive and unchanged.
            for (int w = 0; w < kWritesPerFrame; ++w) {
                sqlite3_bind_text(upsert, 1, keys[static_cast<size_t>(w * 3)].c_str(), -1,
                                  SQLITE_STATIC);
                sqlite3_bind_int(upsert, 2, frame + w);
                sqlite3_step(upsert);
                sqlite3_reset(upsert);
            }
        }
        return secondsSince(start) / kPrefsFrames;
    });
    // The statement has to go first, because sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_finalize(upsert);
    sqlite3_close(db);

    // A whole 120-key text file written to a new name, flushed to disk and renamed over.
    const auto textFile = other.path() / "prefs.txt";
    const auto temporary = other.path() / "prefs.txt.tmp";
    const Summary rewrite = repeat(repeats, [&] {
        const int saves = 20;
        const auto start = Clock::now();
        for (int s = 0; s < saves; ++s) {
            FILE* out = std::fopen(temporary.c_str(), "w");
            if (!out) return 0.0;
            for (int i = 0; i < 120; ++i) std::fprintf(out, "Key_%d\t%d\n", i, frame + i + s);
            // The order matters: fflush hands the buffered text to the system, fsync pushes it to
            // disk, and only then does the rename replace the old file. A crash midway leaves the
            // old file or the complete new one.
            std::fflush(out);
            ::fsync(::fileno(out));
            std::fclose(out);
            std::rename(temporary.c_str(), textFile.c_str());
        }
        return secondsSince(start) / saves;
    });
    // Makes the sum of the reads matter to the program's output, so the compiler cannot discard
    // them.
    if (sink == 42) std::puts("");
    // How many times the baseline costs what the store costs: 150 µs against 25 µs is 6×, which
    // meets the goal of 5.
    const double cheaper = alone.median / ours.median;
    char r[96];
    std::snprintf(r, sizeof r, "%.1f× cheaper (file rewrite: %s)", cheaper,
                  formatMicros(rewrite.median).c_str());
    return {"preference frame: 20 reads, 5 writes, its commit",
            pair(formatMicros(ours.min), formatMicros(ours.median)),
            "the 5 writes committed one by one (WAL, synchronous NORMAL): " +
                pair(formatMicros(alone.min), formatMicros(alone.median)),
            r,
            "≥ 5× cheaper",
            cheaper >= 5};
}

// Writes a Markdown table to standard output, with a header even when there are no rows.
void print(const std::vector<Row>& rows) {
    std::printf("| measure | now (min / median) | baseline | ratio | goal | met |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        std::printf("| %s | %s | %s | %s | %s | %s |\n", row.measure.c_str(), row.now.c_str(),
                    row.baseline.c_str(), row.ratio.c_str(), row.goal.c_str(),
                    row.met ? "yes" : "no");
    }
}

}  // namespace
}  // namespace bc::bench

// Loads the content once, runs the chosen measures in a fixed order and prints them together at
// the end. A missed goal shows only in the table; the exit code stays 0.
int main(int argc, char** argv) {
    using namespace bc;
    int repeats = 7;
    std::string only;
    // Arguments are taken in pairs, so a last flag without a value is ignored, as is a pair with
    // an unknown flag. A count that is not a number reads as 0 and is raised to 1.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--repeats") == 0) repeats = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
    }
    const auto loaded = content::loadContent(bc::app::defaultContentFolder());
    if (!loaded.ok()) {
        std::fprintf(stderr, "bench_table: the content does not load\n");
        return 1;
    }
    const content::Content& content = *loaded.content;
    // Level indexes start at 0, so this is the one the table calls level 10.
    constexpr int kLargestLevel = 9;
    std::vector<bench::Row> rows;
    // Without --only every measure runs. A name that matches none leaves the table empty.
    auto want = [&](const char* name) { return only.empty() || only == name; };
    if (want("engine")) rows.push_back(bench::engineFrame(repeats));
    if (want("riding")) rows.push_back(bench::riding(content, repeats, kLargestLevel));
    if (want("sim")) rows.push_back(bench::simSpeed(content, repeats, kLargestLevel));
    if (want("prefs")) rows.push_back(bench::preferenceFrame(repeats));
    if (want("menu")) rows.push_back(bench::menuReload(content, repeats));
    bench::print(rows);
    return 0;
}
