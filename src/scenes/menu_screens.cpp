/*
 * Builds the menu's object tree and ties it to one `MainMenuManager`. The helpers each fill one
 * part of the canvas: they create widgets, store handles in the manager's fields and bind presses
 * to its methods, so the manager has to exist before they run. `buildMenuScreens` sets the order:
 * canvas and manager, then the screen roots, then the top bar, then the links that need objects
 * from both. It ends by giving the manager its `Screens` table and passing the handles that other
 * builders need back through `refs`.
 */
#include "scenes/menu_screens.h"

#include <functional>
#include <string>

#include "data/level_number.h"
#include "menu/cash_button_enable.h"
#include "menu/loading.h"
#include "menu/main_menu_manager.h"
#include "platform/engine/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "scenes/ad_objects.h"
#include "scenes/cash_exchanges.h"
#include "scenes/content/content.h"
#include "scenes/game_scenes.h"
#include "scenes/level_list.h"
#include "scenes/loading_screen.h"
#include "scenes/ui_builder.h"

namespace bc::scenes {

namespace {

constexpr Colour kMenuColour{0.12f, 0.35f, 0.55f, 1};
constexpr Colour kScreenColour{0.10f, 0.26f, 0.42f, 1};
// Alpha 0.6 lets the screen underneath show through. That suits the quit confirmation, which is
// entered in `Screens` as an overlay.
constexpr Colour kShadeColour{0, 0, 0, 0.6f};
constexpr Colour kBarColour{0.06f, 0.10f, 0.16f, 0.95f};
constexpr Colour kEffectColour{1.0f, 0.85f, 0.2f, 0.6f};
constexpr Colour kMarkerColour{1, 1, 1, 1};
constexpr Colour kGunColour{0.35f, 0.35f, 0.38f, 1};

// These names go to the manager as well as to the strip, so whatever marks progress later uses the
// same three sprites the strip is built from.
constexpr const char* kPrevSprite = "level_passed";
constexpr const char* kCurrentSprite = "level_current";
constexpr const char* kNextSprite = "level_coming";

// The top bar is drawn over the screens, so screens leave its height free.
constexpr float kTopBarHeight = 90;

using MenuCall = std::function<void(MainMenuManager&)>;

// Presses reach the manager through a weak handle, and stop once it is gone.
void bind(Button& button, MainMenuManager& manager, MenuCall call) {
    // `call` is taken by value and moved into the listener, so each button owns its own callable
    // and nothing refers back to the builder's stack.
    const Ref<MainMenuManager> target(manager);
    button.onClick.addListener(manager, [target, call = std::move(call)] {
        if (target) call(*target);
    });
}

// The three flags are adjacent bools, so a swapped pair still compiles: the order is top bar, hide
// previous, back button. Only the quit confirmation passes false for `hidePrevious`, because it
// opens over another screen.
Screen screen(const char* name, ScreenType type, GameObject& root, bool hasTopbar,
              bool hidePrevious, bool hasBackButton) {
    Screen s;
    s.Name = name;
    s.Type = type;
    s.HasTopbar = hasTopbar;
    s.HidePrevious = hidePrevious;
    s.HasBackButton = hasBackButton;
    s._Object = root;
    return s;
}

// A screen root over the whole canvas, hidden until the menu opens it.
GameObject& screenRoot(UiBuilder& ui, Transform& canvas, const char* name, Colour colour,
                       const char* caption) {
    // Positions are centres, measured down from the top edge. The title at 130 with height 60
    // covers 100 to 160 and so clears the 90 of the top bar by 10. A null caption means no title,
    // for screens that draw their own heading or need none.
    GameObject& root = ui.panel(canvas, name, colour);
    if (caption) {
        ui.label(root.transform(), std::string(name) + "Title", caption, kTop, {0, 130}, {340, 60},
                 40);
    }
    root.setActive(false);
    return root;
}

// Carries the handles of one card out of `upgradeCard`, because the manager keeps a separate set
// of fields for each upgrade and the helper can't know which set to fill.
struct UpgradeCard {
    Ref<GameObject> watchAd;
    Ref<Button> button;
    Ref<Text> reqCoins;
    Ref<Text> nextLvl;
    Ref<GameObject> effect;
};

// One upgrade: its title, the level it goes to, its price, the cash button and the video button
// (`WatchAd` true), and the effect shown after a purchase.
UpgradeCard upgradeCard(UiBuilder& ui, Transform& parent, MainMenuManager& manager,
                        const std::string& name, const char* title, float x,
                        const std::string& buttonName, void (MainMenuManager::*buy)(bool)) {
    // The three cards are 118 wide and placed at -124, 0 and 124, so 6 is left between neighbours
    // and the row runs from -183 to 183. A wider card needs a wider step in `buildMainScreen`.
    UpgradeCard card;
    GameObject& box = ui.box(parent, name + "Upgrade", kTop, {x, 472}, {118, 200});
    box.addComponent<Image>().colour = palette::kPanel;
    Transform& at = box.transform();
    ui.label(at, name + "Title", title, kTop, {0, 22}, {110, 30}, 22);
    // Level and price start as empty text because neither is known while building; the handles let
    // them be written later.
    card.nextLvl = ui.label(at, name + "NextLvl", "", kTop, {0, 55}, {110, 30}, 24);
    ui.image(at, name + "PriceIcon", "cash", palette::kText, kTop, {-30, 88}, {26, 26});
    card.reqCoins = ui.label(at, name + "ReqCoins", "", kTop, {14, 88}, {70, 30}, 22);

    Button& cash = ui.button(at, buttonName, "Buy", kTop, {0, 126}, {100, 44});
    // The member pointer lets one helper serve all three upgrades. Both buttons call the same
    // method, and the bool alone tells a cash purchase (false) from a video one (true).
    bind(cash, manager, [buy](MainMenuManager& m) { (m.*buy)(false); });
    card.button = cash;

    Button& video = ui.button(at, name + "WatchAd", "Video", kTop, {0, 174}, {100, 40});
    ui.markAsVideo(video);
    bind(video, manager, [buy](MainMenuManager& m) { (m.*buy)(true); });
    card.watchAd = video.gameObject();

    // At 210 the effect is taller than the 200 card and, being centred, reaches 5 past its top and
    // bottom. It starts inactive so that it doesn't show before a purchase.
    Image& effect = ui.image(at, name + "PowerUpEffect", "upgrade_effect", kEffectColour, kCentre,
                             {0, 0}, {118, 210});
    effect.gameObject().setActive(false);
    card.effect = effect.gameObject();
    return card;
}

void buildMainScreen(UiBuilder& ui, GameObject& root, MainMenuManager& manager, int levelCount) {
    Transform& at = root.transform();
    ui.label(at, "GameTitle", "Brindlecourt", kTop, {0, 130}, {340, 60}, 44);
    ui.label(at, "NextRewardCaption", "Next reward", kTop, {-50, 188}, {130, 30}, 18);
    ui.image(at, "NextRewardIcon", "cash", palette::kText, kTop, {30, 188}, {28, 28});
    manager.cashRewardText = ui.label(at, "cashRewardText", "", kTop, {84, 188}, {80, 36}, 26);

    GameObject& strip = ui.box(at, "LevelProgressionStrip", kTop, {0, 235}, {360, 36});
    // Markers step by 36 from -162, so the tenth lands at -162 + 36 * 9 = 162 and the row sits
    // centred in the 360 strip. An eleventh would be centred at 198, outside the strip's half
    // width of 180, so a longer round needs new spacing.
    for (int i = 0; i < kLevelsPerRound; ++i) {
        Image& marker = ui.image(strip.transform(), "LevelProgression" + std::to_string(i + 1),
                                 kNextSprite, kMarkerColour, kCentre,
                                 {-162.0f + 36.0f * static_cast<float>(i), 0}, {30, 30});
        // Appended in order, so index `i` holds the marker named with `i + 1`. All of them start
        // with the "coming" sprite.
        manager.LevelProgression.emplace_back(marker.gameObject());
    }
    manager.LevelProgressionPrevSprite = kPrevSprite;
    manager.LevelProgressionCurrentSprite = kCurrentSprite;
    manager.LevelProgressionNextSprite = kNextSprite;

    GameObject& list = ui.box(at, "Lvls", kTop, {0, 318}, {360, 90});
    ScrollRect& scroll = list.addComponent<ScrollRect>();
    // Centred at 45 with height 90, the content starts out covering the list box exactly. The
    // level entries go under this object, not under the box, since it is what the scroll moves.
    GameObject& listContent = ui.box(list.transform(), "LvlsContent", kTop, {0, 45}, {360, 90});
    scroll.content = *listContent.getComponent<RectTransform>();
    buildLevelList(ui, listContent.transform(), levelCount);
    manager.Lvls = scroll;

    // Button names are passed in whole because their capitals differ (`damageButton`,
    // `ZoomButton`, `boxesButton`) and can't be derived from the card's name. The returned handles
    // are then copied field by field into the matching set on the manager.
    const UpgradeCard damage = upgradeCard(ui, at, manager, "Damage", "Damage", -124,
                                           "damageButton", &MainMenuManager::OnClickDamageUpgrade);
    manager.DamageWatchAd = damage.watchAd;
    manager.damageButton = damage.button;
    manager.DamageReqCoins = damage.reqCoins;
    manager.DamageNextLvl = damage.nextLvl;
    manager.DamagePowerUpEffect = damage.effect;
    const UpgradeCard zoom = upgradeCard(ui, at, manager, "Zoom", "Zoom", 0, "ZoomButton",
                                         &MainMenuManager::OnClickZoomUpgrade);
    manager.ZoomWatchAd = zoom.watchAd;
    manager.ZoomButton = zoom.button;
    manager.ZoomReqCoins = zoom.reqCoins;
    manager.ZoomNextLvl = zoom.nextLvl;
    manager.ZoomPowerUpEffect = zoom.effect;
    const UpgradeCard boxes = upgradeCard(ui, at, manager, "Boxes", "Boxes", 124, "boxesButton",
                                          &MainMenuManager::OnClickBoxesUpgrade);
    manager.BoxesWatchAd = boxes.watchAd;
    manager.boxesButton = boxes.button;
    manager.BoxesReqCoins = boxes.reqCoins;
    manager.BoxesNextLvl = boxes.nextLvl;
    manager.BoxesPowerUpEffect = boxes.effect;

    bind(ui.button(at, "OnShopButton", "Store", kTop, {-95, 604}, {170, 52}), manager,
         [](MainMenuManager& m) { m.OnShopButton(); });
    bind(ui.button(at, "OnArmouryButton", "Armory", kTop, {95, 604}, {170, 52}), manager,
         [](MainMenuManager& m) { m.OnArmouryButton(); });
    // Offsets from the bottom edge are negative going up: this button covers 128 to 200 above the
    // edge, and the row below it covers 72 to 116.
    bind(ui.button(at, "TapToStart", "Tap to Start", kBottom, {0, -164}, {300, 72}), manager,
         [](MainMenuManager& m) { m.TapToStart(); });
    bind(ui.button(at, "OnRateUsClick", "Rate Us", kBottom, {-95, -94}, {170, 44}), manager,
         [](MainMenuManager& m) { m.OnRateUsClick(); });
    bind(ui.button(at, "OnPrivacyPolicyButton", "Privacy", kBottom, {95, -94}, {170, 44}), manager,
         [](MainMenuManager& m) { m.OnPrivacyPolicyButton(); });
}

// The quit confirmation opens over the screen below it.
void buildExitScreen(UiBuilder& ui, GameObject& root, MainMenuManager& manager) {
    GameObject& card = ui.box(root.transform(), "ExitCard", kCentre, {0, 0}, {320, 220});
    card.addComponent<Image>().colour = palette::kPanel;
    Transform& at = card.transform();
    ui.label(at, "ExitQuestion", "Quit the game?", kTop, {0, 55}, {300, 50}, 30);
    bind(ui.button(at, "OnExitButtonYes", "Yes", kBottom, {-75, -50}, {120, 56}), manager,
         [](MainMenuManager& m) { m.OnExitButtonYes(); });
    // "No" takes the same path as the top bar's back button, so closing the question needs no
    // method of its own.
    bind(ui.button(at, "OnBackButton", "No", kBottom, {75, -50}, {120, 56}), manager,
         [](MainMenuManager& m) { m.OnBackButton(); });
}

// The balance (shown twice: both labels show the one pool), the coins reward, and the back and
// settings buttons, which share a corner: a screen shows one or the other.
struct TopBar {
    // Plain pointers are enough here: `buildMenuScreens` reads them within the same call and
    // stores nothing but handles made from them.
    GameObject* bar = nullptr;
    GameObject* coinsReward = nullptr;
    GameObject* coinTarget = nullptr;
};

TopBar buildTopBar(UiBuilder& ui, Transform& canvas, MainMenuManager& manager,
                   const content::Content& content) {
    // A centre at half the height puts the bar's upper edge on the top of the canvas, so it covers
    // 0 to 90 whatever value the constant has.
    GameObject& bar = ui.box(canvas, "topBar", kTop, {0, kTopBarHeight / 2}, {390, kTopBarHeight});
    bar.addComponent<Image>().colour = kBarColour;
    Transform& at = bar.transform();

    // Back is centred at -162 and settings at 162, at opposite ends of the bar. The space between
    // is tightly filled: the gold label ends at -40 and the reward button starts at -38, so
    // widening one item means moving its neighbours.
    Button& back = ui.button(at, "BackBtn", "Back", kCentre, {-162, 0}, {58, 56});
    bind(back, manager, [](MainMenuManager& m) { m.OnBackButton(); });
    manager.BackBtn = back.gameObject();

    // The balance: the coin beside the gold, the note beside the cash, the video for coins
    // between them.
    ui.image(at, "goldIcon", "coin", palette::kText, kCentre, {-112, 0}, {28, 28});
    manager.goldText = ui.label(at, "goldText", "", kCentre, {-68, 0}, {56, 40}, 22);
    // Copied into a local so the caption and the press use one amount, and so the listener
    // captures a number and not a reference to `content`.
    const int coins = content.store.coinsReward;
    Button& reward =
        ui.button(at, "WatchMultipleVideosForCoins", str("+", coins), kCentre, {0, 0}, {76, 44});
    // The caption is looked up as a child named after the button plus "Text", and the result is
    // used directly. Renaming the button means changing this string too.
    reward.gameObject()
        .transform()
        .find("WatchMultipleVideosForCoinsText")
        ->gameObject()
        .getComponent<Text>()
        ->fontSize = 20;
    ui.markAsVideo(reward);
    bind(reward, manager, [coins](MainMenuManager& m) { m.WatchMultipleVideosForCoins(coins); });
    ui.image(at, "cashIcon", "cash", palette::kText, kCentre, {60, 0}, {30, 30});
    // The `cashPulse` box below repeats this label's position and size. Move or resize them
    // together, or the coins will land away from the figure.
    manager.cashText = ui.label(at, "cashText", "", kCentre, {103, 0}, {54, 40}, 22);
    // Where the exchange's coins land: a box of its own round the cash label, so the arrival
    // pulse moves the label and not the whole bar.
    GameObject& cashPulse = ui.box(at, "cashPulse", kCentre, {103, 0}, {54, 40});
    GameObject& coinTarget =
        ui.box(cashPulse.transform(), "cashCoinTarget", kCentre, {0, 0}, {1, 1});

    Button& settings = ui.button(at, "settingsBtn", "Settings", kCentre, {162, 0}, {58, 62});
    ui.iconAboveCaption(settings, "gear", 12);
    bind(settings, manager, [](MainMenuManager& m) { m.OnSettingsButton(); });
    manager.settingsBtn = settings.gameObject();
    // All three members have the same type, so the order here must follow the struct: bar, coins
    // reward, coin target.
    return {&bar, &reward.gameObject(), &coinTarget};
}

}  // namespace

// Call once per scene build. Each call creates a new canvas and manager and overwrites the
// handed-back fields of `refs`.
void buildMenuScreens(Engine& engine, const content::Content& content, MainMenuRefs& refs) {
    UiBuilder ui(engine);
    GameObject& canvas = ui.canvas("MainMenuCanvas", 0);
    Transform& at = canvas.transform();
    GameObject& managerObject = engine.createObject("MainMenuManager");
    MainMenuManager& manager = managerObject.addComponent<MainMenuManager>();

    GameObject& main = screenRoot(ui, at, "MainMenu", kMenuColour, nullptr);
    // `screenRoot` leaves each root inactive; the main screen is switched back on because it is
    // the one the menu starts with.
    main.setActive(true);
    buildMainScreen(ui, main, manager, static_cast<int>(content.levels.size()));
    GameObject& store = screenRoot(ui, at, "Store", kScreenColour, "Store");
    // The names cross over here: the "Shop" object is the armory and carries that title, while the
    // item shop is "Store". On the main screen, the button that opens with `OnShopButton` is the
    // one captioned "Store".
    GameObject& shop = screenRoot(ui, at, "Shop", kScreenColour, "Armory");
    GameObject& exit = screenRoot(ui, at, "Exit", kShadeColour, nullptr);
    buildExitScreen(ui, exit, manager);
    Loading& loading = buildLoadingScreen(ui, at, "MenuLoading", kMainMenuScene, false, false);
    addLoadingInterstitial(loading, true, "MenuLoading");
    // The loading screen comes with its own root, which goes into `Screens` like the others even
    // though `screenRoot` didn't make it.
    GameObject& loadingRoot = loading.gameObject();
    GameObject& bonus = screenRoot(ui, at, "BonusLevel", kScreenColour, nullptr);

    // Has to come before the next two steps, which need the reward button and the coin target it
    // returns.
    const TopBar bar = buildTopBar(ui, at, manager, content);
    // The coins reward belongs to the main screen: its button shows exactly while that does.
    main.addComponent<cashButtonEnable>().cashButton = *bar.coinsReward;
    buildCashExchanges(ui, store.transform(), at, *bar.coinTarget, content.store.exchanges);

    // The gun is an object of its own in the scene and not a child of the canvas, so hiding a
    // screen doesn't hide it. It therefore starts inactive and the manager gets a separate handle
    // to it.
    GameObject& gun = engine.createObject("GunsModel");
    gun.transform().setPosition({0, 1.2f, 3});
    gun.visual() = {Shape::Box, {1.6f, 0.35f, 0.25f}, kGunColour, "gun"};
    gun.setActive(false);

    // Name, type, top bar, full screen (false: an overlay), back button.
    manager.Screens = {
        screen("MainMenu", ScreenType::Main, main, true, true, false),
        screen("Store", ScreenType::Store, store, true, true, true),
        screen("Shop", ScreenType::Shop, shop, true, true, true),
        screen("Exit", ScreenType::Exit, exit, true, false, true),
        screen("MenuLoading", ScreenType::Loading, loadingRoot, false, true, false),
        screen("BonusLevel", ScreenType::BonusLevel, bonus, false, true, false),
    };
    manager.topBar = *bar.bar;
    manager.GunsModel = gun;
    manager.mainMenuCanvas = canvas;
    // The canvas and the dialog are copied as they stand now. Filling them in `refs` after this
    // call doesn't reach the manager; they must then be set on the manager itself.
    manager.gamePlayCanvas = refs.gamePlayCanvas;
    manager.GetDialogBox = refs.GetDialogBox;
    manager.privacyPolicyAddress = content.settings.privacyPolicyAddress;
    manager.storeDetailsPrefix = content.settings.storeDetailsPrefix;

    refs.mainMenuManager = manager;
    refs.mainMenuCanvas = canvas;
    refs.storeScreen = store;
    refs.shopScreen = shop;
    refs.bonusLevelScreen = bonus;
    refs.GunsModel = gun;
    // Taken from the manager because `buildMainScreen` returns nothing and leaves the scroll rect
    // there.
    refs.Lvls = manager.Lvls;
}

}  // namespace bc::scenes
