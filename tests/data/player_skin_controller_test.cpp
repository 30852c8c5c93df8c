/*
 * Checks how the stored skin and bike choice and the special-look flags turn into visible meshes,
 * an animator controller, an avatar and wheels. Most tests store a choice while the rider is off,
 * call show() so that activation applies it, then read the scene back. Others go through the
 * profile and the scene registry to restyle a rider that is already on. The last two tests cover
 * the random look picker and the registry itself, using the plain profile fixture without a rider.
 */
#include "data/player_skin_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/bike_handler.h"
#include "data/profile_fixture.h"
#include "data/reference_manager.h"
#include "data/skin_randomizer.h"
#include "platform/animation/animator.h"
#include "scenes/content/skins.h"
#include "scenes/rider_look.h"

namespace bc::test {
namespace {

// The rider's look as the menu scene builds it (the shipped builder), over a small set of looks:
// 18 skins with their own avatars, bikes 18 to 20 (19 a scooter) and the three special looks.
// The rider is switched off around the build and on by each test, so the stored choice is in
// place when the look is applied.
content::Skins smallLooks() {
    content::Skins looks;
    for (int i = 0; i < PlayerSkinController::kRiderSkinCount; ++i) {
        looks.riderSkins.push_back(
            {"Skin" + std::to_string(i), "#808080", "Avatar" + std::to_string(i)});
    }
    // Bikes 18 to 20 are b = 0 to 2, so b == 1 makes bike 19 the scooter, the one that calls for
    // the scooter controller.
    for (int b = 0; b < 3; ++b) looks.bikes.push_back({"Bike", "#202020", b == 1});
    looks.girlSkin = {"Girl", "#ff80c0"};
    looks.spooderManSkin = {"Spooder", "#c02020"};
    looks.dirtBikeSkin = {"Dirt", "#806040"};
    return looks;
}

// Holds raw pointers into the scene that SetUp builds; the engine owns the objects, so the
// pointers are good only while the fixture's engine lives.
class PlayerSkinTest : public ProfileFixture {
protected:
    PlayerSkinController* skins = nullptr;
    Animator* animator = nullptr;
    BikeWheels* wheels = nullptr;
    GameObject* rider = nullptr;
    std::vector<GameObject*> containers;
    std::vector<GameObject*> meshes;
    GameObject* girl = nullptr;
    GameObject* spooder = nullptr;
    GameObject* dirt = nullptr;
    GameObject* extra = nullptr;
    const content::Skins looks = smallLooks();

    void SetUp() override {
        // The tests that call Controller::Instance rely on this profile being there.
        makeProfile();
        engine.build([&] {
            rider = &engine.createObject("Rider");
            rider->setActive(false);
            wheels = &rider->addComponent<BikeWheels>();
            const scenes::RiderLook look =
                scenes::buildRiderLook(engine, rider->transform(), looks, *wheels, false);
            skins = look.skin.get();
            animator = look.body.get();
        });
        // The mesh list holds the rider skins first and the bikes after them, so a stored bike
        // number is a direct index into it. Only the skins have a container to record: index 17
        // still adds one, while index 18 is Bike18 and does not.
        for (size_t i = 0; i < skins->playerMeshes.size(); ++i) {
            GameObject* mesh = skins->playerMeshes[i].get();
            meshes.push_back(mesh);
            if (i < static_cast<size_t>(PlayerSkinController::kRiderSkinCount)) {
                containers.push_back(&mesh->transform().parent()->gameObject());
            }
        }
        girl = skins->girlSkin.get();
        spooder = skins->spooderManSkin.get();
        dirt = skins->dirtBikeSkin.get();
        extra = skins->allSkin.front().get();
    }

    // Activation is what applies the stored look, so a test that changes the choice after a first
    // show() switches the rider off before calling this again.
    void show() { rider->setActive(true); }

