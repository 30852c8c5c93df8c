// Frame cost of the engine core: many components, and the unit costs of invokes, routine
// resumes and tween steps.

#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/engine/headless_driver.h"

namespace bc {
namespace {

struct Busy : Component {
    float value = 0;
    void Update() override { value += engine().time().deltaTime(); }
    void FixedUpdate() override { value *= 0.999f; }
};

// One frame at 50 fps (exactly one fixed step) with N active components.
void BM_FrameWithComponents(benchmark::State& state) {
    ManualClock clock;
    Engine engine(clock);
    HeadlessDriver driver(engine, clock);
    const int count = static_cast<int>(state.range(0));
    engine.build([&] {
        for (int i = 0; i < count; ++i) engine.createObject("busy").addComponent<Busy>();
    });
    driver.frames(2, 50);
    for (auto _ : state) driver.frames(1, 50);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

struct Host : Component {};

// Scheduling one named invoke and running it.
void BM_NamedInvoke(benchmark::State& state) {
    ManualClock clock;
    Engine engine(clock);
    auto& host = engine.createObject("host").addComponent<Host>();
    int fired = 0;
    const int batch = 1000;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i) host.invoke("Tick", 0, [&] { ++fired; });
        clock.advance(0.02);
        engine.tick();
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_NamedInvoke)->Unit(benchmark::kMicrosecond);

Routine forever(int& n) {
    while (true) {
        ++n;
        co_await NextFrame{};
    }
}

// 1,000 routines resumed every frame: the per-resume cost is the time per item.
void BM_RoutineResume(benchmark::State& state) {
    ManualClock clock;
    Engine engine(clock);
    auto& host = engine.createObject("host").addComponent<Host>();
    int n = 0;
    const int count = 1000;
    for (int i = 0; i < count; ++i) host.startCoroutine(forever(n));
    for (auto _ : state) {
        clock.advance(0.02);
        engine.tick();
    }
    benchmark::DoNotOptimize(n);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

// 1,000 endless position tweens stepped every frame: the per-step cost is the time per item.
void BM_TweenStep(benchmark::State& state) {
    ManualClock clock;
    Engine engine(clock);
    const int count = 1000;
    for (int i = 0; i < count; ++i) {
        Transform& t = engine.createObject("t").transform();
        engine.tweens().moveBy(t, {0, 1, 0}, 1.0f).setLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        clock.advance(0.02);
        engine.tick();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bc

BENCHMARK_MAIN();
