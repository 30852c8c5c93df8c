#include "scenes/splash_scene.h"

#include "platform/engine/engine.h"
#include "scenes/ad_objects.h"
#include "scenes/backend_objects.h"
#include "scenes/content/content.h"
#include "scenes/game_scenes.h"
#include "scenes/loading_screen.h"
#include "scenes/profile_objects.h"
#include "scenes/ui_builder.h"
#include "services/analytics_manager.h"

namespace bc::scenes {

void buildSplashScene(Engine& engine, const content::Content& content) {
    // The package identifier is a setting of the build; the store page address depends on it.
    engine.application().setIdentifier(content.settings.packageIdentifier);
    buildProfileObjects(engine, content);
    buildAdObjects(engine, content.settings);
    // Each scene carries its own fan-out; it lives as long as the scene.
    engine.createObject("AnalyticsManager").addComponent<AnalyticsManager>();
    // After the fan-out, which the backend reports the connection to once it is up.
    buildBackendObjects(engine);
    UiBuilder ui(engine);
    GameObject& canvas = ui.canvas("SplashCanvas", 0);
    buildLoadingScreen(ui, canvas.transform(), "SplashLoading", kMainMenuScene, true, true);
}

}  // namespace bc::scenes
