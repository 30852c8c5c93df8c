/*
 * Gives the engine one builder function per scene name, to be run when that scene loads. Splash,
 * menu and consent hand the shared content to their own builders, while gameplay ignores it and
 * gets a canvas with a caption.
 */
#include "scenes/game_scenes.h"

#include "platform/engine/engine.h"
#include "scenes/consent_scene.h"
#include "scenes/content/content.h"
#include "scenes/main_menu_scene.h"
#include "scenes/splash_scene.h"
#include "scenes/ui_builder.h"

namespace bc::scenes {

namespace {

// A scene that holds a canvas with a caption until its own components arrive.
void buildCaptionScene(Engine& engine, const char* canvasName, const char* caption) {
    UiBuilder ui(engine);
    GameObject& canvas = ui.canvas(canvasName, 0);
    // The panel's name follows from the canvas: "GamePlayCanvas" gives "GamePlayCanvasPanel".
    GameObject& panel =
        ui.panel(canvas.transform(), std::string(canvasName) + "Panel", palette::kPanel);
    ui.label(panel.transform(), "Caption", caption, kCentre, {0, 0}, {340, 60}, 28);
}

}  // namespace

void registerGameScenes(Engine& engine, const content::Content& content) {
    // Each builder copies this pointer, not the content, so a later load reads the caller's
    // object.
    const content::Content* c = &content;
    Scenes& scenes = engine.scenes();
    scenes.registerScene(kSplashScene, [c](Engine& e) { buildSplashScene(e, *c); });
    scenes.registerScene(kMainMenuScene, [c](Engine& e) { buildMainMenuScene(e, *c); });
    scenes.registerScene(kConsentScene, [c](Engine& e) { buildConsentScene(e, *c); });
    scenes.registerScene(kGamePlayScene,
                         [](Engine& e) { buildCaptionScene(e, "GamePlayCanvas", "Brindlecourt"); });
}

}  // namespace bc::scenes
