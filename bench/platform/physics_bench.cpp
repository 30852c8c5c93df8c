// Cost of the physics step over a town street: moving bodies (traffic in four lanes, drifting
// pickups, loose crates knocked about) among static checkpoint zones and kerbside props, on a
// street 20 wide and one metre long per body (2 km for 2,000), so the density stays the same
// as the count grows.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/headless_driver.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace bc {
namespace {

constexpr float kHalfWidth = 10;

// Moves a kinematic body along the street and wraps it round at the end.
struct Drive : Component {
    float speed = 0;
    float length = 0;
    void FixedUpdate() override { advance(engine().time().fixedDeltaTime()); }
    void advance(float dt) {
        Vec3 p = transform().position();
        p.z += speed * dt;
        if (p.z > length) p.z -= length;
        if (p.z < 0) p.z += length;
        transform().setPosition(p);
    }
};

// Keeps a crate moving: once it has slid to a stop it is kicked again.
struct Kick : Component {
    float length = 0;
    void FixedUpdate() override {
        auto* body = getComponent<Rigidbody>();
        if (body->velocity().sqrLength() > 1) return;
        Random& r = engine().random();
        body->setVelocity({r.range(-4.0f, 4.0f), r.range(0.0f, 3.0f), r.range(-8.0f, 8.0f)});
        Vec3 p = transform().position();
        if (p.x < -kHalfWidth || p.x > kHalfWidth || p.z < 0 || p.z > length) {
            transform().setPosition({0, 1, r.range(0.0f, length)});
        }
    }
};

struct Street {
    ManualClock clock;
    Engine engine{clock};
    HeadlessDriver driver{engine, clock};
    PhysicsWorld& world = engine.addService<PhysicsWorld>();
    std::vector<Drive*> drivers;

    explicit Street(int movingBodies) {
        Random& r = engine.random();
        const float length = static_cast<float>(movingBodies);
        const int carsPerLane = movingBodies / 8;
        const float lanes[4] = {-6, -2, 2, 6};
        engine.build([&] {
            for (int i = 0; i < movingBodies; ++i) {
                GameObject& go = engine.createObject("body");
                auto& body = go.addComponent<Rigidbody>();
                if (i < 4 * carsPerLane) {  // traffic: solid cars, spaced out, lane by lane
                    const int lane = i % 4;
                    const float z = length * static_cast<float>(i / 4) / carsPerLane;
                    go.transform().setPosition({lanes[lane], 0.75f, z});
                    go.setTag("Traffic");
                    go.addComponent<BoxCollider>().setSize({2, 1.5f, 4});
                    body.isKinematic = true;
                    auto& drive = go.addComponent<Drive>();
                    drive.speed = lane < 2 ? -8.0f - lane : 8.0f + lane;
                    drive.length = length;
                    drivers.push_back(&drive);
                } else if (i % 2 == 0) {  // a pickup drifting along the pavement
                    go.transform().setPosition({r.range(-9.0f, 9.0f), 1, r.range(0.0f, length)});
                    auto& s = go.addComponent<SphereCollider>();
                    s.setRadius(0.75f);
                    s.isTrigger = true;
                    body.isKinematic = true;
                    auto& drive = go.addComponent<Drive>();
                    drive.speed = r.range(-2.0f, 2.0f);
                    drive.length = length;
                    drivers.push_back(&drive);
                } else {  // a loose crate
                    go.transform().setPosition({r.range(-9.0f, 9.0f), 0.5f, r.range(0.0f, length)});
                    go.addComponent<BoxCollider>();
                    go.addComponent<Kick>().length = length;
                }
            }
            for (float z = 5; z < length; z += 10) {  // checkpoint zones and props
                GameObject& zone = engine.createObject("zone");
                zone.transform().setPosition({0, 1, z});
                auto& box = zone.addComponent<BoxCollider>();
                box.setSize({2 * kHalfWidth, 2, 1});
                box.isTrigger = true;
                GameObject& prop = engine.createObject("prop");
                prop.transform().setPosition({kHalfWidth - 0.5f, 1, z + 5});
                prop.transform().setEulerAngles({0, 30, 0});
                prop.addComponent<BoxCollider>().setSize({1, 2, 1});
            }
        });
        driver.frames(50, 50);  // settle: a second of play
    }
};

// The world's step alone; the game code that moves the traffic runs outside the timing.
void BM_PhysicsStepStreet(benchmark::State& state) {
    Street street(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        for (Drive* d : street.drivers) d->advance(0.02f);
        state.ResumeTiming();
        street.world.fixedStep(0.02);
    }
    state.counters["colliders"] = static_cast<double>(street.world.colliderCount());
    state.counters["bodies"] = static_cast<double>(street.world.bodyCount());
}
BENCHMARK(BM_PhysicsStepStreet)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

// A whole frame at 50 fps (one fixed step) of the same street, movers and callbacks included.
void BM_StreetFrame(benchmark::State& state) {
    Street street(static_cast<int>(state.range(0)));
    for (auto _ : state) street.driver.frames(1, 50);
}
BENCHMARK(BM_StreetFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

// One bomb's query over the same street.
void BM_OverlapSphereStreet(benchmark::State& state) {
    Street street(2000);
    float z = 0;
    size_t found = 0;
    for (auto _ : state) {
        z = z + 37 > 2000 ? 0 : z + 37;
        found += street.world.overlapSphere({0, 0, z}, 20).size();
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_OverlapSphereStreet)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bc

BENCHMARK_MAIN();
