#include "data/player_skin_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/bike_handler.h"
#include "data/profile_fixture.h"
#include "data/reference_manager.h"
#include "data/skin_randomizer.h"
#include "platform/animation/animator.h"

namespace bc::test {
namespace {

AnimatorController riding(std::string name) {
    AnimatorController c;
    c.name = std::move(name);
    c.addBool("moving").addState("Ride");
    return c;
}

// A rider with 18 skins (each in its own container), bikes 18 to 20 (19 is a scooter), the
// three special looks and a wheel spinner. Built inactive and switched on by each test, so the
// stored choice is in place when the look is applied.
class PlayerSkinTest : public ProfileFixture {
protected:
    static constexpr int kBikes = 3;

    PlayerSkinController* skins = nullptr;
    Animator* animator = nullptr;
    BikeWheels* wheels = nullptr;
    GameObject* rider = nullptr;
    std::vector<GameObject*> containers;
    std::vector<GameObject*> meshes;
    GameObject* girl = nullptr;
    GameObject* girlParent = nullptr;
    GameObject* spooder = nullptr;
    GameObject* spooderParent = nullptr;
    GameObject* dirt = nullptr;
    GameObject* extra = nullptr;
    bikeHandler* dirtWheels = nullptr;

    void SetUp() override {
        makeProfile();
        engine.build([&] {
            rider = &engine.createObject("Rider");
            rider->setActive(false);
            animator = &rider->addComponent<Animator>();
            wheels = &rider->addComponent<BikeWheels>();
            skins = &rider->addComponent<PlayerSkinController>();
            skins->myPlayerAnimator = animator;
            skins->bikeController = wheels;
            skins->runtimeVespaController = riding("Vespa");
            skins->runtimeSimpleController = riding("Simple");
            for (int i = 0; i < PlayerSkinController::kRiderSkinCount; ++i) {
                auto& box =
                    engine.createObject("Container" + std::to_string(i), &rider->transform());
                auto& skin = engine.createObject("Skin" + std::to_string(i), &box.transform());
                containers.push_back(&box);
                meshes.push_back(&skin);
                skins->playerMeshes.push_back(&skin);
                skins->playerSkinAvatar.push_back(Avatar{"Avatar" + std::to_string(i)});
                skins->isVespa.push_back(false);
            }
            for (int b = 0; b < kBikes; ++b) {
                const int index = PlayerSkinController::kRiderSkinCount + b;
                auto& bike =
                    engine.createObject("Bike" + std::to_string(index), &rider->transform());
                auto& front =
                    engine.createObject("Front" + std::to_string(index), &bike.transform());
                auto& back = engine.createObject("Back" + std::to_string(index), &bike.transform());
                auto& marks = bike.addComponent<bikeHandler>();
                marks.frontWheel = &front;
                marks.backWheel = &back;
                meshes.push_back(&bike);
                skins->playerMeshes.push_back(&bike);
                skins->isVespa.push_back(index == 19);
            }
            girlParent = &engine.createObject("GirlParent", &rider->transform());
            girlParent->setActive(false);
            girl = &engine.createObject("Girl", &girlParent->transform());
            skins->girlSkin = girl;
            skins->avatar = Avatar{"GirlAvatar"};
            spooderParent = &engine.createObject("SpooderParent", &rider->transform());
            spooderParent->setActive(false);
            spooder = &engine.createObject("Spooder", &spooderParent->transform());
            spooder->setActive(false);
            skins->spooderManSkin = spooder;
            skins->spooderManAvatar = Avatar{"SpooderAvatar"};
            dirt = &engine.createObject("DirtBikeModel", &rider->transform());
            auto& dirtFront = engine.createObject("DirtFront", &dirt->transform());
            auto& dirtBack = engine.createObject("DirtBack", &dirt->transform());
            dirtWheels = &dirt->addComponent<bikeHandler>();
            dirtWheels->frontWheel = &dirtFront;
            dirtWheels->backWheel = &dirtBack;
            skins->dirtBikeSkin = dirt;
            extra = &engine.createObject("Hair", &rider->transform());
            skins->allSkin.push_back(extra);
        });
    }

    void show() { rider->setActive(true); }

