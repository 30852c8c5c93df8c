#pragma once
// Runs the consent-form flow when first run: updates the consent information (with the debug
// geography and the test devices of the build's settings), loads a form when one is available,
// shows it while consent is required, and loads it again after each showing. Errors are
// logged and end the flow for this run.

#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/sdk/consent_sdk.h"

namespace bc {

class UmpManager : public Component {
public:
    // A setting of the build: 32 hexadecimal characters.
    std::string testDeviceHashedId;

    std::optional<ConsentForm> _consentForm;

protected:
    void Start() override;

private:
    void OnConsentInfoUpdated(std::optional<FormError> error);
    void LoadForm();
    void OnLoadConsentForm(std::optional<ConsentForm> form, std::optional<FormError> error);
    void OnShowForm(std::optional<FormError> error);
};

}  // namespace bc
