#include "scenes/main_menu_scene.h"

#include "data/player_manager.h"
#include "data/reference_manager.h"
#include "level/game_play_manager.h"
#include "menu/dialog_box.h"
#include "menu/loading.h"
#include "menu/menu_animations.h"
#include "menu/screen_fader.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/content/content.h"
#include "scenes/game_scenes.h"
#include "scenes/loading_screen.h"
#include "scenes/ui_builder.h"
#include "services/analytics_manager.h"

namespace bc::scenes {

namespace {

constexpr int kLevelCount = 10;

struct LevelPanels {
    Ref<GameObject> gameplay, win, fail;
    Ref<Text> inGameLevel, winLevel, failLevel;
    Ref<Text> winAccuracy, winHeadshot, winKills, failAccuracy, failHeadshot, failKills;
};

// Three statistic labels (accuracy, headshots, kills) under a results panel.
void statistics(UiBuilder& ui, Transform& panel, Ref<Text>& accuracy, Ref<Text>& headshot,
                Ref<Text>& kills, const char* prefix) {
    const std::string p = prefix;
    accuracy = ui.label(panel, p + "Accuracy", "0", kCentre, {-110, -40}, {100, 40}, 24);
    headshot = ui.label(panel, p + "Headshot", "0", kCentre, {0, -40}, {100, 40}, 24);
    kills = ui.label(panel, p + "Kills", "0", kCentre, {110, -40}, {100, 40}, 24);
}

LevelPanels buildGameplayCanvas(UiBuilder& ui) {
    LevelPanels p;
    GameObject& canvas = ui.canvas("GamePlayCanvas", 1);
    GameObject& gameplay = ui.panel(canvas.transform(), "GampePlayPanel", palette::kClear, false);
    p.gameplay = gameplay;
    p.inGameLevel = ui.label(gameplay.transform(), "InGameLevelTxt", "", kTop, {0, 70}, {300, 50}, 32);

    GameObject& win = ui.panel(canvas.transform(), "WinPanel", palette::kPanel);
    p.win = win;
    p.winLevel = ui.label(win.transform(), "GameWinLevelTxt", "", kCentre, {0, -220}, {340, 60}, 40);
    statistics(ui, win.transform(), p.winAccuracy, p.winHeadshot, p.winKills, "win");
    win.setActive(false);

    GameObject& fail = ui.panel(canvas.transform(), "GameFailPanel", palette::kPanel);
    p.fail = fail;
    p.failLevel = ui.label(fail.transform(), "GameFailLevelTxt", "", kCentre, {0, -220}, {340, 60}, 36);
    statistics(ui, fail.transform(), p.failAccuracy, p.failHeadshot, p.failKills, "fail");
    fail.setActive(false);

    // The menu switches to this canvas when the player taps to start.
    canvas.setActive(false);
    return p;
}

std::vector<Ref<GameObject>> buildLevelRoots(Engine& engine) {
    GameObject& root = engine.createObject("Levels");
    std::vector<Ref<GameObject>> levels;
    for (int i = 0; i < kLevelCount; ++i) {
        GameObject& level = engine.createObject("Level" + std::to_string(i + 1), &root.transform());
        AudioSource& sound = level.addComponent<AudioSource>();
        sound.setClip(AudioClip::make("level-ambience", 8.0f));
        sound.setLoop(true);
        level.setActive(false);
        levels.emplace_back(level);
    }
    return levels;
}

// The modal dialog: hidden until shown; closes through a short "Quit" animation that ends by
// calling Hide.
void buildDialogBox(UiBuilder& ui) {
    GameObject& canvas = ui.canvas("DialogCanvas", 20);
    GameObject& box = ui.panel(canvas.transform(), "GetDialogBox", {0, 0, 0, 0.6f});
    GameObject& card = ui.box(box.transform(), "DialogCard", kCentre, {0, 0}, {330, 300});
    card.addComponent<Image>().colour = palette::kPanel;
    DialogBox& dialog = box.addComponent<DialogBox>();
    dialog.Title = ui.label(card.transform(), "Title", "", kTop, {0, 40}, {300, 44}, 30);
    dialog.Msg = ui.label(card.transform(), "Msg", "", kCentre, {0, -20}, {300, 90}, 22);
    Button& ok = ui.button(card.transform(), "OnButtonCall", "", kBottom, {0, -50}, {200, 60});
    dialog.ButtonTitle = ok.gameObject().transform().find("OnButtonCallText")->gameObject().getComponent<Text>();
    Ref<DialogBox> target(dialog);
    ok.onClick.addListener(dialog, [target] {
        if (target) target->OnButtonCall(true);
    });
    box.addComponent<Animator>().setController(dialogBoxAnimator());
    box.setActive(false);
}

// The fader: an invisible full-screen image whose "Action" animation calls OnAction halfway.
void buildFader(UiBuilder& ui) {
    GameObject& canvas = ui.canvas("FaderCanvas", 30);
    GameObject& fader = ui.panel(canvas.transform(), "ScreenFader", {0, 0, 0, 0}, false);
    fader.addComponent<Animator>().setController(screenFaderAnimator());
    fader.addComponent<ScreenFader>();
}

void buildMenuCanvas(UiBuilder& ui) {
    GameObject& canvas = ui.canvas("MainMenuCanvas", 0);
    GameObject& menu = ui.panel(canvas.transform(), "MainMenu", {0.12f, 0.35f, 0.55f, 1});
    ui.label(menu.transform(), "GameTitle", "Brindlecourt", kTop, {0, 120}, {340, 70}, 44);
}

}  // namespace

void buildMainMenuScene(Engine& engine, const content::Content& content) {
    UiBuilder ui(engine);
    // First, so that it is the instance when the level flow reports the level start on waking.
    engine.createObject("AnalyticsManager").addComponent<AnalyticsManager>();

    GameObject& registry = engine.createObject("ReferenceManager");
    ReferenceManager& refs = registry.addComponent<ReferenceManager>();
    PlayerManager& tuning = engine.createObject("playerManager").addComponent<PlayerManager>();
    tuning.maxSpeed = content.levelTable.rider.maxSpeed;
    tuning.playerSpeedIncreaseTime = content.levelTable.rider.playerSpeedIncreaseTime;
    tuning.playerSpeedDecreaseTime = content.levelTable.rider.playerSpeedDecreaseTime;
    refs.playerManager = tuning;

    std::vector<Ref<GameObject>> levels = buildLevelRoots(engine);

    buildMenuCanvas(ui);
    LevelPanels panels = buildGameplayCanvas(ui);
    GameObject& loadingCanvas = ui.canvas("LoadingCanvas", 10);
    Loading& back =
        buildLoadingScreen(ui, loadingCanvas.transform(), "loading", kMainMenuScene, false, false);
    buildDialogBox(ui);
    buildFader(ui);

    GamePlayManager& flow = engine.createObject("GamePlayManager").addComponent<GamePlayManager>();
    flow.Levels = levels;
    flow.loading = back;
    flow.GameFailPanel = panels.fail;
    flow.WinPanel = panels.win;
    flow.GampePlayPanel = panels.gameplay;
    flow.InGameLevelTxt = panels.inGameLevel;
    flow.GameWinLevelTxt = panels.winLevel;
    flow.GameFailLevelTxt = panels.failLevel;
    flow.winAccuracy = panels.winAccuracy;
    flow.winHeadshot = panels.winHeadshot;
    flow.winKills = panels.winKills;
    flow.failAccuracy = panels.failAccuracy;
    flow.failHeadshot = panels.failHeadshot;
    flow.failKills = panels.failKills;
}

}  // namespace bc::scenes
