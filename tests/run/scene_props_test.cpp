// The small scene components that animate props or remove effects after a while.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/engine_fixture.h"
#include "platform/world/mesh_renderer.h"
#include "run/content_hooks.h"
#include "run/heli_rotor_controller.h"
#include "run/id_and_type_setter.h"
#include "run/jhoom.h"
#include "run/main_setter.h"
#include "run/off_image.h"
#include "run/rotate_object.h"
#include "run/water_off_set.h"

namespace bc::test {
namespace {

constexpr int kFps = 50;

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ScenePropsTest : public ::testing::Test, public EngineFixture {
protected:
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
    for (int i = 0; i < 4; ++i) {
        driver.advance(0.37, kFps);
        const float t = now();
        const Vec3 p = boat->transform().position();
        EXPECT_NEAR(p.y, 2 + 0.5f * std::sin(t * 2), 1e-3);
        EXPECT_NEAR(p.x, 4, 1e-4);
        const Vec3 e = boat->transform().localEulerAngles();
        float z = e.z > 180 ? e.z - 360 : e.z;
        EXPECT_NEAR(z, 3 * std::sin(t * 2 + 1.5f), 1e-2);
        EXPECT_NEAR(e.y, 30, 1e-2);
    }
}

TEST_F(ScenePropsTest, RotateObjectTurnsAboutItsOwnOrTheWorldAxes) {
    GameObject* own = nullptr;
    GameObject* world = nullptr;
    engine.build([&] {
        for (auto [slot, space] :
             {std::pair{&own, RotationSpace::Self}, std::pair{&world, RotationSpace::World}}) {
            *slot = &prop("Windmill");
            (*slot)->transform().setEulerAngles({0, 0, 90});  // lying on its side
            auto& spin = (*slot)->addComponent<RotateObject>();
            spin.speed = 90;
            spin.space = space;
        }
    });
    driver.frames(1, kFps);
    const float before = now();
    const Vec3 ownUp = own->transform().up();
    const Vec3 worldUp = world->transform().up();
    driver.frames(50, kFps);
    const float turned = 90 * (now() - before);
    ASSERT_NEAR(turned, 90, 1e-2);
    // About its own up axis the object's up stays put; about the world's, it swings round.
    expectNear(own->transform().up(), ownUp);
    expectNear(world->transform().up(), Quat::euler(0, turned, 0) * worldUp);
    EXPECT_GT((world->transform().up() - worldUp).length(), 1.0f);
}

TEST_F(ScenePropsTest, RotorTurnsAtItsRatesAboutItsOwnAxes) {
    GameObject* rotor = nullptr;
    engine.build([&] {
        rotor = &prop("Rotor");
        rotor->transform().setEulerAngles({90, 0, 0});  // mounted facing down
        rotor->addComponent<HeliRotorController>().Rotationyaxis = 180;
    });
    driver.frames(1, kFps);
    const float before = now();
    const Quat start = rotor->transform().rotation();
    driver.frames(25, kFps);
    const float turned = 180 * (now() - before);
    ASSERT_NEAR(turned, 90, 1e-2);
    expectNear(rotor->transform().forward(), start * (Quat::euler(0, turned, 0) * Vec3::forward()));
    expectNear(rotor->transform().up(), start * Vec3::up());  // the own axis it turns about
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

    picture->setActive(true);
    driver.advance(1.6, kFps);
    EXPECT_TRUE(picture->activeSelf());
    driver.advance(0.2, kFps);
    EXPECT_FALSE(picture->activeSelf());
}

TEST_F(ScenePropsTest, ShopSettersReachTheShopEachActivationAndEveryFrame) {
    auto& later = engine.addService<ContentLaterInstances>();
    std::vector<std::pair<std::string, MyItems>> typed;
    int numbered = 0;
    later.shopItemsSetType = [&](GameObject& root, MyItems kind) {
        typed.emplace_back(root.name(), kind);
    };
    later.shopControllerNumberItems = [&](ShopController&) { ++numbered; };

    GameObject* tab = nullptr;
    engine.build([&] {
        tab = &engine.createObject("BikesTab");
        tab->addComponent<IDAndTypeSetter>().item = MyItems::Secondary;
        // The shop's own object stands in for the shop here; only its identity matters.
        engine.createObject("ShopPanel").addComponent<MainSetter>();
    });
    driver.frames(3);
    tab->setActive(false);
    tab->setActive(true);
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[0], std::pair(std::string("BikesTab"), MyItems::Secondary));
    EXPECT_EQ(numbered, 0);  // no shop set: nothing to number
}

}  // namespace
}  // namespace bc::test
