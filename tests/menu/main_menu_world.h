/*
 * Builds a complete main menu in a test engine and gives tests a handle on its parts.
 * buildMainMenu creates the objects in a single build call, wires them into the manager's fields
 * and returns plain pointers to the same objects, which the engine owns. The fixture first sets up
 * what the menu leans on, such as level rewards, click sounds and the registry; a test then stores
 * its balance and levels, calls makeMenu and presses buttons through menu(). The results are read
 * back from the parts in ui, the stored values and one shared list of recorded calls.
 */
#pragma once
// A main menu for tests. `buildMainMenu` makes a MainMenuManager with a screen root per screen
// type (the flags of the shipped scene unless told otherwise), the top bar with its labels and
// buttons, the three upgrade cards, the progress strip, the level list, the gun model and the
// two canvases; other subsystems' tests use it wherever the real menu must be there.
// `MainMenuWorld` adds what the menu's own tests watch: numbered click sounds, stand-ins for the
// store list and the bonus-skin offer, the dialog box and the rider's upgrade particle.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "audio/haptics_controller.h"
#include "audio/sound_controller.h"
#include "data/reference_manager.h"
#include "level/game_world_fixture.h"
#include "menu/dialog_box.h"
#include "menu/main_menu_manager.h"
#include "menu/spooder_man_skin_handler.h"
#include "menu/store_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "run/player_controller.h"

namespace bc::test {

struct MenuUpgradeParts {
    GameObject* watchAd = nullptr;
    Button* button = nullptr;
    Text* reqCoins = nullptr;
    Text* nextLvl = nullptr;
    GameObject* effect = nullptr;
};

// The values index MainMenuParts::upgrades and must keep the order of upgradeNames in
// buildMainMenu. The enum is unscoped so that a value works as an index without a cast.
enum MenuUpgrade { kDamage = 0, kZoom = 1, kBoxes = 2 };

struct MainMenuParts {
    MainMenuManager* menu = nullptr;
    std::array<GameObject*, 6> screens{};  // by ScreenType; null for a type left out
    GameObject* topBar = nullptr;
    GameObject* backBtn = nullptr;
    GameObject* settingsBtn = nullptr;
    GameObject* gunsModel = nullptr;
    GameObject* menuCanvas = nullptr;
    GameObject* gamePlayCanvas = nullptr;
    GameObject* settings = nullptr;
    Text* goldText = nullptr;
    Text* cashText = nullptr;
    Text* cashRewardText = nullptr;
    std::array<MenuUpgradeParts, 3> upgrades{};
    std::vector<Image*> markers;
    ScrollRect* levelList = nullptr;

