#pragma once
// Brings the backend up at start-up: checks that the backend SDK is usable, switches event
// analytics on (which lets progression events through, see AnalyticsManager), sets the
// sign-up-method user property, logs the standard level-start event, installs the remote
// defaults, fetches the remote values with no caching and copies "IsAppOpen" into
// GlobalConstant::IsAppOpen. It also reports once per start whether the device is online.
//
// The first instance stays registered; a later copy is not destroyed and runs the whole
// start-up again. Every continuation of the SDK's tasks runs on the main thread.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/sdk/backend_sdk.h"

namespace bc {

class firebasecall : public Component {
public:
    static inline Ref<firebasecall> Instance;

    static constexpr const char* kIsAppOpenKey = "IsAppOpen";
    static constexpr bool kIsAppOpenDefault = true;
    static constexpr const char* kSignUpMethod = "Google";

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    bool firebaseInitialized = false;

protected:
    void Awake() override;

private:
    void InitializeFirebase();
    void FetchDataAsync();
    void FetchComplete(TaskEnd end);
    void ApplyRemoteValues();
    void ReportConnectivity();
};

}  // namespace bc
