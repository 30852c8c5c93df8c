/*
 * Builds a level by passing one LevelFrame through the builders for its route, customers, hazards,
 * finish and scenery, then wires what they return into the root's LevelScript. The route comes
 * first and its start and path go to the script at the end, together with the finish's win effect.
 * The menu's levels are made by running this once for each layout.
 */
#include "scenes/level_builder.h"

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "run/level_script.h"
#include "run/spawner.h"
#include "scenes/level_combat.h"
#include "scenes/level_customers.h"
#include "scenes/level_cut_scene.h"
#include "scenes/level_finish.h"
#include "scenes/level_frame.h"
#include "scenes/level_pickups.h"
#include "scenes/level_props.h"
#include "scenes/level_route.h"
#include "scenes/level_scenery.h"
#include "scenes/level_traffic.h"
#include "scenes/level_trains.h"

namespace bc::scenes {

namespace {

Colour32 colour32(content::ByteColour c) {
    return Colour32{c.r, c.g, c.b, c.a};
}

}  // namespace

BuiltLevel buildLevel(Engine& engine, GameObject& root, const content::LevelLayout& layout) {
    // The frame gets the root's BuildWhenShown, so this component must be added before the section
    // builders run.
    const LevelFrame frame(engine, root.transform(), layout, root.addComponent<BuildWhenShown>());
    BuiltLevel built;
    built.root = root;
    // A label already on the root is kept; otherwise index 0 reads "level 1".
    if (root.visual().label.empty()) root.visual().label = str("level ", layout.index + 1);

    const RouteObjects route = buildRoute(frame);
    built.route = route.route;
    buildDeliveries(frame);
    buildParcelPickUp(frame);
    buildParcelReceivers(frame);
    buildCashPickups(frame);
    buildBalloons(frame);
    buildTraffic(frame);
    buildTrains(frame);
    buildHurdles(frame);
    buildPatches(frame);
    buildCombatStretches(frame);
    const Ref<GameObject> winEffect = buildFinish(frame);
    buildScenery(frame);
    built.cutScene = buildCutScene(frame);

    LevelScript& script = root.addComponent<LevelScript>();
    script.playerStartPosition = route.start;
    script.playerComputerScript = route.route;
    script.planeColor = colour32(layout.planeColor);
    script.winEffect = winEffect;
    built.script = script;
    built.spawner = root.addComponent<Spawner>();
    return built;
}

// An empty list still makes the "Levels" object and returns no roots.
std::vector<Ref<GameObject>> buildLevels(Engine& engine,
                                         const std::vector<content::LevelLayout>& levels) {
    GameObject& all = engine.createObject("Levels");
    std::vector<Ref<GameObject>> roots;
    for (size_t i = 0; i < levels.size(); ++i) {
        GameObject& level = engine.createObject("Level" + std::to_string(i + 1), &all.transform());
        AudioSource& sound = level.addComponent<AudioSource>();
        sound.setClip(AudioClip::make("level-ambience", 8.0f));
        sound.setLoop(true);
        buildLevel(engine, level, levels[i]);
        // buildLevel leaves the root's active state alone, so it is switched off here, once
        // everything below it is in place.
        level.setActive(false);
        roots.emplace_back(level);
    }
    return roots;
}

}  // namespace bc::scenes
