/*
 * Builds the one-line JSON picture of the screen from UiDriver's description, the active scene's
 * name and the ad state. ordered_json keeps the keys in the order they are written.
 */
#include "app/runner/screen_json.h"

#include <nlohmann/json.hpp>

#include "app/runner/ads_state.h"
#include "platform/engine/engine.h"
#include "platform/ui/screen_description.h"
#include "platform/ui/ui_driver.h"

namespace bc::app {

std::string screenJson(Engine& engine) {
    ScreenDescription screen = UiDriver(engine).describe();
    nlohmann::ordered_json canvases = nlohmann::ordered_json::array();
    for (const auto& canvas : screen.canvases) {
        nlohmann::ordered_json elements = nlohmann::ordered_json::array();
        for (const auto& e : canvas.elements) {
            // Purely structural elements are dropped, but their canvas is still listed, with an
            // empty array if nothing is left.
            if (!e.text && !e.button && !e.slider) continue;
            nlohmann::ordered_json item;
            item["name"] = e.name;
            item["path"] = e.path;
            // Each of these keys appears only when the element has that part, so a reader must not
            // count on all three.
            if (e.text) item["text"] = e.text->plain;
            if (e.button) item["interactable"] = e.button->interactable;
            if (e.slider) item["value"] = e.slider->value;
            elements.push_back(std::move(item));
        }
        canvases.push_back({{"canvas", canvas.name}, {"elements", std::move(elements)}});
    }
    return nlohmann::ordered_json{{"scene", engine.scenes().activeSceneName()},
                                  {"canvases", std::move(canvases)},
                                  {"ads", adsState(engine)}}
        .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace bc::app
