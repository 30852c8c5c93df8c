#pragma once
// Watches the connection every frame and brings up the no-internet panel while the device is
// offline. The panel's OK button closes it once the connection is back (and lets the game run
// at full speed again); while still offline it opens the Wi-Fi settings screen on Android and
// leaves the panel up.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class GameObject;

class InternetChecker : public Component {
public:
    static constexpr const char* kWifiSettingsAction = "android.settings.WIFI_SETTINGS";

    Ref<GameObject> noInternetPanel;

    void OnOkInternetConnectionPanel();

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool online();
};

}  // namespace bc
