/*
 * Sets up the analytics and consent managers first, then the screen: a caption, the consent form
 * object with its opener, a privacy policy button and a continue button. The test device id and
 * the policy address come from the content's settings. Continue leads out through a loading screen
 * on a second canvas, which is built before the button so that the click can switch it on.
 */
#include "scenes/consent_scene.h"

#include "menu/loading.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/content/content.h"
#include "scenes/game_scenes.h"
#include "scenes/loading_screen.h"
#include "scenes/ui_builder.h"
#include "services/analytics_manager.h"
#include "services/concent_form_open.h"
#include "services/ump_manager.h"
#include "services/url_button.h"

namespace bc::scenes {

void buildConsentScene(Engine& engine, const content::Content& content) {
    engine.createObject("AnalyticsManager").addComponent<AnalyticsManager>();
    UmpManager& ump = engine.createObject("UmpManager").addComponent<UmpManager>();
    ump.testDeviceHashedId = content.settings.consent.testDeviceHashedId;

    UiBuilder ui(engine);
    GameObject& canvas = ui.canvas("ConsentCanvas", 0);
    GameObject& panel = ui.panel(canvas.transform(), "ConsentCanvasPanel", palette::kPanel);
    ui.label(panel.transform(), "Caption", "Privacy choices", kTop, {0, 120}, {340, 60}, 30);

    // What the consent form stands on; the SDK draws the form itself over the game.
    GameObject& form = ui.box(panel.transform(), "concentForm", kCentre, {0, -60}, {330, 240});
    form.addComponent<Image>().colour = {1, 1, 1, 0.08f};
    ui.label(form.transform(), "ConsentFormMsg",
             "Your privacy choices are asked for where the law requires them.", kCentre, {0, 0},
             {300, 120}, 20);
    form.setActive(false);
    // The opener stands beside the form, not on it, because the form starts switched off and the
    // opener's own object must stay on to show it. Its box has no size, as it draws nothing.
    GameObject& opener = ui.box(panel.transform(), "ConcentFormOpen", kCentre, {0, 0}, {0, 0});
    opener.addComponent<ConcentFormOpen>().concentForm = form;

    Button& policy =
        ui.button(panel.transform(), "URLButton", "Privacy policy", kBottom, {0, -200}, {260, 56});
    URLButton& link = policy.gameObject().addComponent<URLButton>();
    link.url = content.settings.privacyPolicyAddress;
    Ref<URLButton> linkTarget(link);
    policy.onClick.addListener(link, [linkTarget] {
        if (linkTarget) linkTarget->Click();
    });

    // Back to the menu behind the loading screen, as every other way into the menu.
    GameObject& loadingCanvas = ui.canvas("LoadingCanvas", 10);
    Loading& loader =
        buildLoadingScreen(ui, loadingCanvas.transform(), "loading", kMainMenuScene, false, false);
    Button& done =
        ui.button(panel.transform(), "ConsentContinue", "Continue", kBottom, {0, -120}, {260, 56});
    // The click loads no scene itself; it only switches on the loader's object, which was given
    // `kMainMenuScene` above.
    Ref<GameObject> loading(loader.gameObject());
    done.onClick.addListener(ump, [loading] {
        if (loading) loading->setActive(true);
    });
}

}  // namespace bc::scenes
