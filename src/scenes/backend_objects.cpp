/*
 * Creates an object each for `firebasecall` and `UseOfPrefListner`, then a canvas with a dimmed
 * panel, a card, two labels and an OK button. The canvas carries the `InternetChecker`, which is
 * handed the panel and receives the button's clicks. The panel is filled first and switched off
 * last, so it starts hidden.
 */
#include "scenes/backend_objects.h"

#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/ui_builder.h"
#include "services/firebasecall.h"
#include "services/internet_checker.h"
#include "services/use_of_pref_listner.h"

namespace bc::scenes {

namespace {

// Above every other canvas: nothing else may be played while the panel is up.
constexpr int kNoInternetSortOrder = 40;

void buildNoInternetPanel(Engine& engine) {
    UiBuilder ui(engine);
    // The checker sits on the canvas and not on the panel, so switching the panel off leaves the
    // checker's own object on.
    GameObject& canvas = ui.canvas("NoInternetCanvas", kNoInternetSortOrder);
    InternetChecker& checker = canvas.addComponent<InternetChecker>();
    GameObject& panel = ui.panel(canvas.transform(), "noInternetPanel", {0, 0, 0, 0.75f});
    GameObject& card = ui.box(panel.transform(), "NoInternetCard", kCentre, {0, 0}, {330, 250});
    // Opaque: the menu's labels must not show through the message.
    Colour opaque = palette::kPanel;
    opaque.a = 1;
    card.addComponent<Image>().colour = opaque;
    ui.label(card.transform(), "NoInternetTitle", "No internet connection", kTop, {0, 50},
             {300, 40}, 26);
    ui.label(card.transform(), "NoInternetMsg", "Connect to the internet to keep playing.", kTop,
             {0, 100}, {300, 60}, 20);
    Button& ok = ui.button(card.transform(), "OnOkInternetConnectionPanel", "OK", kBottom, {0, -50},
                           {160, 56});
    // The listener keeps a `Ref` and tests it on each click, so a click after the checker is gone
    // does nothing.
    Ref<InternetChecker> target(checker);
    ok.onClick.addListener(checker, [target] {
        if (target) target->OnOkInternetConnectionPanel();
    });
    checker.noInternetPanel = panel;
    panel.setActive(false);
}

}  // namespace

void buildBackendObjects(Engine& engine) {
    engine.createObject("firebasecall").addComponent<firebasecall>();
    engine.createObject("UseOfPrefListner").addComponent<UseOfPrefListner>();
    buildNoInternetPanel(engine);
}

}  // namespace bc::scenes
