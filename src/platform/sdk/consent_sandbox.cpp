/*
 * Plays the consent flow from scripted choices. Update, load and show each log the call, settle
 * through errorFor whether it fails, and queue the answer in async_ for a later frame. They share
 * status_, which changes only when an update or a show succeeds. Keeping the steps in order is up
 * to the caller, as none of them checks that another ran before it.
 */
#include "platform/sdk/consent_sandbox.h"

#include "platform/sdk/name_table.h"

namespace bc {

namespace {

constexpr std::array<Named<ConsentStatus>, 4> kStatuses{
    {{ConsentStatus::Unknown, "undetermined"},
     {ConsentStatus::NotRequired, "not-required"},
     {ConsentStatus::Required, "required"},
     {ConsentStatus::Obtained, "obtained"}}};

constexpr std::array<Named<ConsentStep>, 3> kSteps{
    {{ConsentStep::Update, "update"}, {ConsentStep::Load, "load"}, {ConsentStep::Show, "show"}}};

const char* stepName(ConsentStep step) {
    return nameIn(kSteps, step);
}

}  // namespace

const char* consentStatusName(ConsentStatus status) {
    return nameIn(kStatuses, status);
}

bool consentStatusFromName(std::string_view name, ConsentStatus& status) {
    return valueIn(kStatuses, name, status);
}

// An unknown name gives false and leaves step untouched.
bool consentStepFromName(std::string_view name, std::optional<ConsentStep>& step) {
    // Handled before the table because no enumerator stands for it. The empty result, passed to
    // setFailingStep, means that no step fails.
    if (name == "none") {
        step.reset();
        return true;
    }
    ConsentStep found = ConsentStep::Update;
    if (!valueIn(kSteps, name, found)) return false;
    step = found;
    return true;
}

std::optional<FormError> ConsentSandbox::errorFor(ConsentStep step) const {
    // An empty failing_ compares unequal to every step, so nothing fails by default.
    if (failing_ != step) return std::nullopt;
    // Codes are the enumerator plus one, which keeps 0 free: a failing Load gives code 2 and "load
    // failed".
    return FormError{static_cast<int>(step) + 1, std::string(stepName(step)) + " failed"};
}

void ConsentSandbox::update(const ConsentRequestParameters& request,
                            std::function<void(std::optional<FormError>)> done) {
    const auto& debug = request.consentDebugSettings;
    log_.record(kSdk, "update",
                {arg("under_age_of_consent", request.tagForUnderAgeOfConsent),
                 arg("debug_geography", static_cast<int>(debug.debugGeography)),
                 arg("test_devices", static_cast<int>(debug.testDeviceHashedIds.size()))});
    // Settled at the call, so changing the failing step afterwards does not alter an answer
    // already queued.
    auto error = errorFor(ConsentStep::Update);
    async_.after(kStepSeconds, [this, error, done = std::move(done)] {
        // Read at delivery, unlike the error. A failed update keeps the old status; a successful
        // one replaces even Obtained.
        if (!error) status_ = statusAfterUpdate_;
        log_.record(kSdk, "updated", {arg("error", error ? error->message : std::string())});
        done(error);
    });
}

bool ConsentSandbox::isConsentFormAvailable() {
    log_.record(kSdk, "is_form_available", {arg("available", formAvailable_)});
    return formAvailable_;
}

void ConsentSandbox::loadConsentForm(
    std::function<void(std::optional<ConsentForm>, std::optional<FormError>)> done) {
    log_.record(kSdk, "load_form");
    auto error = errorFor(ConsentStep::Load);
    async_.after(kStepSeconds, [this, error, done = std::move(done)] {
        log_.record(kSdk, "form_loaded", {arg("error", error ? error->message : std::string())});
        // The callback gets either a form or an error, never both. Only a successful load uses up
        // a number, so the first form is 1.
        if (error) {
            done(std::nullopt, error);
        } else {
            done(ConsentForm{++forms_}, std::nullopt);
        }
    });
}

ConsentStatus ConsentSandbox::consentStatus() {
    log_.record(kSdk, "consent_status", {arg("status", consentStatusName(status_))});
    return status_;
}

void ConsentSandbox::show(const ConsentForm& form,
                          std::function<void(std::optional<FormError>)> done) {
    log_.record(kSdk, "show_form", {arg("form", form.id)});
    auto error = errorFor(ConsentStep::Show);
    async_.after(kShowSeconds, [this, error, done = std::move(done)] {
        // Set before the callback runs, so that it already reads Obtained. After a failed show the
        // status stays as it was.
        if (!error) status_ = ConsentStatus::Obtained;
        log_.record(kSdk, "form_closed", {arg("error", error ? error->message : std::string())});
        done(error);
    });
}

}  // namespace bc
