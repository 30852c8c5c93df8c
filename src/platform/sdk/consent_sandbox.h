#pragma once
// Stands in for the consent-form SDK: sdk "consent". Tests and scripts choose the status the
// update brings, whether a form is available, and an error for any one step. The update's
// request is logged with its geography and the number of test devices, never their ids.
// Showing a form stands for the player's choice: afterwards consent is obtained.

#include "platform/sdk/consent_sdk.h"
#include "platform/sdk/event_log.h"
#include "platform/sdk/pending_completions.h"

namespace bc {

enum class ConsentStep { Update, Load, Show };

class ConsentSandbox : public ConsentSdk {
public:
    static constexpr const char* kSdk = "consent";
    static constexpr double kStepSeconds = 0.05;
    static constexpr double kShowSeconds = 0.5;  // the player reads and chooses

    ConsentSandbox(EventLog& log, const Time& time) : log_(log), async_(time) {}

    void update(const ConsentRequestParameters& request,
                std::function<void(std::optional<FormError>)> done) override;
    bool isConsentFormAvailable() override;
    void loadConsentForm(
        std::function<void(std::optional<ConsentForm>, std::optional<FormError>)> done) override;
    ConsentStatus consentStatus() override;
    void show(const ConsentForm& form, std::function<void(std::optional<FormError>)> done) override;

    void frameStart() override { async_.deliverDue(); }

    // ---- what tests and scripts choose
    // The status the consent information holds once updated.
    void setStatusAfterUpdate(ConsentStatus status) { statusAfterUpdate_ = status; }
    void setFormAvailable(bool available) { formAvailable_ = available; }
    // Every call of this step fails (until cleared with std::nullopt).
    void setFailingStep(std::optional<ConsentStep> step) { failing_ = step; }
    ConsentStatus status() const { return status_; }

private:
    std::optional<FormError> errorFor(ConsentStep step) const;

    EventLog& log_;
    PendingCompletions async_;
    ConsentStatus statusAfterUpdate_ = ConsentStatus::Required;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = true;
    std::optional<ConsentStep> failing_;
    int forms_ = 0;
};

const char* consentStatusName(ConsentStatus status);
bool consentStatusFromName(std::string_view name, ConsentStatus& status);
bool consentStepFromName(std::string_view name, std::optional<ConsentStep>& step);

}  // namespace bc
