/*
 * Polls reachability and only opens the panel from the frame update; closing is left to the OK
 * handler, which checks the connection again. A returning connection therefore does not close the
 * panel by itself.
 */
#include "services/internet_checker.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/sdk/device_platform.h"

namespace bc {

bool InternetChecker::online() {
    auto* device = engine().service<DevicePlatform>();
    // Without the device service there is nothing to say the connection is gone.
    return !device || device->internetReachability() != NetworkReachability::NotReachable;
}

void InternetChecker::OnEnable() {
    engine().dontDestroyOnLoad(gameObject());
}

void InternetChecker::Update() {
    // While the panel is up the reachability query is skipped, and without an assigned panel there
    // is no watch at all.
    if (!noInternetPanel || noInternetPanel->activeSelf()) return;
    if (!online()) noInternetPanel->setActive(true);
}

void InternetChecker::OnOkInternetConnectionPanel() {
    if (online()) {
        // Sets the scale to 1 outright; a different scale in force before the panel is not
        // restored.
        engine().time().setTimeScale(1);
        if (noInternetPanel) noInternetPanel->setActive(false);
        return;
    }
    auto* device = engine().service<DevicePlatform>();
    if (!device || !device->runsOnAndroid()) return;
    log().info("Internet On Start");
    const AndroidActivity activity = device->currentActivity();
    const PlatformCallResult started = device->startActivity(activity, {kWifiSettingsAction});
    if (!started.ok) {
        log().error("InternetChecker: could not open the Wi-Fi settings: " + started.error);
        return;
    }
    log().info("Internet On end");
}

}  // namespace bc
