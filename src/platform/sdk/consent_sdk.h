#pragma once
// The consent-form SDK: update the consent information, ask whether a form is available, load
// a form, read the consent status, show a form. Every callback arrives later, on the main
// thread, with an error or nothing.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine_system.h"

namespace bc {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings consentDebugSettings;
};

struct FormError {
    int errorCode = 0;
    std::string message;
};

// A loaded form, by the SDK's number for it.
struct ConsentForm {
    int id = 0;
};

class ConsentSdk : public EngineSystem {
public:
    virtual void update(const ConsentRequestParameters& request,
                        std::function<void(std::optional<FormError>)> done) = 0;
    virtual bool isConsentFormAvailable() = 0;
    virtual void loadConsentForm(
        std::function<void(std::optional<ConsentForm>, std::optional<FormError>)> done) = 0;
    virtual ConsentStatus consentStatus() = 0;
    virtual void show(const ConsentForm& form,
                      std::function<void(std::optional<FormError>)> done) = 0;
};

}  // namespace bc
