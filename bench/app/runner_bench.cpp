// The headless runner playing the longest level (index 9) from the tap to start to the win
// panel, retrying after crashes the way the demo does. Reports game seconds per wall second and
// the process's peak memory.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/runner/commands.h"
#include "app/runner/demo.h"
#include "app/runner/session.h"
#include "platform/prefs/preference_store.h"
#include "scenes/content/content.h"
#include "scenes/game_scenes.h"

namespace bc::app {
namespace {

// Each iteration boots a fresh session outside the timing, then times one whole attempt at the
// level: ride, and after a crash restart and ride again, up to eight rides.
void BM_LongestLevel(benchmark::State& state) {
    const auto loaded = content::loadContent(defaultContentFolder());
    if (!loaded.ok()) {
        state.SkipWithError("the content does not load");
        return;
    }
    const content::Content& content = *loaded.content;
    double gameSeconds = 0;
    int wins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The process id keeps two benchmark processes apart, and removing the folder first means
        // no saved progress from an earlier iteration is loaded.
        const auto data =
            std::filesystem::temp_directory_path() / ("bc-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        std::ostringstream out;
        SessionOptions options;
        options.dataFolder = data;
        auto session = std::make_unique<Session>(options, out);
        session->boot([&](Engine& e) { scenes::registerGameScenes(e, content); });
        session->driver().runUntil([&] { return session->engine().find("TapToStart"); }, 20.0, 60);
        // The level has to be stored before MainMenu is loaded again, so that the new scene is
        // built with it in place.
        session->prefs().setInt("BrindlecourtCurrentLevel", 9);
        session->engine().scenes().loadScene("MainMenu");
        session->driver().frames(2, 60);  // the switch happens at the end of the frame
        session->driver().runUntil([&] { return session->engine().find("TapToStart"); }, 20.0, 60);
        const double start = session->engine().time().unscaledTime();
        state.ResumeTiming();

        std::vector<double> crashes;
        for (int attempt = 0; attempt < 8; ++attempt) {
            const RideOutcome outcome = rideOnce(*session, crashes, out);
            if (outcome == RideOutcome::Won) {
                ++wins;
                break;
            }
            // Won and Stuck both end the attempts; another outcome falls through to the Restart
            // press below.
            if (outcome == RideOutcome::Stuck) break;
            session->driver().advance(2.0, 60);
            ScriptCommand restart;
            restart.kind = CommandKind::Press;
            restart.name = "Restart";
            session->run(restart);
            session->driver().runUntil([&] { return session->engine().find("TapToStart"); }, 20.0,
                                       60);
        }

        state.PauseTiming();
        gameSeconds += session->engine().time().unscaledTime() - start;
        // The session is destroyed before its data folder is deleted, so it is not still using
        // files that vanish under it.
        session.reset();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["won"] = wins;
    // Linux gives ru_maxrss in KiB, so 204800 becomes 200 MiB. It is the peak of the whole
    // process, untimed setup included.
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
// The fixed count of three iterations makes 3 the highest possible value of the won counter.
BENCHMARK(BM_LongestLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace bc::app

BENCHMARK_MAIN();