    // The names of the rider's meshes (skins and bikes) that are switched on.
    std::vector<std::string> shownMeshes() const {
        std::vector<std::string> out;
        for (auto* m : meshes) {
            if (m->activeSelf()) out.push_back(m->name());
        }
        return out;
    }
    std::string controllerName() const {
        return animator->controller() ? animator->controller()->name : "<none>";
    }
    std::string frontTire() const {
        return wheels->frontTire ? wheels->frontTire->name() : "<none>";
    }
};

TEST_F(PlayerSkinTest, FreshProfileRidesSkinZeroOnBikeEighteen) {
    show();
    EXPECT_EQ(shownMeshes(), (std::vector<std::string>{"Skin0", "Bike18"}));
    EXPECT_TRUE(containers[0]->activeSelf());
    EXPECT_EQ(controllerName(), "Simple");
    EXPECT_EQ(animator->avatar().name, "Avatar0");
    EXPECT_EQ(frontTire(), "Front18");
    EXPECT_EQ(wheels->backTire->name(), "Back18");
    EXPECT_FALSE(girl->activeInHierarchy());
    EXPECT_FALSE(dirt->activeSelf());
}

TEST_F(PlayerSkinTest, ShopChoicePicksSkinBikeAvatarAndScooterController) {
    skins->SetBasicItem(5);
    skins->SetSecondaryItem(19);
    EXPECT_EQ(prefs.getInt("EquippedBasicItem", -1), 5);
    EXPECT_EQ(prefs.getInt("EquippedSecondaryItem", -1), 19);
    show();
    EXPECT_EQ(shownMeshes(), (std::vector<std::string>{"Skin5", "Bike19"}));
    EXPECT_TRUE(containers[5]->activeSelf());
    EXPECT_EQ(controllerName(), "Vespa");
    EXPECT_EQ(animator->avatar().name, "Avatar5");
    EXPECT_EQ(frontTire(), "Front19");
}

TEST_F(PlayerSkinTest, GirlSkinRidesTheDirtBikeWithTheScooterController) {
    PlayerSkinController::SetGirlSkin(engine, true);
    PlayerSkinController::SetDirtBike(engine, true);
    skins->SetBasicItem(3);
    show();
    EXPECT_TRUE(shownMeshes().empty());
    EXPECT_TRUE(girl->activeInHierarchy());
    EXPECT_FALSE(containers[3]->activeSelf());
    EXPECT_FALSE(extra->activeSelf());
    EXPECT_TRUE(dirt->activeSelf());
    EXPECT_EQ(controllerName(), "Vespa");
    EXPECT_EQ(animator->avatar().name, "GirlAvatar");
    EXPECT_EQ(frontTire(), "DirtFront");
}

TEST_F(PlayerSkinTest, SpooderManKeepsTheBikeChoiceAndHidesTheGirl) {
    struct Case {
        bool dirtBike;
        std::vector<std::string> meshes;
        bool dirtShown;
    };
    const Case cases[] = {{false, {"Bike20"}, false}, {true, {}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dirtBike);
        rider->setActive(false);
        PlayerSkinController::SetSpooderMan(engine, true);
        PlayerSkinController::SetGirlSkin(engine, true);
        PlayerSkinController::SetDirtBike(engine, c.dirtBike);
        skins->SetSecondaryItem(20);
        show();
        EXPECT_EQ(shownMeshes(), c.meshes);
        EXPECT_EQ(dirt->activeSelf(), c.dirtShown);
        EXPECT_TRUE(spooder->activeInHierarchy());
        EXPECT_FALSE(girl->activeSelf());
        EXPECT_FALSE(extra->activeSelf());
        EXPECT_EQ(animator->avatar().name, "SpooderAvatar");
    }
}

TEST_F(PlayerSkinTest, CrashCopyChangesMeshesButKeepsAnimatorAndWheelsUnlessDirtBike) {
    skins->isDeathState = true;
    animator->setAvatar(Avatar{"Before"});
    skins->SetBasicItem(2);
    skins->SetSecondaryItem(19);
    show();
    EXPECT_EQ(shownMeshes(), (std::vector<std::string>{"Skin2", "Bike19"}));
    EXPECT_EQ(controllerName(), "<none>");
    EXPECT_EQ(animator->avatar().name, "Before");
    EXPECT_EQ(frontTire(), "<none>");

    rider->setActive(false);
    PlayerSkinController::SetDirtBike(engine, true);
    show();
    EXPECT_EQ(controllerName(), "Vespa");
    EXPECT_EQ(frontTire(), "DirtFront");
    EXPECT_EQ(animator->avatar().name, "Before");
}

TEST_F(PlayerSkinTest, StoredChoiceOutsideTheMeshArraysIsRepairedToTheDefaultLook) {
    struct Case {
        int basic, secondary, warnings;
    };
    const Case cases[] = {{-1, 18, 1}, {18, 18, 1}, {99, 19, 1}, {0, 17, 1},
                          {0, 21, 1},  {0, -3, 1},  {40, 500, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.basic << " / " << c.secondary);
        rider->setActive(false);
        logLines.clear();
        skins->SetBasicItem(c.basic);
        skins->SetSecondaryItem(c.secondary);
        show();
        const std::string bike = c.secondary == 19 ? "Bike19" : "Bike18";
        EXPECT_EQ(shownMeshes(), (std::vector<std::string>{"Skin0", bike}));
        EXPECT_EQ(animator->avatar().name, "Avatar0");
        EXPECT_EQ(logLines.count("profile: stored 'Equipped"), c.warnings);
        // The repair is written back: the shop and the next scene agree with the rider.
        EXPECT_EQ(prefs.getInt("EquippedBasicItem", -99), 0);
        EXPECT_EQ(prefs.getInt("EquippedSecondaryItem", -99), c.secondary == 19 ? 19 : 18);
    }
}

TEST_F(PlayerSkinTest, GirlSkinWithAStoredBikeIndexAsSkinHidesNoBike) {
    PlayerSkinController::SetGirlSkin(engine, true);
    skins->SetBasicItem(18);  // falls back to skin 0; must not hide bike 18 either
    show();
    EXPECT_EQ(shownMeshes(), (std::vector<std::string>{"Bike18"}));
    EXPECT_TRUE(girl->activeInHierarchy());
}

TEST_F(PlayerSkinTest, ProfileAppliesSpecialLooksThroughTheSceneRegistry) {
    show();
    ReferenceManager* registry = nullptr;
    engine.build([&] {
        registry = &engine.createObject("Registry").addComponent<ReferenceManager>();
        registry->skinController = skins;
    });
    ASSERT_EQ(ReferenceManager::instance.get(), registry);

    Controller::Instance->OnDirtBike();
    EXPECT_TRUE(dirt->activeSelf());
    EXPECT_EQ(shownMeshes(), (std::vector<std::string>{"Skin0"}));
    Controller::Instance->OnPizzaGirl();
    EXPECT_TRUE(girl->activeInHierarchy());
    EXPECT_TRUE(shownMeshes().empty());
    EXPECT_EQ(animator->avatar().name, "GirlAvatar");
}

TEST_F(PlayerSkinTest, SpecialLooksWithoutASceneRegistryOnlyStoreTheFlags) {
    ReferenceManager::instance.reset();
    Controller::Instance->OnDirtBike();
    Controller::Instance->OnPizzaGirl();
    EXPECT_TRUE(PlayerSkinController::DirtBike(engine));
    EXPECT_TRUE(PlayerSkinController::GirlSkin(engine));
}

// ---- companions

TEST_F(ProfileFixture, SkinRandomizerShowsExactlyOneOfItsLooks) {
    SkinRandomizer* empty = nullptr;
    SkinRandomizer* three = nullptr;
    std::vector<GameObject*> looks;
    engine.build([&] {
        empty = &engine.createObject("Empty").addComponent<SkinRandomizer>();
        empty->index = 4;
        auto& holder = engine.createObject("Pedestrian");
        for (int i = 0; i < 3; ++i) {
            looks.push_back(&engine.createObject("Look" + std::to_string(i), &holder.transform()));
        }
        three = &holder.addComponent<SkinRandomizer>();
        for (auto* l : looks) three->objects.push_back(l);
    });
    EXPECT_EQ(empty->index, 4);
    std::vector<int> seen(3, 0);
    for (int round = 0; round < 30; ++round) {
        int shown = 0;
        for (int i = 0; i < 3; ++i) shown += looks[static_cast<size_t>(i)]->activeSelf() ? 1 : 0;
        ASSERT_EQ(shown, 1);
        ASSERT_GE(three->index, 0);
        ASSERT_LT(three->index, 3);
        EXPECT_TRUE(looks[static_cast<size_t>(three->index)]->activeSelf());
        ++seen[static_cast<size_t>(three->index)];
        three->gameObject().setActive(false);
        three->gameObject().setActive(true);
    }
    for (int count : seen) EXPECT_GT(count, 0);
}

TEST_F(ProfileFixture, SceneRegistryRegistersOnEveryActivationAndAsksForNinetyFps) {
    ReferenceManager* first = nullptr;
    ReferenceManager* second = nullptr;
    engine.build([&] {
        first = &engine.createObject("RegistryA").addComponent<ReferenceManager>();
        second = &engine.createObject("RegistryB").addComponent<ReferenceManager>();
    });
    EXPECT_EQ(ReferenceManager::instance.get(), second);
    EXPECT_EQ(engine.application().targetFrameRate(), 90);
    engine.application().setTargetFrameRate(30);
    first->gameObject().setActive(false);
    first->gameObject().setActive(true);
    EXPECT_EQ(ReferenceManager::instance.get(), first);
    EXPECT_EQ(engine.application().targetFrameRate(), 90);
    EXPECT_FALSE(first->includeRewardedOnParcel);
}

}  // namespace
}  // namespace bc::test