    // Dereferences without a check, so ask only for types that were built; a type listed in
    // MainMenuShape::missing has a null entry.
    GameObject& screen(ScreenType type) const { return *screens[static_cast<size_t>(type)]; }
    bool shown(ScreenType type) const { return screen(type).activeSelf(); }
};

struct MainMenuShape {
    // Types that open over the current screen: their record gets HidePrevious false. A test that
    // sets this list replaces the default, so Exit must be named again to stay an overlay.
    std::vector<ScreenType> overlays{ScreenType::Exit};
    std::vector<ScreenType> missing;  // types given no record
    int markers = 10;
    Ref<DialogBox> dialog;
};

inline bool contains(const std::vector<ScreenType>& types, ScreenType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

inline MainMenuParts buildMainMenu(Engine& engine, const MainMenuShape& shape = {}) {
    MainMenuParts p;
    // Components are added and their fields filled inside one build call, so that the menu's
    // start-up code runs only after the wiring is complete.
    engine.build([&] {
        GameObject& canvas = engine.createObject("MainMenuCanvas");
        p.menuCanvas = &canvas;
        Transform& at = canvas.transform();
        MainMenuManager& m = engine.createObject("MainMenuManager").addComponent<MainMenuManager>();
        p.menu = &m;

        const char* names[] = {"MainMenu", "Store", "Shop", "Exit", "MenuLoading", "BonusLevel"};
        // The index is cast to ScreenType, so names must follow the enum's order; screens uses the
        // same index.
        for (int t = 0; t < 6; ++t) {
            const auto type = static_cast<ScreenType>(t);
            if (contains(shape.missing, type)) continue;
            GameObject& root = engine.createObject(names[t], &at);
            root.setActive(type == ScreenType::Main);
            p.screens[static_cast<size_t>(t)] = &root;
            Screen s;
            s.Name = names[t];
            s.Type = type;
            s.HasTopbar = type != ScreenType::Loading && type != ScreenType::BonusLevel;
            s.HidePrevious = !contains(shape.overlays, type);
            s.HasBackButton =
                type == ScreenType::Store || type == ScreenType::Shop || type == ScreenType::Exit;
            s._Object = root;
            m.Screens.push_back(s);
        }

        GameObject& bar = engine.createObject("topBar", &at);
        p.topBar = &bar;
        m.topBar = bar;
        p.goldText = &engine.createObject("goldText", &bar.transform()).addComponent<Text>();
        p.cashText = &engine.createObject("cashText", &bar.transform()).addComponent<Text>();
        m.goldText = *p.goldText;
        m.cashText = *p.cashText;
        p.backBtn = &engine.createObject("BackBtn", &bar.transform());
        p.settingsBtn = &engine.createObject("settingsBtn", &bar.transform());
        m.BackBtn = *p.backBtn;
        m.settingsBtn = *p.settingsBtn;

        // With Main left out, its labels, markers and cards hang from the canvas instead, so the
        // manager's fields are still filled.
        Transform& main = p.screens[0] ? p.screens[0]->transform() : at;
        p.cashRewardText = &engine.createObject("cashRewardText", &main).addComponent<Text>();
        m.cashRewardText = *p.cashRewardText;
        for (int i = 0; i < shape.markers; ++i) {
            GameObject& marker = engine.createObject(str("LevelProgression", i + 1), &main);
            p.markers.push_back(&marker.addComponent<Image>());
            m.LevelProgression.emplace_back(marker);
        }
        m.LevelProgressionPrevSprite = "prev";
        m.LevelProgressionCurrentSprite = "current";
        m.LevelProgressionNextSprite = "next";
        GameObject& list = engine.createObject("Lvls", &main);
        list.addComponent<RectTransform>();
        p.levelList = &list.addComponent<ScrollRect>();
        m.Lvls = *p.levelList;

        const char* upgradeNames[] = {"Damage", "Zoom", "Boxes"};
        for (int u = 0; u < 3; ++u) {
            MenuUpgradeParts& parts = p.upgrades[static_cast<size_t>(u)];
            const std::string name = upgradeNames[u];
            parts.watchAd = &engine.createObject(name + "WatchAd", &main);
            parts.button = &engine.createObject(name + "Button", &main).addComponent<Button>();
            parts.reqCoins = &engine.createObject(name + "ReqCoins", &main).addComponent<Text>();
            parts.nextLvl = &engine.createObject(name + "NextLvl", &main).addComponent<Text>();
            parts.effect = &engine.createObject(name + "PowerUpEffect", &main);
            parts.effect->setActive(false);
        }
        // The manager has separate fields for each upgrade, so the cards are wired one by one; a
        // new part in MenuUpgradeParts needs a line in all three blocks.
        const auto& d = p.upgrades[kDamage];
        m.DamageWatchAd = *d.watchAd;
        m.damageButton = *d.button;
        m.DamageReqCoins = *d.reqCoins;
        m.DamageNextLvl = *d.nextLvl;
        m.DamagePowerUpEffect = *d.effect;
        const auto& z = p.upgrades[kZoom];
        m.ZoomWatchAd = *z.watchAd;
        m.ZoomButton = *z.button;
        m.ZoomReqCoins = *z.reqCoins;
        m.ZoomNextLvl = *z.nextLvl;
        m.ZoomPowerUpEffect = *z.effect;
        const auto& b = p.upgrades[kBoxes];
        m.BoxesWatchAd = *b.watchAd;
        m.boxesButton = *b.button;
        m.BoxesReqCoins = *b.reqCoins;
        m.BoxesNextLvl = *b.nextLvl;
        m.BoxesPowerUpEffect = *b.effect;

        p.gunsModel = &engine.createObject("GunsModel");
        p.gunsModel->setActive(false);
        m.GunsModel = *p.gunsModel;
        p.settings = &engine.createObject("settings", &at);
        p.settings->setActive(false);
        m.settings = *p.settings;
        // A root object beside the menu canvas, not under it: starting a level turns that one off
        // and this one on.
        p.gamePlayCanvas = &engine.createObject("GamePlayCanvas");
        p.gamePlayCanvas->setActive(false);
        m.mainMenuCanvas = canvas;
        m.gamePlayCanvas = *p.gamePlayCanvas;
        m.GetDialogBox = shape.dialog;
        m.privacyPolicyAddress = "https://brindlecourt.example/privacy";
        m.storeDetailsPrefix = "https://store.example/details?id=";
    });
    return p;
}

// The constructor prepares the surroundings but makes no menu, so a test can still change the
// profile, offerExists or the registry before makeMenu puts them to use.
class MainMenuWorld : public ::testing::Test, public GameWorldFixture {
protected:
    DialogBox* dialog = nullptr;
    Text* dialogTitle = nullptr;
    Text* dialogMsg = nullptr;
    Text* dialogButton = nullptr;
    GameObject* upgradeParticle = nullptr;
    StoreUI* store = nullptr;  // refreshing it hides the primary network's banner
    ReferenceManager* registry = nullptr;
    bool offerExists = true;
    MainMenuParts ui;

    MainMenuWorld() {
        // A static flag outlives the fixture, so it is set here and put back in the destructor;
        // otherwise a test that turns vibration off would change the next one.
        HapticsController::isVibrations = true;
        for (int i = 0; i < 10; ++i) {
            bl_LevelData::Level level;
            level.RewardSring = str("+", 100 * (i + 1));
            profile->levelData.Levels.push_back(level);
        }
        // Numbered, so that a test can tell which click sound the menu asked for.
        audio.sound->clickSounds.clear();
        for (int i = 0; i < 6; ++i) {
            // The names are click0 to click5, so a recorded click4 means the clip at index 4.
            audio.sound->clickSounds.push_back(AudioClip::make(str("click", i), 0.08f));
        }
        engine.build([&] {
            GameObject& box = engine.createObject("GetDialogBox");
            dialogTitle = &engine.createObject("Title", &box.transform()).addComponent<Text>();
            dialogMsg = &engine.createObject("Msg", &box.transform()).addComponent<Text>();
            dialogButton =
                &engine.createObject("ButtonTitle", &box.transform()).addComponent<Text>();
            dialog = &box.addComponent<DialogBox>();
            dialog->Title = *dialogTitle;
            dialog->Msg = *dialogMsg;
            dialog->ButtonTitle = *dialogButton;
            box.setActive(false);

            registry = &engine.createObject("ReferenceManager").addComponent<ReferenceManager>();
            GameObject& offer = engine.createObject("BonusLevelOffer");
            registry->spooderManSkinHandler = offer.addComponent<SpooderManSkinHandler>();
            offer.setActive(false);
            store = &engine.createObject("StoreUI").addComponent<StoreUI>();
            store->gameObject().setActive(false);
            GameObject& rider = engine.createObject("Rider");
            PlayerController& controller = rider.addComponent<PlayerController>();
            upgradeParticle = &engine.createObject("playerUpdateParticle", &rider.transform());
            // Tests read activeSelf, the particle's own flag, which can turn on although the rider
            // above it is inactive.
            upgradeParticle->setActive(false);
            controller.playerUpdateParticle = *upgradeParticle;
            rider.setActive(false);  // the rider waits for the level
            registry->playerController = controller;
        });
    }
    ~MainMenuWorld() override { HapticsController::isVibrations = true; }

    // The menu, created as the scene creates it; the stored values must be in place before.
    void makeMenu(MainMenuShape shape = {}) {
        // shape is a copy, so the default dialog can be filled in without touching the caller's; a
        // test that passes its own dialog keeps it.
        if (!shape.dialog) shape.dialog = *dialog;
        // Removes the reference from the registry for the rest of the test; setting offerExists
        // back to true does not restore it.
        if (!offerExists) registry->spooderManSkinHandler = {};
        // Replaces the pointers in ui without destroying an earlier menu; a test that makes
        // several destroys the old one first.
        ui = buildMainMenu(engine, shape);
        ui.menu->storeUI = *store;
    }
    MainMenuManager& menu() const { return *ui.menu; }

    // The click sounds played so far ("click0", ...), the vibration pulses ("Vibrate 5") and the
    // calls of the other stand-ins, each kind in order; clearFeedback forgets them all.
    std::vector<std::string> linesStarting(std::string_view prefix, bool keepPrefix) const {
        std::vector<std::string> lines;
        for (const std::string& line : *laterCalls) {
            // Matches at position 0 only. For example, soundSource.click4 gives click4 when the
            // prefix is dropped, while Vibrate 5 is kept whole.
            if (line.rfind(prefix, 0) == 0) {
                lines.push_back(keepPrefix ? line : line.substr(prefix.size()));
            }
        }
        return lines;
    }
    std::vector<std::string> clicks() const { return linesStarting("soundSource.", false); }
    std::vector<std::string> pulses() const { return linesStarting("Vibrate ", true); }
    std::vector<std::string> adCalls() const { return linesStarting("AdsManager.", true); }
    // The one list feeds clicks, pulses, adCalls and storeRefreshes, so clearing it resets them
    // together.
    void clearFeedback() { laterCalls->clear(); }
    // Relies on the banner call a refresh leaves behind, so a HideBanner from elsewhere is counted
    // too; call clearFeedback first to count from zero.
    int storeRefreshes() const {
        return static_cast<int>(linesStarting("AdMob.HideBanner", true).size());
    }
    bool musicTrackOn(int track) const {
        return audio.sound->Musics[static_cast<size_t>(track)]->activeSelf();
    }

    bool dialogShown() const { return dialog->gameObject().activeSelf(); }
    // Joins the button events in order with single spaces; with none the result is empty, and
    // other events are skipped.
    std::string buttonEvents() const {
        std::string out;
        for (const auto& name : designEvents()) {
            if (name.rfind("QV_BTN_", 0) == 0) out += (out.empty() ? "" : " ") + name;
        }
        return out;
    }
    // A missing key and a stored 0 look alike under the default fallback; pass another value to
    // tell them apart.
    int storedInt(std::string_view key, int fallback = 0) const {
        return prefs.getInt(key, fallback);
    }
};

}  // namespace bc::test