    // The names of the rider's meshes (skins and bikes) that are switched on.
    std::vector<std::string> shownMeshes() const {
        std::vector<std::string> out;
        for (auto* m : meshes) {
            // Reads each mesh's own switch and ignores its parents, so a skin inside a disabled
            // container would still be listed. That is why tests check the containers separately.
            // The order is that of the mesh list, skin before bike.
            if (m->activeSelf()) out.push_back(m->name());
        }
        return out;
    }
    // The builder's two riding controllers.
    std::string controllerName() const {
        if (!animator->controller()) return "<none>";
        const std::string& name = animator->controller()->name;
        // Any other controller name passes through unchanged, so an unexpected one appears in the
        // failure message.
        return name == "ScooterRider" ? "Vespa" : name == "BikeRider" ? "Simple" : name;
    }
    std::string frontTire() const {
        return wheels->frontTire ? wheels->frontTire->name() : "<none>";
    }
};

TEST_F(PlayerSkinTest, FreshProfileRidesSkinZeroOnBikeEighteen) {
    show();
    EXPECT_EQ(shownMeshes(), (std::vector<std::string>{"RiderSkin0", "Bike18"}));
    EXPECT_TRUE(containers[0]->activeSelf());
    EXPECT_EQ(controllerName(), "Simple");
    EXPECT_EQ(animator->avatar().name, "Avatar0");
    EXPECT_EQ(frontTire(), "Bike18FrontWheel");
    EXPECT_EQ(wheels->backTire->name(), "Bike18BackWheel");
    // Checked through the hierarchy because these looks count as hidden when a parent is off,
    // whatever their own switch says.
    EXPECT_FALSE(girl->activeInHierarchy());
    EXPECT_FALSE(spooder->activeInHierarchy()) << "the bonus look is worn only with its flag";
    EXPECT_FALSE(dirt->activeSelf());
}

TEST_F(PlayerSkinTest, ShopChoicePicksSkinBikeAvatarAndScooterController) {
    skins->SetBasicItem(5);
    skins->SetSecondaryItem(19);
    // The setters store the choice at once, while the rider is still off. The -1 fallback makes a
    // missing key fail the check.
    EXPECT_EQ(prefs.getInt("EquippedBasicItem", -1), 5);
    EXPECT_EQ(prefs.getInt("EquippedSecondaryItem", -1), 19);
    show();
    EXPECT_EQ(shownMeshes(), (std::vector<std::string>{"RiderSkin5", "Bike19"}));
    EXPECT_TRUE(containers[5]->activeSelf());
    EXPECT_EQ(controllerName(), "Vespa");
    EXPECT_EQ(animator->avatar().name, "Avatar5");
    EXPECT_EQ(frontTire(), "Bike19FrontWheel");
}

TEST_F(PlayerSkinTest, GirlSkinRidesTheDirtBikeWithTheScooterController) {
    PlayerSkinController::SetGirlSkin(engine, true);
    PlayerSkinController::SetDirtBike(engine, true);
    skins->SetBasicItem(3);
    show();
    // The girl replaces the rider skin and the dirt bike replaces the stored bike, so nothing from
    // the mesh list stays on.
    EXPECT_TRUE(shownMeshes().empty());
    EXPECT_TRUE(girl->activeInHierarchy());
    EXPECT_FALSE(containers[3]->activeSelf());
    EXPECT_FALSE(extra->activeSelf());
    EXPECT_TRUE(dirt->activeSelf());
    EXPECT_EQ(controllerName(), "Vespa");
    EXPECT_EQ(animator->avatar().name, "girl");
    EXPECT_EQ(frontTire(), "dirtBikeSkinFrontWheel");
}

TEST_F(PlayerSkinTest, SpooderManKeepsTheBikeChoiceAndHidesTheGirl) {
    struct Case {
        bool dirtBike;
        std::vector<std::string> meshes;
        bool dirtShown;
    };
    // The girl flag is set in both cases and must lose to this look. Without the dirt bike flag
    // the stored bike 20 stays visible; with it the mesh list is empty and the dirt bike shows
    // instead.
    const Case cases[] = {{false, {"Bike20"}, false}, {true, {}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dirtBike);
        // The second case starts with the rider still on from the first, and without this show()
        // would not be a new activation.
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
        EXPECT_EQ(animator->avatar().name, "spooderman");
    }
}

TEST_F(PlayerSkinTest, CrashCopyChangesMeshesButKeepsAnimatorAndWheelsUnlessDirtBike) {
    skins->isDeathState = true;
    // A marker avatar: if the crash copy applied the one for skin 2, the name would become
    // Avatar2.
    animator->setAvatar(Avatar{"Before"});
    skins->SetBasicItem(2);
    // Bike 19 is the scooter, which gives a normal rider the Vespa controller, so finding Simple
    // below proves that the controller was left alone.
    skins->SetSecondaryItem(19);
    show();
    EXPECT_EQ(shownMeshes(), (std::vector<std::string>{"RiderSkin2", "Bike19"}));
    EXPECT_EQ(controllerName(), "Simple") << "the controller it was built with, not the scooter's";
    EXPECT_EQ(animator->avatar().name, "Before");
    EXPECT_EQ(frontTire(), "<none>");

    rider->setActive(false);
    PlayerSkinController::SetDirtBike(engine, true);
    show();
    // The dirt bike flag alone brings in the scooter controller and the wheels, even on a crash
    // copy, while the avatar still keeps its marker.
    EXPECT_EQ(controllerName(), "Vespa");
    EXPECT_EQ(frontTire(), "dirtBikeSkinFrontWheel");
    EXPECT_EQ(animator->avatar().name, "Before");
}

TEST_F(PlayerSkinTest, StoredChoiceOutsideTheMeshArraysIsRepairedToTheDefaultLook) {
    struct Case {
        int basic, secondary, warnings;
    };
    // Valid skins are 0 to 17 and valid bikes 18 to 20, so -1, 18, 17 and 21 sit just outside the
    // edges. Each value is repaired on its own: 99 / 19 falls back to skin 0 but keeps bike 19
    // with one warning, while 40 / 500 loses both and warns twice.
    const Case cases[] = {{-1, 18, 1}, {18, 18, 1}, {99, 19, 1}, {0, 17, 1},
                          {0, 21, 1},  {0, -3, 1},  {40, 500, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.basic << " / " << c.secondary);
        rider->setActive(false);
        // Cleared for each case so that the warning count covers only this activation.
        logLines.clear();
        skins->SetBasicItem(c.basic);
        skins->SetSecondaryItem(c.secondary);
        show();
        const std::string bike = c.secondary == 19 ? "Bike19" : "Bike18";
        EXPECT_EQ(shownMeshes(), (std::vector<std::string>{"RiderSkin0", bike}));
        EXPECT_EQ(animator->avatar().name, "Avatar0");
        EXPECT_EQ(logLines.count("profile: stored 'Equipped"), c.warnings);
        // The repair is written back: the shop and the next scene agree with the rider.
        EXPECT_EQ(prefs.getInt("EquippedBasicItem", -99), 0);
        EXPECT_EQ(prefs.getInt("EquippedSecondaryItem", -99), c.secondary == 19 ? 19 : 18);
    }
}

TEST_F(PlayerSkinTest, GirlSkinWithAStoredBikeIndexAsSkinHidesNoBike) {
    PlayerSkinController::SetGirlSkin(engine, true);
    // As a raw index into the mesh list, 18 is Bike18, so hiding the replaced skin by the
    // unrepaired number would switch off the bike.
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
        // The profile reaches the rider through this link: the active registry instance leads to
        // its skin controller, which restyles the rider without a new activation.
        registry->skinController = skins;
    });
    ASSERT_EQ(ReferenceManager::instance.get(), registry);

