// What the presentation layer costs a front end each frame while riding the largest level:
// turning the live scene into its frame description, and mixing a frame's worth of sound.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "app/runner/commands.h"
#include "app/runner/session.h"
#include "app/view/game_host.h"
#include "app/view/presenter.h"
#include "app/view/synth_mixer.h"
#include "data/controller.h"
#include "platform/prefs/memory_preference_backend.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/ui_driver.h"
#include "scenes/content/content.h"

namespace bc {
namespace {

// The game riding its longest route, a few seconds in (past the opening camera shots).
struct RidingGame {
    RidingGame() {
        content::LoadResult loaded = content::loadContent(app::defaultContentFolder());
        if (!loaded.ok()) return;
        content = std::move(*loaded.content);
        host = std::make_unique<GameHost>(clock, content);
        host->engine().log().setMinimumLevel(LogLevel::Error);
        if (!host->boot([](Log&, std::string&) -> std::unique_ptr<PreferenceBackend> {
                return std::make_unique<MemoryPreferenceBackend>();
            }))
            return;
        const auto largest = std::max_element(
            content.levels.begin(), content.levels.end(),
            [](const auto& a, const auto& b) { return a.routeLength < b.routeLength; });
        host->prefs().setInt(Controller::kCurrentLevelKey, largest->index);
        UiDriver ui(host->engine());
        run(5);
        ui.press("TapToStart");
        run(0.1);
        ui.press("Skip");  // the bonus skin's offer, before some levels
        // The level may open with a short scene of its own before the hold area takes a finger.
        for (int second = 0; second < 20 && !ready; ++second) {
            run(1);
            ready = ui.pointerDown(app::kHoldAreaName).ok;
        }
        run(6);
    }
    void frame() {
        clock.advance(1.0 / 60);
        host->tick();
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) frame();
    }

    ManualClock clock;
    content::Content content;
    std::unique_ptr<GameHost> host;
    bool ready = false;
};

void BM_PresentRidingFrame(benchmark::State& state) {
    RidingGame game;
    if (!game.ready) {
        state.SkipWithError("could not start riding");
        return;
    }
    Presenter presenter;
    WorldFrame world;
    DrawList list;
    const WindowFit fit = WindowFit::forWindow(390, 844);
    for (auto _ : state) {
        presenter.present(game.host->engine(), fit, world, list);
        benchmark::DoNotOptimize(world.meshes.data());
        benchmark::DoNotOptimize(list.commands().data());
    }
    state.counters["meshes"] = static_cast<double>(presenter.worldMeshes());
    state.counters["commands"] = static_cast<double>(list.commands().size());
}
BENCHMARK(BM_PresentRidingFrame)->Unit(benchmark::kMicrosecond);

// Describing the world alone, its contact shadows found through the surface grid (1) or by
// every caster trying every surface (0, the baseline).
void BM_DescribeRidingWorld(benchmark::State& state) {
    RidingGame game;
    if (!game.ready) {
        state.SkipWithError("could not start riding");
        return;
    }
    WorldFrameBuilder builder;
    builder.bucketSurfaces = state.range(0) != 0;
    WorldFrame world;
    for (auto _ : state) {
        builder.build(game.host->engine(), world);
        benchmark::DoNotOptimize(world.shadows.data());
    }
    state.counters["meshes"] = static_cast<double>(world.meshes.size());
    state.counters["shadows"] = static_cast<double>(world.shadows.size());
}
BENCHMARK(BM_DescribeRidingWorld)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_MixSixtiethOfASecond(benchmark::State& state) {
    RidingGame game;
    if (!game.ready) {
        state.SkipWithError("could not start riding");
        return;
    }
    SynthMixer& mixer = game.host->mixer();
    // Music plus a handful of effects on top, as at a busy moment.
    for (const char* clip : {"coin", "throw", "click", "win"}) {
        AudioVoice v;
        v.clip = AudioClip::make(clip, 1);
        v.settings.loop = true;
        mixer.start(std::move(v));
    }
    std::vector<float> buffer(static_cast<size_t>(mixer.sampleRate() / 60) * SynthMixer::kChannels);
    for (auto _ : state) {
        mixer.render(buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["voices"] = static_cast<double>(mixer.activeVoices());
}
BENCHMARK(BM_MixSixtiethOfASecond)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bc

BENCHMARK_MAIN();
