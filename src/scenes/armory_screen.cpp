/*
 * Assembles the armory's widgets and weapon models and wires them to one `ArmoryMenuHandler`,
 * which runs the screen afterwards. `buildArmoryScreen` adds the handler, copies the weapon tables
 * into it and sizes its per-weapon lists; the helpers then create the objects and store a handle
 * to each in the slot of its weapon or stat number. Button presses travel the other way, through
 * `bind`, into the handler's methods. Whatever depends on a selection, such as frames, models,
 * price and action buttons, starts hidden. The lists must be sized before the models and entries
 * are built, because those write by index.
 */
#include "scenes/armory_screen.h"

#include <array>
#include <functional>
#include <string>

#include "data/armory_keys.h"
#include "menu/armory_menu_handler.h"
#include "menu/guns_display_ui.h"
#include "menu/model_touch_area.h"
#include "menu/rotate_model_in_selection.h"
#include "menu/weapon_stats.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world/camera.h"
#include "run/off_image.h"
#include "scenes/content/content.h"
#include "scenes/ui_builder.h"

namespace bc::scenes {

namespace {

constexpr Colour kBackdrop{0.10f, 0.26f, 0.42f, 1};
constexpr Colour kEntryColour{0.16f, 0.20f, 0.30f, 1};
constexpr Colour kFrameColour{1.0f, 0.85f, 0.2f, 0.45f};
constexpr Colour kLockColour{0.85f, 0.85f, 0.9f, 1};
constexpr Colour kTrackColour{0.05f, 0.07f, 0.12f, 1};
constexpr Colour kStatBarColour{0.95f, 0.55f, 0.15f, 1};
constexpr Colour kLevelBarColour{0.35f, 0.85f, 0.4f, 1};
constexpr Colour kEffectColour{1.0f, 0.85f, 0.2f, 0.5f};

// Where the models stand and how the armory's camera sees them: the model in the upper part
// of the screen, the see-through part above the backdrop.
constexpr Vec3 kShowroom{0, 500, 0};
// The camera sits 0.83 below the models and 4.5 back, which puts them above the middle of the
// view.
constexpr Vec3 kShowroomCameraOffset{0, -0.83f, -4.5f};
constexpr float kShowroomCameraDepth = 50;  // over every level camera while it is on
constexpr float kShowroomViewDistance = 40;

constexpr const char* kTabOnSprite = "tab_on";
constexpr const char* kTabOffSprite = "tab_off";

// The stat captions beside the fixed stat texts.
constexpr std::array<const char*, kWeaponStatCount> kStatCaptions{"Power", "Reload", "Range",
                                                                  "Accuracy"};

// Each weapon's model: a body with a barrel, in its own colour.
struct WeaponLook {
    // Size of the body box. x is its length, and the barrel's position and dimensions are worked
    // out from x and y.
    Vec3 body;
    Colour colour;
};
// Rows are in weapon number order, the same number that indexes the handler's lists, so the last
// two rows are the launchers.
constexpr std::array<WeaponLook, kWeaponCount> kWeaponLooks{{
    {{1.2f, 0.28f, 0.2f}, {0.55f, 0.45f, 0.35f, 1}},
    {{1.5f, 0.32f, 0.22f}, {0.30f, 0.32f, 0.36f, 1}},
    {{1.8f, 0.36f, 0.24f}, {0.25f, 0.35f, 0.25f, 1}},
    {{1.9f, 0.42f, 0.42f}, {0.45f, 0.50f, 0.30f, 1}},
    {{2.1f, 0.50f, 0.50f}, {0.55f, 0.20f, 0.20f, 1}},
}};

using ArmoryCall = std::function<void(ArmoryMenuHandler&)>;

// Presses reach the armory through a weak handle, and stop once it is gone.
void bind(Button& button, ArmoryMenuHandler& armory, ArmoryCall call) {
    // The handle is captured by value, so the listener never holds a plain reference to a handler
    // that may be destroyed before the button.
    const Ref<ArmoryMenuHandler> target(armory);
    button.onClick.addListener(armory, [target, call = std::move(call)] {
        if (target) call(*target);
    });
}

// Makes two images on the same rectangle, a track and a horizontally filled bar, and returns only
// the bar. The track can be reached later just by its name, the bar's name plus "Track", which
// `buildStats` relies on. The fill amount is not set here.
Image& filledBar(UiBuilder& ui, Transform& parent, const std::string& name, Colour colour,
                 Vec2 anchor, Vec2 position, Vec2 size) {
    ui.image(parent, name + "Track", "", kTrackColour, anchor, position, size);
    Image& bar = ui.image(parent, name, "bar", colour, anchor, position, size);
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    return bar;
}

// One weapon's entry in its tab: tapping it selects the weapon.
void weaponEntry(UiBuilder& ui, Transform& bar, ArmoryMenuHandler& armory, int weapon, float x,
                 const std::string& name) {
    const size_t w = static_cast<size_t>(weapon);
    const std::string n = std::to_string(weapon);
    Button& button = ui.button(bar, "SelectedGun" + n, "", kCentre, {x, 0}, {118, 96});
    button.gameObject().getComponent<Image>()->colour = kEntryColour;
    bind(button, armory, [weapon](ArmoryMenuHandler& a) { a.SelectedGun(weapon); });
    Transform& at = button.gameObject().transform();

    // The frame has the button's own size, 118 by 96, so it covers the whole entry. It stays
    // hidden until the weapon is selected.
    Image& frame =
        ui.image(at, "SelectedImg" + n, "frame", kFrameColour, kCentre, {0, 0}, {118, 96});
    frame.gameObject().setActive(false);
    armory.SelectedImg[w] = frame.gameObject();

    // The name is written once here and no handle is kept, while the level label starts empty and
    // is handed to the handler to fill.
    ui.label(at, "GunNameLabel" + n, name, kTop, {0, 16}, {112, 24}, 15);
    armory.GunUpgradedTextNo[w] =
        ui.label(at, "GunUpgradedTextNo" + n, "", kTop, {8, 50}, {80, 26}, 18);
    armory.FillBar[w] =
        filledBar(ui, at, "FillBar" + n, kLevelBarColour, kBottom, {0, -14}, {100, 10});

    Image& lock = ui.image(at, "LockImg" + n, "lock", kLockColour, kTopLeft, {14, 50}, {22, 22});
    // Weapon 0 has no lock rule: its icon starts hidden and is only ever hidden again.
    lock.gameObject().setActive(weapon != 0);
    armory.LockImg[w] = lock.gameObject();
}

// Builds one row per stat: caption, value text and bar. Rows are 30 apart starting at 19, so the
// four centres fall at 19, 49, 79 and 109 inside the 128 high panel. Values and bars are appended,
// not stored by index, so this must run once on a handler whose two lists are still empty.
void buildStats(UiBuilder& ui, Transform& screen, ArmoryMenuHandler& armory) {
    GameObject& box = ui.box(screen, "GunStats", kTop, {0, 600}, {360, 128});
    box.addComponent<Image>().colour = palette::kPanel;
    Transform& at = box.transform();
    for (int s = 0; s < kWeaponStatCount; ++s) {
        const std::string n = std::to_string(s);
        const float y = 19.0f + 30.0f * static_cast<float>(s);
        ui.label(at, "GunStateCaption" + n, kStatCaptions[static_cast<size_t>(s)], kTopLeft,
                 {60, y}, {110, 26}, 18);
        armory.GunState.emplace_back(
            ui.label(at, "GunState" + n, "", kTopLeft, {150, y}, {70, 26}, 18));
        Image& bar =
            filledBar(ui, at, "GunStateBar" + n, kStatBarColour, kTopLeft, {270, y}, {150, 12});
        // The duration has no bar.
        if (!kWeaponStatHasBar[static_cast<size_t>(s)]) {
            bar.gameObject().setActive(false);
            // The name must match the one `filledBar` gives the track, since the result is used
            // without a check.
            at.find("GunStateBar" + n + "Track")->gameObject().setActive(false);
        }
        // A hidden bar is stored as well, which keeps the list position equal to the stat number
        // for the rows after it.
        armory.GunStateBar.emplace_back(bar);
    }
}

// Creates the price panel and the buy, video and equip buttons, all inactive, and gives the
// handler their objects so that it can show the ones that fit the selected weapon.
void buildControls(UiBuilder& ui, Transform& screen, ArmoryMenuHandler& armory) {
    GameObject& price = ui.box(screen, "UpgradeTxtObj", kBottom, {0, -152}, {220, 40});
    price.addComponent<Image>().colour = palette::kPanel;
    ui.label(price.transform(), "UpgradePriceCaption", "Upgrade", kCentre, {-50, 0}, {100, 36}, 20);
    armory.GunUpgradePrice =
        ui.label(price.transform(), "GunUpgradePrice", "", kCentre, {55, 0}, {100, 36}, 24);
    price.setActive(false);
    armory.UpgradeTxtObj = price;

    Button& buy = ui.button(screen, "BuyBtn", "Upgrade", kBottom, {-95, -90}, {170, 56});
    bind(buy, armory, [](ArmoryMenuHandler& a) { a.BuyBtnCall(); });
    buy.gameObject().setActive(false);
    armory.BuyBtn = buy.gameObject();

    // In the buy button's place: one of the two shows.
    Button& video = ui.button(screen, "WatchVideobtn", "Video", kBottom, {-95, -90}, {170, 56});
    ui.markAsVideo(video);
    bind(video, armory, [](ArmoryMenuHandler& a) { a.UpgradedBtnCall(); });
    video.gameObject().setActive(false);
    armory.WatchVideobtn = video.gameObject();

    Button& equip = ui.button(screen, "EquipBtn", "Equip", kBottom, {95, -90}, {170, 56});
    bind(equip, armory, [](ArmoryMenuHandler& a) { a.EquipBtnCall(); });
    equip.gameObject().setActive(false);
    armory.EquipBtn = equip.gameObject();
}

// The five weapon models on two stands under the gun model: the guns turn on the gun model's
// turntable, the launchers on their own stand (a stand under the turntable would have its
// automatic spin cancel the turntable's).
void buildModels(Engine& engine, GameObject& gunsModel, ArmoryMenuHandler& armory,
                 Transform& screen) {
    // A showroom of its own, high above every level, seen by its own camera while the armory
    // is open: the menu's view is each level's opening shot, which looks elsewhere.
    gunsModel.visual() = {};  // the stands carry the models
    gunsModel.transform().setPosition(kShowroom);
    // As a child of the gun model the camera moves with it, and is switched on and off together
    // with it.
    GameObject& view = engine.createObject("GunsModelCamera", &gunsModel.transform());
    view.transform().setLocalPosition(kShowroomCameraOffset);
    Camera& camera = view.addComponent<Camera>();
    camera.depth = kShowroomCameraDepth;
    // The models are about 4.5 units away, well within this distance of 40, while scenery near
    // height 0 lies some 500 units below and is cut off.
    camera.farClipPlane = kShowroomViewDistance;
    camera.backgroundColour = kBackdrop;
    GameObject& guns = engine.createObject("GunsDisplay", &gunsModel.transform());
    GunsDisplayUI& turntable = guns.addComponent<GunsDisplayUI>();
    GameObject& launchers = engine.createObject("LauncherDisplay", &gunsModel.transform());
    launchers.addComponent<RotateModelInSelection>();

    for (int w = 0; w < kWeaponCount; ++w) {
        const WeaponLook& look = kWeaponLooks[static_cast<size_t>(w)];
        // The stand is chosen per weapon, but the model is still stored under its weapon number,
        // so the handler need not know which stand carries it.
        Transform& stand = IsLauncher(w) ? launchers.transform() : guns.transform();
        GameObject& model = engine.createObject("GunImages" + std::to_string(w), &stand);
        model.visual() = {Shape::Box, look.body, look.colour, "weapon"};
        GameObject& barrel = engine.createObject("Barrel" + std::to_string(w), &model.transform());
        // The body's size is in its visual, not in the transform's scale, so this offset is in
        // plain units. For weapon 0, 1.2 long, the barrel's centre is at x 0.66, just past the
        // body's end at 0.6.
        barrel.transform().setLocalPosition({look.body.x * 0.55f, look.body.y * 0.15f, 0});
        barrel.visual() = {Shape::Cylinder,
                           {look.body.y * 0.5f, look.body.x * 0.45f, look.body.y * 0.5f},
                           look.colour,
                           "barrel"};
        // A cylinder stands along y, so a quarter turn about z lays it along the body's length.
        // That is why its long dimension was given as y: 0.54 for weapon 0, against 0.14 across.
        barrel.transform().setLocalEulerAngles({0, 0, 90});
        model.setActive(false);
        armory.GunImages[static_cast<size_t>(w)] = model;
    }

    UiBuilder ui(engine);
    GameObject& area = ui.box(screen, "GunsModelTouchArea", kTop, {0, 278}, {360, 180});
    // Touches are passed to the guns' turntable only; the launchers' stand is not connected to
    // this area.
    area.addComponent<ModelTouchArea>().model = turntable;
}

}  // namespace

Ref<ArmoryMenuHandler> buildArmoryScreen(Engine& engine, const content::Content& content,
                                         GameObject& shopScreen, GameObject& gunsModel) {
    UiBuilder ui(engine);
    ArmoryMenuHandler& armory = shopScreen.addComponent<ArmoryMenuHandler>();
    const content::Weapons& weapons = content.weapons;
    armory.GunName = weapons.GunName;
    armory.GunUpgradedVal = weapons.GunUpgradedVal;
    armory.LauncherUpdateVal = weapons.LauncherUpdateVal;
    armory.GunsUnlockLevel = weapons.GunsUnlockLevel;
    // `buildModels` and `weaponEntry` assign into these lists by weapon number and never grow
    // them, so without the sizes set here they would write out of bounds.
    armory.SelectedImg.resize(kWeaponCount);
    armory.GunImages.resize(kWeaponCount);
    armory.LockImg.resize(kWeaponCount);
    armory.GunUpgradedTextNo.resize(kWeaponCount);
    armory.FillBar.resize(kWeaponCount);

    // The model shows through the top of the screen; the rest has the screen's backdrop.
    Transform& at = shopScreen.transform();
    // Only the alpha changes, making the screen's own image see-through so that the showroom
    // camera's picture appears behind the widgets.
    if (Image* face = shopScreen.getComponent<Image>()) face->colour.a = 0;
    // Vertical offsets count downwards from the anchor, so a centre at -237 with a height of 474
    // places the lower edge exactly on the bottom of the screen.
    GameObject& backdrop = ui.box(at, "ArmoryBackdrop", kBottom, {0, -237}, {390, 474});
    backdrop.addComponent<Image>().colour = kBackdrop;

    armory.Guntext = ui.label(at, "Guntext", "", kTop, {0, 180}, {340, 40}, 30);
    buildModels(engine, gunsModel, armory, at);

    Button& gunTab = ui.button(at, "GunBtn", "Guns", kTop, {-95, 402}, {170, 48});
    // The argument selects the tab: 1 for the guns, 0 for the launchers.
    bind(gunTab, armory, [](ArmoryMenuHandler& a) { a.SelectBar(1); });
    armory.GunBtn = *gunTab.gameObject().getComponent<Image>();
    Button& gearTab = ui.button(at, "GearBtn", "Launchers", kTop, {95, 402}, {170, 48});
    bind(gearTab, armory, [](ArmoryMenuHandler& a) { a.SelectBar(0); });
    armory.GearBtn = *gearTab.gameObject().getComponent<Image>();
    armory.GunBtnOnSprite = armory.GearBtnOnSprite = kTabOnSprite;
    armory.GunBtnOffSprite = armory.GearBtnOffSprite = kTabOffSprite;

    // Both bars occupy the same place, so only one may be active at a time; the launcher bar is
    // switched off below and the guns show first.
    GameObject& gunBar = ui.box(at, "GunBar", kTop, {0, 482}, {380, 100});
    GameObject& gearBar = ui.box(at, "GearBar", kTop, {0, 482}, {380, 100});
    for (int w = 0; w < kWeaponCount; ++w) {
        const bool launcher = IsLauncher(w);
        // Entries are centred as a group: weapons 0 to 2 land at -125, 0 and 125, and weapons 3
        // and 4 at -65 and 65. With entries 118 wide, this leaves gaps of 7 and 12.
        const float x = launcher ? -65.0f + 130.0f * static_cast<float>(w - kFirstLauncher)
                                 : -125.0f + 125.0f * static_cast<float>(w);
        // A name list shorter than the weapon count gives the remaining entries an empty label,
        // not a read past its end.
        const std::string name = static_cast<size_t>(w) < weapons.GunName.size()
                                     ? weapons.GunName[static_cast<size_t>(w)]
                                     : std::string();
        weaponEntry(ui, (launcher ? gearBar : gunBar).transform(), armory, w, x, name);
    }
    gearBar.setActive(false);
    armory.GunBar = gunBar;
    armory.GearBar = gearBar;

    buildStats(ui, at, armory);
    buildControls(ui, at, armory);

    // Centred 278 below the top, like the touch area, so the effect appears over the models. It
    // starts hidden.
    Image& effect =
        ui.image(at, "Explosion", "upgrade_effect", kEffectColour, kTop, {0, 278}, {300, 180});
    effect.gameObject().addComponent<OffImage>();
    effect.gameObject().setActive(false);
    armory.Explosion = effect.gameObject();
    return armory;
}

}  // namespace bc::scenes
