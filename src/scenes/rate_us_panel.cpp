/*
 * Builds the panel on a canvas of its own and connects its controls to a
 * `RateUsPanelEventListener` on the panel. Tapping a star passes its index, counted from 0, to
 * `EnableStars`; the cross goes to `OnCrossClick`. Only the panel is switched off at the end, not
 * its canvas.
 */
#include "scenes/rate_us_panel.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/ui_builder.h"
#include "services/rate_us_panel_event_listener.h"

namespace bc::scenes {

GameObject& buildRateUsPanel(UiBuilder& ui) {
    GameObject& canvas = ui.canvas("RateUsCanvas", 15);
    GameObject& panel = ui.panel(canvas.transform(), "rateUsPanel", {0, 0, 0, 0.6f});
    GameObject& card = ui.box(panel.transform(), "RateUsCard", kCentre, {0, 0}, {340, 260});
    card.addComponent<Image>().colour = palette::kPanel;
    ui.label(card.transform(), "RateUsTitle", "Enjoying the ride?", kTop, {0, 40}, {300, 44}, 28);
    ui.label(card.transform(), "RateUsMsg", "Rate us", kTop, {0, 84}, {300, 30}, 20);

    RateUsPanelEventListener& listener = panel.addComponent<RateUsPanelEventListener>();
    Ref<RateUsPanelEventListener> target(listener);
    // A control per rating step; the lit star inside it is what the listener switches on.
    for (int i = 0; i < RateUsPanelEventListener::kStarSteps; ++i) {
        const std::string step = std::to_string(i);
        // Centres run -120, -60, 0, 60, 120 for the five steps; at 52 wide the controls leave gaps
        // of 8.
        Button& control = ui.button(card.transform(), "EnableStars" + step, "", kCentre,
                                    {-120.0f + 60.0f * static_cast<float>(i), 30}, {52, 52});
        control.gameObject().getComponent<Image>()->sprite = "star-empty";
        // `i` is captured by value, so each control keeps its own number after the loop has moved
        // on.
        control.onClick.addListener(listener, [target, i] {
            if (target) target->EnableStars(i);
        });
        Image& lit = ui.image(control.transform(), "stars" + step, "star", {1, 0.85f, 0.1f, 1},
                              kCentre, {0, 0}, {44, 44});
        // Added in loop order, so `stars[i]` is the star inside control `i`.
        listener.stars.emplace_back(lit.gameObject());
    }
    Button& close =
        ui.button(card.transform(), "OnCrossClick", "X", kTopRight, {-26, 26}, {40, 40});
    close.onClick.addListener(listener, [target] {
        if (target) target->OnCrossClick();
    });
    panel.setActive(false);
    return panel;
}

}  // namespace bc::scenes
