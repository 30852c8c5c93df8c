#pragma once
// What the sandboxes of the outside world answer in a headless session, as the script sets it:
// the device's connection, the remote "IsAppOpen" value, the next fetch's outcome, whether the
// backend's dependencies are usable, the consent status and a failing consent step. Settings
// made before the game starts are handed to the sandboxes as they are added.

#include <optional>

#include "app/runner/script.h"
#include "platform/sdk/backend_sandbox.h"
#include "platform/sdk/consent_sandbox.h"

namespace bc {
class Engine;
}

namespace bc::app {

struct OutsideWorld {
    bool online = true;
    std::optional<bool> remoteIsAppOpen;
    FetchOutcome fetch = FetchOutcome::Success;
    bool backendAvailable = true;
    ConsentStatus consent = ConsentStatus::Required;
    std::optional<ConsentStep> failingConsentStep;

    // Takes the setting of a before-start command; false for any other command.
    bool set(const ScriptCommand& command);
    // Hands every setting to the engine's sandboxes (those it has).
    void applyTo(Engine& engine) const;
};

}  // namespace bc::app
