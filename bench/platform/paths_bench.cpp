// Cost of the routes: building a town route's distance table, looking positions up on it,
// finding the nearest point of it, and a frame with a street full of self-driving traffic.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/headless_driver.h"
#include "platform/paths/arc_length_spline.h"
#include "platform/paths/spline_follower.h"
#include "platform/paths/spline_path.h"

namespace bc {
namespace {

// A winding route about 1,500 units long through `count` control points.
std::vector<Vec3> townRoute(int count) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i);
        points.push_back({25 * std::sin(t * 0.7f), 0.5f * std::sin(t * 0.3f), t * 30});
    }
    return points;
}

void BM_BuildTable(benchmark::State& state) {
    const auto points = townRoute(static_cast<int>(state.range(0)));
    ArcLengthSpline curve;
    for (auto _ : state) benchmark::DoNotOptimize(curve.build(points, false));
    state.counters["samples"] = static_cast<double>(curve.sampleCount());
}
BENCHMARK(BM_BuildTable)->Arg(10)->Arg(50)->Arg(200);

void BM_PositionAndTangent(benchmark::State& state) {
    ArcLengthSpline curve;
    curve.build(townRoute(50), false);
    float d = 0;
    const float step = curve.length() / 997;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.positionAt(d));
        benchmark::DoNotOptimize(curve.tangentAt(d));
        d += step;
        if (d > curve.length()) d = 0;
    }
}
BENCHMARK(BM_PositionAndTangent);

void BM_ClosestDistance(benchmark::State& state) {
    ArcLengthSpline curve;
    curve.build(townRoute(50), false);
    float z = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.closestDistance({8, 0, z}));
        z += 13.7f;
        if (z > 1500) z = 0;
    }
}
BENCHMARK(BM_ClosestDistance);

// One 60 fps frame with N traffic followers advancing themselves on their own routes.
void BM_FrameWithTraffic(benchmark::State& state) {
    ManualClock clock;
    Engine engine(clock);
    HeadlessDriver driver(engine, clock);
    const int count = static_cast<int>(state.range(0));
    engine.build([&] {
        std::vector<SplinePath*> routes;
        for (int r = 0; r < 8; ++r) {
            auto& path = engine.createObject("Route").addComponent<SplinePath>();
            path.setPoints(townRoute(50));
            path.transform().setPosition({static_cast<float>(r) * 60, 0, 0});
            routes.push_back(&path);
        }
        for (int i = 0; i < count; ++i) {
            auto& car = engine.createObject("Car").addComponent<SplineFollower>();
            car.isAiScript = true;
            car.loop = true;
            car.followSpeed = 8 + static_cast<float>(i % 7);
            car.startDistance = static_cast<float>(i) * 3;
            car.setPath(Ref<SplinePath>(routes[static_cast<size_t>(i) % routes.size()]));
        }
    });
    driver.frames(2);
    for (auto _ : state) driver.frames(1);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithTraffic)->Arg(50)->Arg(500);

}  // namespace
}  // namespace bc

BENCHMARK_MAIN();
