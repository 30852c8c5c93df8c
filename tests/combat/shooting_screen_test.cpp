// The shooting screen as the gameplay screen carries it: the magazine and its reload with the
// clicks, the "spotted" marker by level, the hurt flash, the zoom button's listeners, and the gun
// that fires from its button.

#include <gtest/gtest.h>

#include "combat/input_ui_handler.h"
#include "combat/player_gun.h"
#include "combat_world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/combat_gear.h"
#include "scenes/shooting_screen.h"
#include "scenes/ui_builder.h"

namespace bc::test {
namespace {

class ShootingScreenTest : public ::testing::Test, public CombatWorld {
protected:
    InputUIHandler* hud = nullptr;
    PlayerGun* gun = nullptr;
    GameObject* rider = nullptr;

    // Level index `level`; the screen is shown as a combat stretch shows it.
    void build(int level, bool withGun = false) {
        // The counters are stored before the level is made, so that building it finds this index.
        setCounters(level, 0);
        makeLevel(10, true, [&] {
            scenes::UiBuilder ui(engine);
            GameObject& canvas = ui.canvas("GamePlayCanvas", 1);
            // Stays empty without a gun, and the screen is then built with no gun behind it. With
            // one, the gear must be built first because the screen takes the reference.
            Ref<PlayerGun> gunRef;
            if (withGun) {
                rider = &player({0, 0, 0});
                gunRef = scenes::buildCombatGear(engine, *rider, {}, shippedContent());
                gun = gunRef.get();
            }
            hud = scenes::buildShootingScreen(ui, canvas.transform(), gunRef).get();
        });
        hud->gameObject().setActive(true);
        driver.frames(1, 60);
    }

    int clicks() const {
        int n = 0;
        // The comparison adds 1 for a reload click and 0 for any other call.
        for (const auto& call : *laterCalls) n += call == "reloadObject.reload-click";
        return n;
    }
};

TEST_F(ShootingScreenTest, FiveShotsEmptyTheMagazineAndTheReloadRefillsItWithFiveClicks) {
    build(2);
    EXPECT_EQ(hud->BulletCountText->text, "x5");
    for (int shot = 1; shot <= 4; ++shot) hud->playerShot();
    EXPECT_EQ(hud->BulletCountText->text, "x1");
    EXPECT_FALSE(hud->reloadObject->activeSelf());

    hud->playerShot();
    EXPECT_EQ(hud->BulletCountText->text, "x0");
    EXPECT_TRUE(hud->reloadObject->activeSelf());
    EXPECT_FLOAT_EQ(hud->ReloadBar->fillAmount(), 1);

    // 0.5 s, then one step of 0.012 a frame: 84 steps until the bar is empty.
    run(0.5);
    int frames = 0;
    // 1 / 0.012 is 83.3, so the bar needs 84 steps; up to 87 leaves a few frames for the end of
    // the wait. The limit of 200 ends the loop if the reload never finishes.
    while (hud->reloadObject->activeSelf() && frames < 200) {
        driver.frames(1, 60);
        ++frames;
    }
    EXPECT_GE(frames, 84);
    EXPECT_LE(frames, 87);
    EXPECT_EQ(clicks(), 5) << "below 0.8, 0.6, 0.4, 0.2 and at the empty bar";
    EXPECT_EQ(hud->BulletCountText->text, "x5");
    EXPECT_EQ(hud->bulletCount, 5);
    EXPECT_FLOAT_EQ(hud->ReloadBar->fillAmount(), 0);
}

TEST_F(ShootingScreenTest, TheSpottedMarkerShowsWhenFiringOnAnyLevelButTheFirst) {
    const struct {
        int level;
        bool spotted;
    } cases[] = {{0, false}, {1, true}, {9, true}};
    build(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        spawner->currentLevel = c.level;
        // Cleared before the shot, since the marker may still be showing from the previous case.
        // The three shots stay within the magazine of five, so no reload begins.
        hud->spotted->setActive(false);
        hud->playerShot();
        EXPECT_EQ(hud->spotted->activeSelf(), c.spotted);
    }
}

TEST_F(ShootingScreenTest, TheHurtFlashShowsTheHealthBarAndFadesAwayOverThreeSeconds) {
    build(3);
    // The bar's parent is what gets shown and hidden, so the checks look at that and not at the
    // bar itself.
    ASSERT_FALSE(hud->HealthBar->transform().parent()->gameObject().activeSelf());
    hud->PlayerHurtImageIsActive();
    EXPECT_TRUE(hud->HealthBar->transform().parent()->gameObject().activeSelf());
    EXPECT_TRUE(hud->PlayerHurtImage->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(hud->PlayerHurtImage->alpha(), 1);
    run(1.5);
    EXPECT_GT(hud->PlayerHurtImage->alpha(), 0);
    EXPECT_LT(hud->PlayerHurtImage->alpha(), 1) << "fading";
    EXPECT_TRUE(hud->PlayerHurtImage->gameObject().activeSelf());
    // 3.1 s in all, just past the fade of three seconds.
    run(1.6);
    EXPECT_FALSE(hud->PlayerHurtImage->gameObject().activeSelf());
}

TEST_F(ShootingScreenTest, TheZoomButtonReachesEveryListenerAndTogglesTheGunsScope) {
    build(3, true);
    int heard = 0;
    GameObject& listener = engine.createObject("ZoomListener");
    // `clickZoom` belongs to the class, not to one screen, and the listener is tied to an owner
    // object whose end silences it.
    InputUIHandler::clickZoom.addListener(listener, [&heard] { ++heard; });
    ASSERT_TRUE(hud->ZoomPanelUI->getComponent<Button>()->press());
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(gun->zoomed);
    EXPECT_TRUE(hud->CrosshairDot->activeSelf());
    EXPECT_FALSE(hud->Crosshair->activeSelf());
    hud->OnClickZoomButton();
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(gun->zoomed);

    // Listeners whose owners are gone are not called, and none at all is fine.
    engine.destroy(listener);
    // The gun goes with the rider, so `gun` must not be used from here on.
    engine.destroy(*rider);
    driver.frames(1, 60);
    hud->OnClickZoomButton();
    EXPECT_EQ(heard, 2);
}

TEST_F(ShootingScreenTest, TheShootButtonFiresACountedShotAndAnEmptyMagazineFiresNothing) {
    build(3, true);
    Button& shoot = *hud->ShootButton;
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(shoot.press());
    EXPECT_EQ(flow->NumberOfShotsFired, 5);
    EXPECT_EQ(hud->bulletCount, 0);
    // A refused shot returns false and leaves the count of shots fired alone.
    EXPECT_FALSE(gun->Fire()) << "reloading";
    EXPECT_EQ(flow->NumberOfShotsFired, 5);
    EXPECT_EQ(engine.findObjectsOfType<PlayerGun>().size(), 1u);

    // The reload takes 0.5 s plus 84 frames at 60 a second, 1.4 s, so about 1.9 s; 2.5 s is
    // enough.
    run(2.5);
    EXPECT_EQ(hud->bulletCount, 5);
    EXPECT_TRUE(gun->Fire());
    EXPECT_EQ(flow->NumberOfShotsFired, 6);

    // The magazine was refilled and has lost one round, so the refusal comes from the game state
    // and not from a reload.
    flow->currentGameState = GameState::GameEnd;
    EXPECT_FALSE(gun->Fire()) << "not after the level has ended";
    EXPECT_EQ(flow->NumberOfShotsFired, 6);
}

}  // namespace
}  // namespace bc::test
