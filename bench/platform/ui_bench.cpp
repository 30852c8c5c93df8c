/*
 * Measures screen picking, layout and a tapped frame on a synthetic button screen, without a
 * window. Each benchmark builds its own World before its timing loop, so building the scene is not
 * timed, then repeats one call on it. Where the benchmark takes an argument, that is the number of
 * panels, at 50 buttons each, so the runs show how cost grows with the object count.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/engine/headless_driver.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_description.h"
#include "platform/ui/screen_rect.h"
#include "platform/ui/text.h"

using namespace bc;

// Members are initialised in the order written, and each later one uses those above it: the driver
// needs engine and clock, and the event system needs the input service. The build makes 1 + panels
// * (1 + 2 * perPanel) objects, so World(10, 50) makes 1011.
struct World {
    ManualClock clock;
    Engine engine{clock};
    HeadlessDriver driver{engine, clock};
    Input& input = engine.addService<Input>(engine.log());
    EventSystem& events = engine.addService<EventSystem>(input, engine.log());
    GameObject* deepest = nullptr;
    explicit World(int panels, int perPanel) {
        engine.build([&] {
            GameObject& canvas = engine.createObject("Canvas");
            canvas.addComponent<Canvas>();
            for (int p = 0; p < panels; ++p) {
                GameObject& panel = engine.createObject("Panel", &canvas.transform());
                panel.addComponent<RectTransform>().stretch(5, 5, 5, 5);
                panel.addComponent<Image>();
                for (int b = 0; b < perPanel; ++b) {
                    GameObject& btn = engine.createObject("Btn", &panel.transform());
                    auto& rt = btn.addComponent<RectTransform>();
                    // Five buttons to a row: b = 7 is column 2, row 1, so it goes to 180, 100.
                    // Steps of 70 and 60 leave gaps of 10 around the 60 by 50 buttons.
                    rt.place({0, 0}, {float(b % 5) * 70 + 40, float(b / 5) * 60 + 40}, {60, 50});
                    btn.addComponent<Image>();
                    btn.addComponent<Button>();
                    GameObject& label = engine.createObject("Label", &btn.transform());
                    label.addComponent<RectTransform>().stretch();
                    label.addComponent<Text>("<color=red>12</color> coins");
                    // Overwritten for each label, so it ends on the last one, four levels down. It
                    // stays null if either count is zero.
                    deepest = &label;
                }
            }
        });
    }
};

static void BM_Raycast(benchmark::State& state) {
    World w(int(state.range(0)), 50);
    for (auto _ : state)
        benchmark::DoNotOptimize(w.events.raycast({1, 1}));  // misses every button: worst case
    state.SetLabel(std::to_string(w.engine.objectCount()) + " objects");
}
BENCHMARK(BM_Raycast)->Arg(1)->Arg(10);

static void BM_RectOfDeepObject(benchmark::State& state) {
    World w(10, 50);
    for (auto _ : state) benchmark::DoNotOptimize(rectOf(*w.deepest));
}
BENCHMARK(BM_RectOfDeepObject);

static void BM_DescribeScreen(benchmark::State& state) {
    World w(int(state.range(0)), 50);
    for (auto _ : state) benchmark::DoNotOptimize(describeScreen(w.events));
    state.SetLabel(std::to_string(w.engine.objectCount()) + " objects");
}
BENCHMARK(BM_DescribeScreen)->Arg(1)->Arg(10);

static void BM_FrameWithATap(benchmark::State& state) {
    World w(1, 50);
    // All iterations tap the same World, so whatever one tap leaves behind is carried into the
    // next.
    for (auto _ : state) {
        w.input.pushDown({60, 60});
        w.input.pushUp({60, 60});
        w.driver.frames(1);
    }
}
BENCHMARK(BM_FrameWithATap);

BENCHMARK_MAIN();
