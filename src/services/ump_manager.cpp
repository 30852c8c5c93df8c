/*
 * Drives the consent flow as a chain of SDK callbacks: update, load, show, then load again. The
 * loop ends when consent is no longer required, when no form is available after the update, or
 * when a step reports an error. Each callback tests its Ref first, since the component may be gone
 * when the SDK answers. Start checks for the service once and the later steps rely on that.
 */
#include "services/ump_manager.h"

#include "platform/engine/engine.h"

namespace bc {

namespace {

void logFormError(Log& log, const char* step, const FormError& error) {
    log.error(str("UmpManager: ", step, " failed (", error.errorCode, "): ", error.message));
}

}  // namespace

void UmpManager::Start() {
    ConsentSdk* sdk = engine().service<ConsentSdk>();
    if (!sdk) {
        log().error("UmpManager: no consent SDK on this build; no consent form this run");
        return;
    }
    ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    request.consentDebugSettings.debugGeography = DebugGeography::EEA;
    request.consentDebugSettings.testDeviceHashedIds = {"", testDeviceHashedId};
    Ref<UmpManager> self(*this);
    sdk->update(request, [self](std::optional<FormError> error) {
        if (self) self->OnConsentInfoUpdated(std::move(error));
    });
}

void UmpManager::OnConsentInfoUpdated(std::optional<FormError> error) {
    // An empty optional means the step succeeded, here and in the other callbacks.
    if (error) {
        logFormError(log(), "consent update", *error);
        return;
    }
    if (engine().service<ConsentSdk>()->isConsentFormAvailable()) LoadForm();
}

void UmpManager::LoadForm() {
    Ref<UmpManager> self(*this);
    engine().service<ConsentSdk>()->loadConsentForm(
        [self](std::optional<ConsentForm> form, std::optional<FormError> error) {
            if (self) self->OnLoadConsentForm(form, std::move(error));
        });
}

void UmpManager::OnLoadConsentForm(std::optional<ConsentForm> form,
                                   std::optional<FormError> error) {
    // A missing form ends the flow even without an error; the substitute error with code 0 gives
    // the log something to print.
    if (error || !form) {
        logFormError(log(), "loading the consent form",
                     error ? *error : FormError{0, "no form came back"});
        return;
    }
    // Kept before the status check, so the member holds the newest loaded form even when it is not
    // shown.
    _consentForm = form;
    ConsentSdk& sdk = *engine().service<ConsentSdk>();
    if (sdk.consentStatus() != ConsentStatus::Required) return;
    Ref<UmpManager> self(*this);
    sdk.show(*_consentForm, [self](std::optional<FormError> showError) {
        if (self) self->OnShowForm(std::move(showError));
    });
}

void UmpManager::OnShowForm(std::optional<FormError> error) {
    if (error) {
        logFormError(log(), "showing the consent form", *error);
        return;
    }
    // Loaded again, it shows again only while consent is still required.
    LoadForm();
}

}  // namespace bc
