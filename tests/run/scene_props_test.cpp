// The small scene components that animate props or remove effects after a while.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "menu/shop_controller.h"
#include "menu/shop_item.h"
#include "platform/engine/engine_fixture.h"
#include "platform/world/mesh_renderer.h"
#include "run/heli_rotor_controller.h"
#include "run/id_and_type_setter.h"
#include "run/jhoom.h"
#include "run/main_setter.h"
#include "run/off_image.h"
#include "run/rotate_object.h"
#include "run/water_off_set.h"

namespace bc::test {
namespace {

// Runs small prop components in a bare engine and compares them with values worked out in the
// test. Each test builds its objects inside engine.build, lets the driver run frames, then reads
// transforms, materials or active flags. Expected values for the moving props come from the
// engine's own clock, through now() or deltaTime(), because the number of frames run need not add
// up to exactly the seconds asked for. The last tests cover components that act on being
// activated, so they switch objects off and on again.
constexpr int kFps = 50;

// Compares each axis on its own, so a failure names the component that is off and the test goes
// on.
void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ScenePropsTest : public ::testing::Test, public EngineFixture {
protected:
    // Makes a visible unit box at a world position. The tests call it inside engine.build and add
    // the component under test to the result.
    GameObject& prop(const std::string& name, Vec3 position = {}) {
        GameObject& go = engine.createObject(name);
        go.visual() = {Shape::Box, {1, 1, 1}, {0.6f, 0.5f, 0.3f}, name};
        go.transform().setPosition(position);
        return go;
    }
    // Game time since the engine started, which the props read.
    float now() const { return engine.time().time(); }
};

TEST_F(ScenePropsTest, WaterScrollsItsTextureWithGameTime) {
    MeshRenderer* water = nullptr;
    engine.build([&] {
        GameObject& go = prop("Water");
        water = &go.addComponent<MeshRenderer>();
        auto& scroll = go.addComponent<WaterOffSet>();
        scroll.rend = water;
        scroll.scrollSpeed = 0.5f;
    });
    // Two seconds at 0.5 per second scroll the texture by about 1.0. The lower bound of 0.9
    // further down keeps the test from passing on a clock that never moved.
    driver.advance(2, kFps);
    EXPECT_NEAR(water->material.mainTextureOffset.x, now() * 0.5f, 1e-4);
    EXPECT_GT(water->material.mainTextureOffset.x, 0.9f);
    EXPECT_FLOAT_EQ(water->material.mainTextureOffset.y, 0);
}

TEST_F(ScenePropsTest, JhoomBobsAroundItsStartHeightAndRocks) {
    GameObject* boat = nullptr;
    engine.build([&] {
        boat = &prop("Boat", {4, 2, 7});
        boat->transform().setLocalEulerAngles({0, 30, 0});
        auto& bob = boat->addComponent<Jhoom>();
        bob.waveSpeed = 2;
        bob.moveDis = 0.5f;
    });
    // Samples lie about 0.37 × 2 = 0.74 radians of the wave apart, so the formulas are compared at
    // four different phases, not at one lucky point.
    for (int i = 0; i < 4; ++i) {
        driver.advance(0.37, kFps);
        const float t = now();
        const Vec3 p = boat->transform().position();
        EXPECT_NEAR(p.y, 2 + 0.5f * std::sin(t * 2), 1e-3);
        EXPECT_NEAR(p.x, 4, 1e-4);
        const Vec3 e = boat->transform().localEulerAngles();
        // Euler angles are read back as 0 to 360, so a tilt of -1.6 degrees arrives as 358.4 and
        // has to be brought back to a signed value first.
        float z = e.z > 180 ? e.z - 360 : e.z;
        EXPECT_NEAR(z, 3 * std::sin(t * 2 + 1.5f), 1e-2);
        // The heading given at the start must survive, since the rocking may only touch the tilt
        // about Z.
        EXPECT_NEAR(e.y, 30, 1e-2);
    }
}

TEST_F(ScenePropsTest, RotateObjectTurnsAboutItsOwnOrTheWorldAxes) {
    GameObject* own = nullptr;
    GameObject* world = nullptr;
    engine.build([&] {
        // Both props are alike except for the rotation space. Lying on their side, their own up
        // axis points along the world's X; upright, both spaces would give the same turn and the
        // test could not tell them apart.
        for (auto [slot, space] :
             {std::pair{&own, RotationSpace::Self}, std::pair{&world, RotationSpace::World}}) {
            *slot = &prop("Windmill");
            (*slot)->transform().setEulerAngles({0, 0, 90});  // lying on its side
            auto& spin = (*slot)->addComponent<RotateObject>();
            spin.speed = 90;
            spin.space = space;
        }
    });
    // One frame runs before the starting poses and time are read, so the turn is measured between
    // two running frames.
    driver.frames(1, kFps);
    const float before = now();
    const Vec3 ownUp = own->transform().up();
    const Vec3 worldUp = world->transform().up();
    driver.frames(50, kFps);
    // Fifty frames at 50 per second last one second, so 90 degrees per second make a quarter turn.
    const float turned = 90 * (now() - before);
    ASSERT_NEAR(turned, 90, 1e-2);
    // About its own up axis the object's up stays put; about the world's, it swings round.
    expectNear(own->transform().up(), ownUp);
    // The rotation stands to the left of the old vector, which makes it a turn about the world's
    // up axis.
    expectNear(world->transform().up(), Quat::euler(0, turned, 0) * worldUp);
    // A quarter turn moves the tip of a unit vector by about 1.41, so a bound of 1 rules out a
    // prop that stood still.
    EXPECT_GT((world->transform().up() - worldUp).length(), 1.0f);
}

TEST_F(ScenePropsTest, RotorTurnsAtItsRatesAboutItsOwnAxes) {
    GameObject* rotor = nullptr;
    engine.build([&] {
        rotor = &prop("Rotor");
        // Tilting the rotor separates its own Y axis from the world's, so a turn about the wrong
        // one would show.
        rotor->transform().setEulerAngles({90, 0, 0});  // mounted facing down
        rotor->addComponent<HeliRotorController>().Rotationyaxis = 180;
    });
    driver.frames(1, kFps);
    const float before = now();
    const Quat start = rotor->transform().rotation();
    driver.frames(25, kFps);
    const float turned = 180 * (now() - before);
    ASSERT_NEAR(turned, 90, 1e-2);
    // The spin is applied inside the starting pose, hence start on the left: first the turn about
    // the own Y axis, then the mounting. At 180 degrees per second, 25 frames give 90 degrees.
    expectNear(rotor->transform().forward(), start * (Quat::euler(0, turned, 0) * Vec3::forward()));
    expectNear(rotor->transform().up(), start * Vec3::up());  // the own axis it turns about
}

// The rotor keeps the turn of the last frame: it must still turn exactly as Transform::rotate
// would, frame by frame, when its rates or the frame length change.
TEST_F(ScenePropsTest, RotorTurnsAsRotateWouldWhenRatesOrFramesChange) {
    HeliRotorController* rotor = nullptr;
    Transform* byHand = nullptr;
    engine.build([&] {
        rotor = &prop("Rotor").addComponent<HeliRotorController>();
        rotor->Rotationyaxis = 720;
        byHand = &prop("ByHand").transform();
    });
    // Comparing bytes allows no rounding difference at all, so a stored turn must match a freshly
    // computed one exactly.
    auto same = [](Quat a, Quat b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // Each spell changes something else from the one before: first only the frame length, then
    // only the rates, then both. At 720 degrees per second the step grows from 14.4 to 24 degrees
    // when the frame rate drops from 50 to 30.
    const struct {
        float x, y, z;
        int fps;
    } spells[] = {{0, 720, 0, kFps}, {0, 720, 0, 30}, {1080, 0, 0, 30}, {15, -40, 7, kFps}};
    for (const auto& spell : spells) {
        rotor->Rotationxaxis = spell.x;
        rotor->Rotationyaxis = spell.y;
        rotor->Rotationzaxis = spell.z;
        for (int i = 0; i < 5; ++i) {
            driver.frames(1, spell.fps);
            // Read after the frame, this is the length of the frame the rotor has just turned by,
            // so the hand-turned copy takes the same step.
            const float dt = engine.time().deltaTime();
            byHand->rotate({spell.x * dt, spell.y * dt, spell.z * dt});
            // Turns build on each other, so the test stops at the first mismatch; later ones would
            // only repeat it.
            ASSERT_TRUE(same(rotor->transform().localRotation(), byHand->localRotation()))
                << spell.x << "," << spell.y << "," << spell.z << " at " << spell.fps << " fps";
        }
    }
}

TEST_F(ScenePropsTest, OffImageHidesItselfAfterItsShowTimeEachTimeItIsShown) {
    GameObject* picture = nullptr;
    engine.build([&] {
        picture = &engine.createObject("Tick");
        picture->addComponent<OffImage>();
    });
    driver.advance(1.6, kFps);
    EXPECT_TRUE(picture->activeSelf());
    driver.advance(0.2, kFps);
    EXPECT_FALSE(picture->activeSelf());

    // By the next check 3.4 seconds have passed since the first showing. The picture is still
    // visible only because its time starts afresh on activation.
    picture->setActive(true);
    driver.advance(1.6, kFps);
    EXPECT_TRUE(picture->activeSelf());
    driver.advance(0.2, kFps);
    EXPECT_FALSE(picture->activeSelf());
}

TEST_F(ScenePropsTest, ShopSettersTypeTheTabsItemsOnActivationAndNumberTheShopEveryFrame) {
    GameObject* tab = nullptr;
    ShopController* shop = nullptr;
    std::vector<ShopItem*> items;
    engine.build([&] {
        tab = &engine.createObject("BikesTab");
        tab->addComponent<IDAndTypeSetter>().item = MyItems::Secondary;
        GameObject& panel = engine.createObject("ShopPanel");
        shop = &panel.addComponent<ShopController>();
        panel.addComponent<MainSetter>().controller = *shop;
        for (int i = 0; i < 3; ++i) {
            ShopItem& item =
                engine.createObject(str("Item", i), &tab->transform()).addComponent<ShopItem>();
            item.ItemIndex = 7;  // stale numbers, as after reordering a scene
            items.push_back(&item);
        }
        // The list order differs from the order of creation, which proves that the number is the
        // position in the list: Item2 gets 0, Item0 gets 1 and Item1 gets 2.
        shop->shopItems = {Ref<ShopItem>(items[2]), Ref<ShopItem>(items[0]),
                           Ref<ShopItem>(items[1])};
    });
    driver.frames(1);
    for (ShopItem* item : items) EXPECT_EQ(item->itemType, MyItems::Secondary);
    EXPECT_EQ(items[2]->ItemIndex, 0);
    EXPECT_EQ(items[0]->ItemIndex, 1);
    EXPECT_EQ(items[1]->ItemIndex, 2);

    // A wrong type is planted and no frame runs before the check, so the activation itself must
    // put it right.
    items[0]->itemType = MyItems::Primary;
    tab->setActive(false);
    tab->setActive(true);
    EXPECT_EQ(items[0]->itemType, MyItems::Secondary);
}

}  // namespace
}  // namespace bc::test
