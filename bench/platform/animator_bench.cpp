// Cost of the animators in one engine frame, and of parameter writes by id and by name.

#include <benchmark/benchmark.h>

#include "platform/animation/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/headless_driver.h"

namespace bc {
namespace {

AnimatorController riderController() {
    AnimationClip ride{.name = "ride", .duration = 1, .loop = true};
    // The height returns to 0 and the turn ends at a full 360 degrees, so the last pose equals the
    // first and the loop has no visible jump.
    ride.localPosition = Vec3Curve{{0, {0, 0, 0}}, {0.5f, {0, 0.2f, 0}}, {1, {0, 0, 0}}};
    ride.localEulerAngles = Vec3Curve{{0, {0, 0, 0}}, {1, {0, 360, 0}}};
    ride.addEvent(0.5f, "Step");
    AnimatorController c{.name = "rider"};
    c.addBool("moving").addFloat("speed").addTrigger("hit");
    c.addState("Idle", AnimationClip{.name = "idle", .duration = 2, .loop = true})
        .addState("Ride", ride)
        .addState("Hit", AnimationClip{.name = "hit", .duration = 0.5f});
    c.addTransition(AnimatorTransition::onBool("Idle", "Ride", "moving", true))
        .addTransition(AnimatorTransition::onBool("Ride", "Idle", "moving", false))
        .addTransition(AnimatorTransition::onTrigger("", "Hit", "hit"))
        .addTransition(AnimatorTransition::atExit("Hit", "Idle"));
    return c;
}

struct Listener : Component {
    int steps = 0;
};

// Builds all the animators once, then times whole frames in which every one gets a parameter write
// before the engine steps.
void BM_AnimatorsPerFrame(benchmark::State& state) {
    ManualClock clock;
    Engine engine(clock);
    HeadlessDriver driver(engine, clock);
    const AnimatorController controller = riderController();
    std::vector<Animator*> animators;
    engine.build([&] {
        for (int i = 0; i < state.range(0); ++i) {
            GameObject& o = engine.createObject("rider");
            auto& a = o.addComponent<Animator>();
            a.setController(controller);
            auto& l = o.addComponent<Listener>();
            // The handler holds the listener by reference, so the component must live as long as
            // the handler can be called.
            a.addEventHandler("Step", l, [&l](const AnimationEvent&) { ++l.steps; });
            animators.push_back(&a);
        }
    });
    // Hashed at compile time, so the writes by id carry no hashing in the timed loop.
    constexpr int kMoving = Animator::stringToHash("moving");
    int frame = 0;
    for (auto _ : state) {
        // Flips every 30 frames: true for frames 0 to 29, false for 30 to 59, then true again.
        // That is half a second each way at 60 fps and keeps the Idle and Ride transitions in use.
        const bool moving = (frame++ / 30) % 2 == 0;
        for (Animator* a : animators) a->setBool(kMoving, moving);
        driver.frames(1, 60);
    }
    // Counts one item per animator per frame, which makes the results for 100 and 1,000 animators
    // comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorsPerFrame)->Arg(100)->Arg(1000);

// Times the parameter write alone: no frame is run inside the loop, so no transition is evaluated
// there.
void BM_SetBool(benchmark::State& state) {
    ManualClock clock;
    Engine engine(clock);
    Animator* a = nullptr;
    engine.build([&] {
        a = &engine.createObject("rider").addComponent<Animator>();
        a->setController(riderController());
    });
    constexpr int kMoving = Animator::stringToHash("moving");
    bool v = false;
    const bool byName = state.range(0) == 1;
    for (auto _ : state) {
        // Alternates the value, so that each write changes the parameter.
        v = !v;
        if (byName) {
            a->setBool("moving", v);
        } else {
            a->setBool(kMoving, v);
        }
        benchmark::DoNotOptimize(a);
    }
    state.SetLabel(byName ? "by name" : "by id");
}
// Argument 0 selects the write by id and 1 the write by name.
BENCHMARK(BM_SetBool)->Arg(0)->Arg(1);

}  // namespace
}  // namespace bc

BENCHMARK_MAIN();