    Controller::Instance->OnDirtBike();
    EXPECT_TRUE(dirt->activeSelf());
    EXPECT_EQ(shownMeshes(), (std::vector<std::string>{"RiderSkin0"}));
    Controller::Instance->OnPizzaGirl();
    EXPECT_TRUE(girl->activeInHierarchy());
    // The dirt bike flag from the previous call still holds, so once the girl replaces RiderSkin0
    // no listed mesh is left.
    EXPECT_TRUE(shownMeshes().empty());
    EXPECT_EQ(animator->avatar().name, "girl");
}

TEST_F(PlayerSkinTest, SpecialLooksWithoutASceneRegistryOnlyStoreTheFlags) {
    // With no registry to lead to the rider, both calls must still return normally and leave their
    // flags stored.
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
        // With no looks to choose from, the picker must leave this index as it is.
        empty->index = 4;
        auto& holder = engine.createObject("Pedestrian");
        for (int i = 0; i < 3; ++i) {
            looks.push_back(&engine.createObject("Look" + std::to_string(i), &holder.transform()));
        }
        three = &holder.addComponent<SkinRandomizer>();
        // The looks are added after the component but within the same build, and the first round
        // below already expects a valid pick from them.
        for (auto* l : looks) three->objects.push_back(l);
    });
    EXPECT_EQ(empty->index, 4);
    std::vector<int> seen(3, 0);
    for (int round = 0; round < 30; ++round) {
        int shown = 0;
        for (int i = 0; i < 3; ++i) shown += looks[static_cast<size_t>(i)]->activeSelf() ? 1 : 0;
        // These checks stop the test on failure because the index is used as a subscript right
        // after them.
        ASSERT_EQ(shown, 1);
        ASSERT_GE(three->index, 0);
        ASSERT_LT(three->index, 3);
        EXPECT_TRUE(looks[static_cast<size_t>(three->index)]->activeSelf());
        ++seen[static_cast<size_t>(three->index)];
        three->gameObject().setActive(false);
        // Each reactivation makes a new pick, which the next round examines. If picks are even and
        // independent, the chance that 30 rounds miss one of the three looks is about 1 in 64,000.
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
    // The last registry to activate wins: B was created after A, and A takes over below when it is
    // switched off and on, although B stays active.
    EXPECT_EQ(ReferenceManager::instance.get(), second);
    EXPECT_EQ(engine.application().targetFrameRate(), 90);
    // Moved away from 90 so that the later check can pass only if reactivation sets the rate
    // again.
    engine.application().setTargetFrameRate(30);
    first->gameObject().setActive(false);
    first->gameObject().setActive(true);
    EXPECT_EQ(ReferenceManager::instance.get(), first);
    EXPECT_EQ(engine.application().targetFrameRate(), 90);
    EXPECT_FALSE(first->includeRewardedOnParcel);
}

}  // namespace
}  // namespace bc::test
