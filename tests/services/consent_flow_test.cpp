// The consent scene: the form updated, loaded and shown while consent is required (and loaded
// again after each showing), errors ending the flow, the form object shown on Android only and
// the privacy policy button opening its address.

#include "services/ump_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "backend_world.h"
#include "platform/engine/game_object.h"
#include "scenes/consent_scene.h"
#include "scenes/content/content.h"
#include "services/concent_form_open.h"
#include "services/url_button.h"

namespace bc::test {
namespace {

using Strings = std::vector<std::string>;

// Finds the content folder from the environment variable or, failing that, by walking up from the
// working directory. Started in /src/build/tests with the content in /src, it tries tests, then
// build, then stops at /src. At the root, parent_path() returns the path itself, which ends the
// loop even when nothing was found.
std::filesystem::path shippedContent() {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("BC_TEST_SOURCE_DIR"); dir && *dir)
        return std::filesystem::path(dir) / "content";
    std::filesystem::path p = std::filesystem::current_path();
    while (!std::filesystem::exists(p / "content" / "levels.json") && p != p.parent_path())
        p = p.parent_path();
    return p / "content";
}

class ConsentFlowTest : public BackendWorld {
protected:
    content::LoadResult shipped = content::loadContent(shippedContent());

    // Stops before the test body when loading failed, since the tests dereference shipped.content.
    void SetUp() override { ASSERT_TRUE(shipped.ok()); }

    void buildScene() {
        engine.build([&] { scenes::buildConsentScene(engine, *shipped.content); });
        // Long enough for the whole chain of delayed answers, so tests can compare the finished
        // call list.
        driver.advance(3.0, kFps);
    }
    Strings consentCalls() const { return calls(ConsentSandbox::kSdk); }
};

TEST_F(ConsentFlowTest, RequiredConsentShowsTheFormUntilThePlayerHasChosen) {
    // Must come before buildScene(), which runs the flow to its end.
    consent.setStatusAfterUpdate(ConsentStatus::Required);
    buildScene();
    // Closing the form loads the next one. By then the status is Obtained, so the second
    // consent_status is not followed by another show_form.
    EXPECT_EQ(consentCalls(), (Strings{"update", "updated", "is_form_available", "load_form",
                                       "form_loaded", "consent_status", "show_form", "form_closed",
                                       "load_form", "form_loaded", "consent_status"}));
    EXPECT_EQ(consent.status(), ConsentStatus::Obtained);  // shown once, then idle
}

TEST_F(ConsentFlowTest, TheRequestCarriesTheDebugSettingsButNoDeviceId) {
    buildScene();
    const EventRecord& update = *events.find(ConsentSandbox::kSdk, "update")[0];
    EXPECT_EQ(std::get<bool>(*update.argument("under_age_of_consent")), false);
    EXPECT_EQ(std::get<int64_t>(*update.argument("debug_geography")), 1);  // EEA
    EXPECT_EQ(std::get<int64_t>(*update.argument("test_devices")), 2);     // "" and the setting
    const std::string& id = shipped.content->settings.consent.testDeviceHashedId;
    // find() matches an empty text at position 0, so the search below means something only for a
    // real id.
    ASSERT_FALSE(id.empty());
    for (const EventRecord& r : events.records()) EXPECT_EQ(r.toJson().find(id), std::string::npos);
}

TEST_F(ConsentFlowTest, ConsentNotRequiredOrObtainedLoadsTheFormWithoutShowingIt) {
    for (ConsentStatus status :
         {ConsentStatus::NotRequired, ConsentStatus::Obtained, ConsentStatus::Unknown}) {
        SCOPED_TRACE(consentStatusName(status));
        // Each round builds the scene again, so the counts of one hold only with the earlier
        // records gone.
        events.clear();
        consent.setStatusAfterUpdate(status);
        buildScene();
        EXPECT_EQ(count(ConsentSandbox::kSdk, "form_loaded"), 1u);
        EXPECT_EQ(count(ConsentSandbox::kSdk, "show_form"), 0u);
        ASSERT_NE(engine.findObjectOfType<UmpManager>(), nullptr);
    }
}

// Each step fails in its answer, so the answer's record must be the last one. After a failed
// showing there is no load_form, unlike after a normal close.
TEST_F(ConsentFlowTest, AnErrorAtAnyStepIsLoggedAndEndsTheFlow) {
    struct Case {
        ConsentStep step;
        const char* lastCall;
        const char* logged;
    };
    for (const Case c :
         {Case{ConsentStep::Update, "updated", "consent update failed"},
          Case{ConsentStep::Load, "form_loaded", "loading the consent form failed"},
          Case{ConsentStep::Show, "form_closed", "showing the consent form failed"}}) {
        SCOPED_TRACE(c.logged);
        events.clear();
        // The form is shown only when consent is required, so the Show case could not be reached
        // otherwise.
        consent.setStatusAfterUpdate(ConsentStatus::Required);
        consent.setFailingStep(c.step);
        buildScene();
        EXPECT_EQ(consentCalls().back(), c.lastCall);
        EXPECT_TRUE(logLines.contains(c.logged));
    }
}

// The update itself succeeds here. The flow stops at the availability question, without load_form.
TEST_F(ConsentFlowTest, NoFormAvailableMeansNothingIsLoaded) {
    consent.setFormAvailable(false);
    buildScene();
    EXPECT_EQ(consentCalls(), (Strings{"update", "updated", "is_form_available"}));
}

TEST_F(ConsentFlowTest, TheFormObjectShowsOnAndroidOnlyAndThePolicyButtonOpensItsAddress) {
    buildScene();
    ConcentFormOpen* opener = engine.findObjectOfType<ConcentFormOpen>();
    ASSERT_NE(opener, nullptr);
    GameObject* form = opener->concentForm.get();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->activeSelf());

    device.setRunsOnAndroid(false);
    // Switched off by hand first, so the check below shows that the opener does not turn it on
    // again.
    form->setActive(false);
    // Switching the opener off and on makes it run its activation step again, now on a device that
    // is not Android.
    opener->gameObject().setActive(false);
    opener->gameObject().setActive(true);
    EXPECT_FALSE(form->activeSelf());

    URLButton* link = engine.findObjectOfType<URLButton>();
    ASSERT_NE(link, nullptr);
    link->Click();
    link->url.clear();
    link->Click();  // an empty address is handed on as it is
    // Both clicks must appear in order, so a button that skipped the empty address would fail.
    EXPECT_EQ(engine.application().openedAddresses(),
              (Strings{shipped.content->settings.privacyPolicyAddress, ""}));
}

}  // namespace
}  // namespace bc::test
