/*
 * Assembles the whole menu scene in code: managers, levels, rider, gameplay canvas, menu screens,
 * dialogs and results panels. The scene function runs the builders in order of need, since most of
 * them take references that earlier ones returned. LevelPanels and MainMenuRefs carry those
 * references between steps. The level flow manager comes last and receives the levels, the loader
 * and the panels it switches between. A new step must go after everything it reads from.
 */
#include "scenes/main_menu_scene.h"

#include "data/player_manager.h"
#include "data/reference_manager.h"
#include "level/game_play_manager.h"
#include "level/pause_panel.h"
#include "menu/animated_image_alpha.h"
#include "menu/back_key_router.h"
#include "menu/dialog_box.h"
#include "menu/loading.h"
#include "menu/main_menu_manager.h"
#include "menu/menu_animations.h"
#include "menu/saved_progress_notice.h"
#include "menu/screen_fader.h"
#include "menu/shop_controller.h"
#include "menu/shop_item.h"
#include "platform/animation/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "run/check_point_handler.h"
#include "run/main_control_event_listner.h"
#include "scenes/ad_objects.h"
#include "scenes/armory_screen.h"
#include "scenes/audio_objects.h"
#include "scenes/combat_gear.h"
#include "scenes/content/content.h"
#include "scenes/game_scenes.h"
#include "scenes/gameplay_controls.h"
#include "scenes/level_builder.h"
#include "scenes/level_cut_scene.h"
#include "scenes/level_scenery.h"
#include "scenes/loading_screen.h"
#include "scenes/menu_screens.h"
#include "scenes/parcel_offer_screen.h"
#include "scenes/rate_us_panel.h"
#include "scenes/results_panels.h"
#include "scenes/rider_builder.h"
#include "scenes/rider_screen.h"
#include "scenes/settings_panel.h"
#include "scenes/shooting_screen.h"
#include "scenes/store_screen.h"
#include "scenes/ui_builder.h"
#include "services/analytics_manager.h"
#include "services/in_app_review.h"

