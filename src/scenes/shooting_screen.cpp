/*
 * Builds the combat controls under one panel and stores each widget in the InputUIHandler on that
 * panel, which is what switches and updates them later. The wiring runs both ways: the fire button
 * calls the gun, and the gun is given the handler as its shootingScreen. Pieces that belong to a
 * passing state, such as the hurt flash, the scope, the reload bar and the spotted marker, start
 * hidden, and the whole panel is switched off at the end.
 */
#include "scenes/shooting_screen.h"

#include "combat/input_ui_handler.h"
#include "combat/player_gun.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/ui_builder.h"

namespace bc::scenes {

namespace {
constexpr Colour kHurt{0.9f, 0.05f, 0.05f, 0.45f};
constexpr Colour kHealth{0.2f, 0.85f, 0.3f, 1};
constexpr Colour kReload{1, 0.85f, 0.2f, 1};
constexpr Colour kCrosshair{1, 1, 1, 0.8f};
constexpr Colour kScope{0, 0, 0, 0.35f};
}  // namespace

Ref<InputUIHandler> buildShootingScreen(UiBuilder& ui, Transform& gameplayScreen,
                                        const Ref<PlayerGun>& gun) {
    GameObject& screen = ui.panel(gameplayScreen, "ShootingScreen", palette::kClear, false);
    InputUIHandler& hud = screen.addComponent<InputUIHandler>();
    Transform& root = screen.transform();

    Image& hurt = ui.image(root, "PlayerHurtImage", "hurt", kHurt, kCentre, {0, 0}, {390, 844});
    // The picture covers the whole screen, so it must not take touches, or the buttons could not
    // be pressed while it shows.
    hurt.raycastTarget = false;
    hurt.gameObject().setActive(false);
    hud.PlayerHurtImage = hurt;

    GameObject& zoomOut = ui.panel(root, "zoomOutPanel", kScope, false);
    zoomOut.setActive(false);
    hud.zoomOutPanel = zoomOut;
    Image& crosshair =
        ui.image(root, "Crosshair", "crosshair", kCrosshair, kCentre, {0, -60}, {80, 80});
    crosshair.raycastTarget = false;
    hud.Crosshair = crosshair.gameObject();
    Image& dot =
        ui.image(root, "CrosshairDot", "crosshair-dot", kCrosshair, kCentre, {0, -60}, {14, 14});
    dot.raycastTarget = false;
    dot.gameObject().setActive(false);
    hud.CrosshairDot = dot.gameObject();

    GameObject& healthPanel = ui.box(root, "HealthBarPanel", kTopLeft, {90, 130}, {150, 18});
    Image& health =
        ui.image(healthPanel.transform(), "HealthBar", "bar", kHealth, kCentre, {0, 0}, {150, 18});
    // The filled type lets the bar be drawn partly, by a fill amount, without changing its size.
    health.type = ImageType::Filled;
    health.raycastTarget = false;
    // The surrounding panel is what gets hidden, while the handler's field holds the bar inside
    // it; showing health means switching on the parent.
    healthPanel.setActive(false);
    hud.HealthBar = health;

    Text& spotted = ui.label(root, "spotted", "SPOTTED!", kTop, {0, 170}, {260, 44}, 30);
    spotted.gameObject().setActive(false);
    hud.spotted = spotted.gameObject();

    Text& count = ui.label(root, "BulletCountText", "x5", kBottomRight, {-80, -236}, {120, 40}, 28);
    hud.BulletCountText = count;

    // Offsets from the bottom count upwards as negative. The bar spans 205 to 217, above the fire
    // button, which ends at 130 + 60 = 190.
    GameObject& reload = ui.box(root, "reloadObject", kBottomRight, {-80, -211}, {120, 12});
    AudioSource& click = reload.addComponent<AudioSource>();
    click.setClip(AudioClip::make("reload-click", 0.05f));
    click.setPlayOnAwake(false);  // it clicks as the bar drains, not when it appears
    Image& bar =
        ui.image(reload.transform(), "ReloadBar", "bar", kReload, kCentre, {0, 0}, {120, 12});
    bar.type = ImageType::Filled;
    bar.raycastTarget = false;
    reload.setActive(false);
    hud.reloadObject = reload;
    hud.ReloadBar = bar;

    Button& shoot = ui.button(root, "ShootButton", "FIRE", kBottomRight, {-80, -130}, {130, 120});
    hud.ShootButton = shoot;
    // The listener outlives this call, so it keeps its own copy of the reference instead of the
    // parameter. Without a gun a press does nothing.
    Ref<PlayerGun> firing = gun;
    shoot.onClick.addListener(hud, [firing] {
        if (firing) firing->Fire();
    });

    Button& zoom = ui.button(root, "ZoomPanelUI", "ZOOM", kBottomLeft, {70, -120}, {110, 80});
    Ref<InputUIHandler> handler(hud);
    zoom.onClick.addListener(hud, [handler] {
        if (handler) handler->OnClickZoomButton();
    });
    hud.ZoomPanelUI = zoom.gameObject();

    // An empty gun is accepted: the screen is built all the same, just without this link back.
    if (gun) gun->shootingScreen = Ref<InputUIHandler>(hud);
    screen.setActive(false);
    return Ref<InputUIHandler>(hud);
}

}  // namespace bc::scenes
