/*
 * Holds the answers a script chooses for the sandboxes until there is an engine to give them to.
 * set() only changes the struct, so it works before the game starts; applyTo() pushes the whole
 * state and can be repeated after a later change.
 */
#include "app/runner/outside_world.h"

#include "platform/engine/engine.h"
#include "platform/sdk/device_platform_sandbox.h"
#include "services/firebasecall.h"

namespace bc::app {

bool OutsideWorld::set(const ScriptCommand& c) {
    switch (c.kind) {
        case CommandKind::Offline:
            online = false;
            return true;
        case CommandKind::Online:
            online = true;
            return true;
        case CommandKind::Remote:
            // Any word other than "true" counts as false here; the script parser has already
            // limited the choice to the two.
            remoteIsAppOpen = c.choice == "true";
            return true;
        case CommandKind::Fetch:
            return fetchOutcomeFromName(c.choice, fetch);
        case CommandKind::Backend:
            backendAvailable = c.choice == "available";
            return true;
        case CommandKind::Consent:
            return consentStatusFromName(c.choice, consent);
        case CommandKind::ConsentFails:
            return consentStepFromName(c.choice, failingConsentStep);
        default:
            return false;
    }
}

void OutsideWorld::applyTo(Engine& engine) const {
    if (auto* device = engine.service<DevicePlatformSandbox>()) device->setOnline(online);
    if (auto* backend = engine.service<BackendSandbox>()) {
        // Without a `remote` command the optional is empty, and the backend is sent no value at
        // all, which differs from sending false.
        if (remoteIsAppOpen) backend->setRemoteValue(firebasecall::kIsAppOpenKey, *remoteIsAppOpen);
        backend->setFetchOutcome(fetch);
        backend->setDependencyStatus(backendAvailable ? DependencyStatus::Available
                                                      : DependencyStatus::UnavailableOther);
    }
    if (auto* consentSdk = engine.service<ConsentSandbox>()) {
        consentSdk->setStatusAfterUpdate(consent);
        consentSdk->setFailingStep(failingConsentStep);
    }
}

}  // namespace bc::app