namespace bc::scenes {

namespace {

constexpr Colour kLockColour{0.35f, 0.35f, 0.4f, 0.9f};

// The progression panel's three outfits are items of the shop; content names them by index.
void grantOutfitsThroughTheShop(const ResultsPanels& results, const ShopController& shop,
                                const content::Progression& table) {
    // A results build without a progression panel is accepted and leaves nothing to connect.
    if (!results.progression) return;
    Progression& panel = *results.progression;
    panel.santa = shop.item(table.santa);
    panel.skeleton = shop.item(table.skeleton);
    panel.clown = shop.item(table.clown);
}

// Carries what buildGameplayCanvas made to the later steps, mainly the level flow manager, the
// results panels and the back key.
struct LevelPanels {
    Ref<GameObject> gameplay, win, fail;
    Ref<Text> inGameLevel, winLevel, failLevel;
    Ref<Text> winAccuracy, winHeadshot, winKills, failAccuracy, failHeadshot, failKills;
    RiderScreen rider;
    Ref<PausePanel> pause;
    Ref<GameObject> pauseButton;
};

// Three statistic labels (accuracy, headshots, kills) under a results panel.
void statistics(UiBuilder& ui, Transform& panel, Ref<Text>& accuracy, Ref<Text>& headshot,
                Ref<Text>& kills, const char* prefix) {
    const std::string p = prefix;
    // Each figure with what it counts underneath.
    const char* captions[] = {"Accuracy", "Headshots", "Kills"};
    // Pointers to the caller's references, so the loop stores each new label straight into the
    // matching LevelPanels field. The order must match the captions and the names below.
    Ref<Text>* figures[] = {&accuracy, &headshot, &kills};
    for (int i = 0; i < 3; ++i) {
        // Gives the columns x = -110, 0 and 110, centred on the panel.
        const float x = -110.0f + 110.0f * static_cast<float>(i);
        *figures[i] = ui.label(panel,
                               p + (i == 0   ? "Accuracy"
                                    : i == 1 ? "Headshot"
                                             : "Kills"),
                               "0", kCentre, {x, -112}, {100, 34}, 26);
        // The caption sits at -84 against the figure's -112, which puts it underneath. Its name is
        // built from the caption text, for example winHeadshotsCaption beside the figure
        // winHeadshot.
        ui.label(panel, p + captions[i] + "Caption", captions[i], kCentre, {x, -84}, {104, 22}, 15);
    }
}

LevelPanels buildGameplayCanvas(UiBuilder& ui, const content::LevelTable& table) {
    LevelPanels p;
    GameObject& canvas = ui.canvas("GamePlayCanvas", 1);
    GameObject& gameplay = ui.panel(canvas.transform(), "GampePlayPanel", palette::kClear, false);
    p.gameplay = gameplay;
    p.rider = buildRiderScreen(ui, gameplay.transform(), table);
    p.inGameLevel =
        ui.label(gameplay.transform(), "InGameLevelTxt", "", kTop, {0, 70}, {300, 50}, 32);
    // The hold area and the level flow manager share this one label, so a change by either shows
    // in the same place.
    p.rider.holdArea->levelText = p.inGameLevel;

    GameObject& win = ui.panel(canvas.transform(), "WinPanel", palette::kPanel);
    p.win = win;
    p.winLevel =
        ui.label(win.transform(), "GameWinLevelTxt", "", kCentre, {0, -220}, {340, 60}, 40);
    statistics(ui, win.transform(), p.winAccuracy, p.winHeadshot, p.winKills, "win");
    // Hidden only once its labels exist; the flow manager gets both results panels and their
    // labels through the returned struct.
    win.setActive(false);

    GameObject& fail = ui.panel(canvas.transform(), "GameFailPanel", palette::kPanel);
    p.fail = fail;
    p.failLevel =
        ui.label(fail.transform(), "GameFailLevelTxt", "", kCentre, {0, -220}, {340, 60}, 36);
    statistics(ui, fail.transform(), p.failAccuracy, p.failHeadshot, p.failKills, "fail");
    fail.setActive(false);

    p.pause = buildGameplayControls(ui, canvas.transform(), gameplay.transform());
    // Found by name below the gameplay panel, so the controls must have been built just before and
    // their pause button must keep the name pauseGame.
    p.pauseButton = gameplay.transform().find("pauseGame")->gameObject();

    // The menu switches to this canvas when the player taps to start.
    canvas.setActive(false);
    return p;
}

// The modal dialog: hidden until shown; closes through a short "Quit" animation that ends by
// calling Hide.
DialogBox& buildDialogBox(UiBuilder& ui) {
    // The canvases are numbered 1 for gameplay, 10 for loading, 20 for this dialog and 30 for the
    // fader, which leaves room between them.
    GameObject& canvas = ui.canvas("DialogCanvas", 20);
    GameObject& box = ui.panel(canvas.transform(), "GetDialogBox", {0, 0, 0, 0.6f});
    GameObject& card = ui.box(box.transform(), "DialogCard", kCentre, {0, 0}, {330, 300});
    card.addComponent<Image>().colour = palette::kPanel;
    DialogBox& dialog = box.addComponent<DialogBox>();
    dialog.Title = ui.label(card.transform(), "Title", "", kTop, {0, 40}, {300, 44}, 30);
    dialog.Msg = ui.label(card.transform(), "Msg", "", kCentre, {0, -20}, {300, 90}, 22);
    Button& ok = ui.button(card.transform(), "OnButtonCall", "", kBottom, {-80, -50}, {140, 60});
    // The button's label is a child named after the button with Text added, so renaming the button
    // means changing this lookup too.
    dialog.ButtonTitle =
        ok.gameObject().transform().find("OnButtonCallText")->gameObject().getComponent<Text>();
    // The handlers capture this reference and test it before each call, so a click after the
    // dialog is gone does nothing.
    Ref<DialogBox> target(dialog);
    ok.onClick.addListener(dialog, [target] {
        if (target) target->OnButtonCall(true);
    });
    // The double-reward video: a watched video pays the dialog's coins and closes it.
    Button& video =
        ui.button(card.transform(), "OnWatchVideo", "Video x2", kBottom, {80, -50}, {140, 60});
    ui.markAsVideo(video);
    video.onClick.addListener(dialog, [target] {
        if (target) target->OnWatchVideo();
    });
    box.addComponent<Animator>().setController(dialogBoxAnimator());
    // Only the box is switched off; its canvas stays active, so showing the dialog needs just this
    // one object.
    box.setActive(false);
    return dialog;
}

// The fader: a full-screen black image, clear at rest, whose "Action" animation darkens it to
// its middle (calling OnAction there) and clears it again. It never takes a touch.
void buildFader(UiBuilder& ui) {
    GameObject& canvas = ui.canvas("FaderCanvas", 30);
    GameObject& fader = ui.panel(canvas.transform(), "ScreenFader", {0, 0, 0, 0}, false);
    // The animator and its controller come first because AnimatedImageAlpha reads the animated
    // value from them and applies it to the panel's image.
    Animator& animator = fader.addComponent<Animator>();
    animator.setController(screenFaderAnimator());
    AnimatedImageAlpha& look = fader.addComponent<AnimatedImageAlpha>();
    look.animator = animator;
    look.image = fader.getComponent<Image>();
    // State and value are named by shared constants, which must agree with the controller made by
    // screenFaderAnimator, or the fade would not reach the image.
    look.state = kFaderState;
    look.value = kFaderAlphaValue;
    fader.addComponent<ScreenFader>();
}

}  // namespace

void buildMainMenuScene(Engine& engine, const content::Content& content) {
    UiBuilder ui(engine);
    // First, so that it is the instance when the level flow reports the level start on waking.
    engine.createObject("AnalyticsManager").addComponent<AnalyticsManager>();
    // Before the level flow manager, which starts the menu music when it wakes.
    const AudioObjects audio = buildAudioObjects(engine);

    GameObject& registry = engine.createObject("ReferenceManager");
    ReferenceManager& refs = registry.addComponent<ReferenceManager>();
    PlayerManager& tuning = engine.createObject("playerManager").addComponent<PlayerManager>();
    // The riding figures come from the content's level table, so tuning the rider means changing
    // the content and not this scene.
    tuning.maxSpeed = content.levelTable.rider.maxSpeed;
    tuning.playerSpeedIncreaseTime = content.levelTable.rider.playerSpeedIncreaseTime;
    tuning.playerSpeedDecreaseTime = content.levelTable.rider.playerSpeedDecreaseTime;
    refs.playerManager = tuning;

    // One object for each level layout. The same list is used again for the intros and for the
    // flow manager, so its order must stay that of the content.
    std::vector<Ref<GameObject>> levels = buildLevels(engine, content.levels);
    refs.planeColor = buildGround(engine, content.levels);
    const RiderObjects rider = buildRider(engine, content, audio.riderSound);

    // Needs the finished rider and its camera, and supplies the gun that the shooting screen
    // connects to below.
    const Ref<PlayerGun> gun = buildCombatGear(engine, *rider.rider, rider.camera, content);

    LevelPanels panels = buildGameplayCanvas(ui, content.levelTable);
    buildShootingScreen(ui, panels.gameplay->transform(), gun);
    // Needs both halves: the rider's objects and the rider screen built with the gameplay canvas.
    registerRider(refs, rider, panels.rider);
    // The parcel offer goes on the gameplay canvas beside the gameplay panel, not inside it, so
    // hiding that panel does not hide the offer.
    rider.delivery->parcelScreen =
        buildParcelOfferScreen(ui, *panels.gameplay->transform().parent());
    // The intros get the rider's model and its two body halves, along with the gameplay panel as
    // the screen to hide while they play.
    handOverIntros(levels, {.riderModel = rider.model,
                            .lower = rider.lowerBody,
                            .upper = rider.upperBody,
                            .hiddenScreens = {panels.gameplay}});
    GameObject& loadingCanvas = ui.canvas("LoadingCanvas", 10);
    // Leads back to this same scene; it starts hidden and is not a splash screen. The pause panel
    // and the flow manager both use it further down.
    Loading& levelLoader =
        buildLoadingScreen(ui, loadingCanvas.transform(), "loading", kMainMenuScene, false, false);
    addLoadingInterstitial(levelLoader, false, "Loading");
    // One dialog serves both the saved progress notice and the menu screens, so it is built before
    // either.
    DialogBox& dialog = buildDialogBox(ui);
    engine.createObject("SavedProgressNotice").addComponent<SavedProgressNotice>().dialog = dialog;
    buildFader(ui);

    // Filled in two stages: the dialog and the gameplay canvas are set here, and buildMenuScreens
    // adds the screens and the menu manager. The lines after that call dereference those entries,
    // so they cannot move ahead of it.
    MainMenuRefs menu;
    menu.GetDialogBox = dialog;
    menu.gamePlayCanvas = panels.gameplay->transform().parent()->gameObject();
    buildMenuScreens(engine, content, menu);
    buildArmoryScreen(engine, content, *menu.shopScreen, *menu.GunsModel);
    // The store's result is used twice: the menu manager gets the store itself, and the
    // progression panel gets outfits from its shop.
    const StoreScreenObjects store = buildStoreScreen(engine, content, *menu.storeScreen);
    menu.mainMenuManager->storeUI = store.store;
    refs.spooderManSkinHandler = buildBonusSkinOffer(engine, *menu.bonusLevelScreen,
                                                     menu.mainMenuCanvas, menu.gamePlayCanvas);
    refs.lockColor = kLockColour;
    const SettingsPanel settings = buildSettingsPanel(engine, menu.mainMenuCanvas->transform());
    menu.mainMenuManager->settings = settings.settings;
    refs.rateUsPanel = buildRateUsPanel(ui);
    engine.createObject("InAppReview").addComponent<InAppReview>();
    // Adds to the win and fail panels made with the gameplay canvas, so the statistics and the
    // results share the same panels.
    const ResultsPanels results = buildResultsPanels(
        engine, content,
        {.winPanel = panels.win, .failPanel = panels.fail, .gamePlayScreen = panels.gameplay});
    // Possible only here, once both the shop and the progression panel exist.
    grantOutfitsThroughTheShop(results, *store.shop, content.progression);

    BackKeyRouter& back = engine.createObject("BackKeyRouter").addComponent<BackKeyRouter>();
    back.pausePanel = panels.pause;
    back.pauseButton = panels.pauseButton;
    // Leaving a level from the pause panel shows the same loading screen that the flow manager
    // uses.
    panels.pause->leavingScreen = levelLoader.gameObject();

    // Created after every object it refers to, so each reference below can be set directly without
    // a later pass.
    GamePlayManager& flow = engine.createObject("GamePlayManager").addComponent<GamePlayManager>();
    flow.Levels = levels;
    flow.loading = levelLoader;
    flow.GameFailPanel = panels.fail;
    flow.WinPanel = panels.win;
    flow.GampePlayPanel = panels.gameplay;
    flow.InGameLevelTxt = panels.inGameLevel;
    flow.GameWinLevelTxt = panels.winLevel;
    flow.GameFailLevelTxt = panels.failLevel;
    // Win and fail have separate labels for the same three statistics, because each panel has its
    // own set.
    flow.winAccuracy = panels.winAccuracy;
    flow.winHeadshot = panels.winHeadshot;
    flow.winKills = panels.winKills;
    flow.failAccuracy = panels.failAccuracy;
    flow.failHeadshot = panels.failHeadshot;
    flow.failKills = panels.failKills;
}

}  // namespace bc::scenes
