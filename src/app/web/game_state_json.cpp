/*
 * Builds one compact JSON text from the running engine. Each part is read from the engine at the
 * moment of the call, except the rider, which comes from the tracker and is as old as its last
 * sample. A source that is absent gives null or an empty array instead of a missing top-level key,
 * so a reader can rely on the same top-level keys in each snapshot. The rider part must be built
 * before the camera part, which adds the rider's screen position to it.
 */
#include "app/web/game_state_json.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/view/camera_projection.h"
#include "app/view/synth_mixer.h"
#include "app/web/rider_tracker.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/event_system.h"
#include "platform/ui/screen_description.h"
#include "platform/world/camera.h"

namespace bc::web {
namespace {

using nlohmann::ordered_json;

bool namesAPanel(const std::string& name) {
    std::string lower(name);
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which bytes of UTF-8 names would be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A match anywhere in the name counts: "PausePanel" and "panel_2" both qualify.
    return lower.find("panel") != std::string::npos;
}

// JSON has no infinities or NaN; a number that is not finite reads as null.
ordered_json number(double value) {
    return std::isfinite(value) ? ordered_json(value) : nullptr;
}

// The key is looked up first so that a counter never stored reads as null and stays distinct from
// a stored 0. Without a store the result is null as well.
ordered_json storedInt(const PreferenceStore* prefs, const char* key) {
    if (!prefs || !prefs->hasKey(key)) return nullptr;
    return prefs->getInt(key);
}

}  // namespace

std::string gameStateJson(Engine& engine, const RiderTracker& rider) {
    ordered_json state;
    state["scene"] = engine.scenes().activeSceneName();
    // The JSON library turns a braced list of pairs that each start with a string into an object,
    // and a list of plain numbers, as for the positions below, into an array.
    state["time"] = {{"real", number(engine.time().unscaledTimeExact())},
                     {"game", number(engine.time().timeExact())},
                     {"frame", engine.time().frameCount()}};
    if (rider.found()) {
        const Vec3 p = rider.position();
        state["rider"] = {{"name", rider.name()},
                          {"position", {number(p.x), number(p.y), number(p.z)}},
                          {"speed", number(rider.speed())}};
    } else {
        state["rider"] = nullptr;
    }

    if (const Camera* camera = Camera::current(engine)) {
        const Vec3 p = camera->transform().position();
        state["camera"] = {{"name", camera->gameObject().name()},
                           {"position", {number(p.x), number(p.y), number(p.z)}}};
        // Where the camera sees the rider on the logical screen (for checking the picture).
        Vec2 seen;
        // The rider test must come first: without a rider state["rider"] is null, and indexing
        // null would turn it into an object holding only "screen". When the projection fails,
        // "screen" is left out.
        if (rider.found() && CameraProjection::of(*camera).project(rider.position(), seen))
            state["rider"]["screen"] = {number(seen.x), number(seen.y)};
    } else {
        state["camera"] = nullptr;
    }

    ordered_json canvases = ordered_json::array();
    ordered_json panels = ordered_json::array();
    ordered_json elements = ordered_json::array();
    // Without an event system the three arrays are still written, but empty.
    if (const EventSystem* events = engine.service<EventSystem>()) {
        for (const DescribedCanvas& canvas : describeScreen(*events).canvases) {
            canvases.push_back(canvas.name);
            for (const DescribedElement& e : canvas.elements) {
                // Panels are collected before the filter below, so a bare background panel that
                // shows no text and takes no pointer is still listed. An element at depth 0 is not
                // counted, whatever its name.
                if (e.depth > 0 && namesAPanel(e.name)) panels.push_back(e.name);
                if (!e.text && !e.button && !e.slider && !e.takesPointer) continue;
                ordered_json item;
                item["name"] = e.name;
                item["path"] = e.path;
                item["rect"] = {number(e.rect.x), number(e.rect.y), number(e.rect.width),
                                number(e.rect.height)};
                item["takesPointer"] = e.takesPointer;
                // The optional keys appear only on elements that have the part, so their presence
                // tells a text, a button or a slider apart.
                if (e.text) item["text"] = e.text->plain;
                if (e.button) item["interactable"] = e.button->interactable;
                if (e.slider) item["value"] = number(e.slider->value);
                elements.push_back(std::move(item));
            }
        }
    }
    state["canvases"] = std::move(canvases);
    state["panels"] = std::move(panels);
    state["elements"] = std::move(elements);

    const PreferenceStore* prefs = engine.service<PreferenceStore>();
    state["level"] = {{"index", storedInt(prefs, kLevelIndexKey)},
                      {"multiplier", storedInt(prefs, kLevelMultiplierKey)}};
    // This includes addresses that WebGame refused to pass on to the page.
    state["opened"] = engine.application().openedAddresses();
    if (const AudioMixer* mixer = engine.service<AudioMixer>()) {
        // Only SynthMixer can count voices; with another mixer the volume is still given and
        // "voices" is null.
        const auto* synth = dynamic_cast<const SynthMixer*>(mixer);
        state["audio"] = {{"listenerVolume", number(mixer->listenerVolume())},
                          {"voices", synth ? ordered_json(synth->activeVoices()) : nullptr}};
    } else {
        state["audio"] = nullptr;
    }
    state["quit"] = engine.hasQuit();
    // Texts come from content and the player's data: never let a stray byte stop the hook.
    return state.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace bc::web
