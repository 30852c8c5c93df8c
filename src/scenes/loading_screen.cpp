/*
 * Lays out a title, a hint, a percentage label and a progress bar on one panel and connects the
 * last two to a Loading component that the caller can adjust further.
 */
#include "scenes/loading_screen.h"

#include "menu/loading.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/ui_builder.h"

namespace bc::scenes {

Loading& buildLoadingScreen(UiBuilder& ui, Transform& canvas, const std::string& name,
                            const std::string& target, bool splash, bool active) {
    GameObject& screen = ui.panel(canvas, name, {0.05f, 0.07f, 0.12f, 1});
    ui.label(screen.transform(), "LoadingTitle", "Brindlecourt", kCentre, {0, -160}, {340, 60}, 40);
    ui.label(screen.transform(), "LoadingHint", "Pizzas are on the way", kCentre, {0, -100},
             {340, 40}, 20);
    Text& percentage =
        ui.label(screen.transform(), "Percentage", "00", kCentre, {0, 60}, {200, 40}, 28);
    Slider& progress = ui.slider(screen.transform(), "Progress", kCentre, {0, 110}, {300, 20});
    Loading& loading = screen.addComponent<Loading>();
    loading.Percentage = percentage;
    loading.Progress = progress;
    loading.target = target;
    loading.IsSpalsh = splash;
    // Done after the labels, slider and target are connected, so a hidden screen is already
    // complete when something shows it later.
    screen.setActive(active);
    return loading;
}

}  // namespace bc::scenes
