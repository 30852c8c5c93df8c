// The backend and the outside world on the shipped game: a start without a connection, the
// review the rate-us panel asks for, and the progression events reaching both analytics SDKs
// once the backend is up.

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app_fixture.h"
#include "data/global_constant.h"
#include "platform/sdk/event_log.h"

namespace bc::app::test {
namespace {

using Strings = std::vector<std::string>;

class BackendScenarioTest : public ScenarioTest {
protected:
    void TearDown() override {
        // The flag is global and outlives the session, and a remote value can change it, so it is
        // put back to true for the next test in the same process.
        GlobalConstant::IsAppOpen = true;
        ScenarioTest::TearDown();
    }

    // The names of one SDK's events, in order.
    Strings names(const std::string& file, const std::string& sdk, const std::string& call) {
        // Reads the events file, for runs through the sim command, where the test has no session
        // to ask.
        Strings out;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            // With exceptions switched off, a line that is not valid JSON comes back as discarded
            // and is skipped.
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_discarded() || j["sdk"] != sdk || j["call"] != call) continue;
            // An event without a name still adds an empty string, so the size of the list is the
            // number of matching calls.
            out.push_back(j.contains("name") ? j["name"].get<std::string>() : "");
        }
        return out;
    }
    // The same list taken from a live session's log, with an empty string where the name is
    // missing or is not text.
    Strings eventNames(Session& s, const char* sdk, const char* call) {
        Strings out;
        for (const EventRecord* r : s.events().find(sdk, call)) {
            const EventValue* v = r->argument("name");
            out.push_back(v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v)
                                                                       : "");
        }
        return out;
    }
    static size_t countOf(const Strings& list, const std::string& item) {
        return static_cast<size_t>(std::count(list.begin(), list.end(), item));
    }
};

TEST_F(BackendScenarioTest, AnOfflineStartShowsTheNoInternetPanelUntilTheConnectionIsBack) {
    // Both files lie beside the data folder and not in it, so TearDown does not remove them and
    // the test deletes them itself at the end.
    const std::string events = data.string() + ".events";
    const std::string log = data.string() + ".log";
    const std::string script = (sourceDir() / "tests/app/scripts/offline_start.script").string();
    ASSERT_EQ(command({"sim", "--data", data.string(), "--script", script, "--events", events,
                       "--log", log}),
              0)
        << cmdErr.str();
    EXPECT_NE(cmdOut.str().find("\"scene\":\"MainMenu\""), std::string::npos);
    // The output describes the final screen, so the panel's name being absent from it shows that
    // the panel has closed by then.
    EXPECT_EQ(cmdOut.str().find("noInternetPanel"), std::string::npos) << "the panel is closed";

    const Strings reported = names(events, "event-analytics", "log_event");
    EXPECT_EQ(countOf(reported, "QV_Other_Internet_Notavailable"), 1u);
    EXPECT_EQ(countOf(reported, "QV_Other_Internet_Available"), 0u);
    // These calls are counted by the length of the list, whether or not they carry a name.
    EXPECT_EQ(names(events, "device", "start_activity").size(), 1u) << "Wi-Fi settings, once";
    // The remote value set before the start reached the app-open flag.
    EXPECT_EQ(names(events, "backend", "get_value").size(), 1u);
    std::ifstream lines(log);
    const std::string text((std::istreambuf_iterator<char>(lines)), {});
    EXPECT_NE(text.find("Internet On Start"), std::string::npos);
    std::filesystem::remove(events);
    std::filesystem::remove(log);
}

TEST_F(BackendScenarioTest, TheNoInternetPanelIsUpInTheFirstFrame) {
    // The connection has to be cut before boot; a line played afterwards would come too late for
    // the first frame.
    Session& s = start("offline\n");
    // The boot frame builds the first scene; its first own frame brings the panel up.
    EXPECT_EQ(s.engine().find("noInternetPanel"), nullptr);
    play("frames 1\n");
    EXPECT_NE(s.engine().find("noInternetPanel"), nullptr);
    play("wait 3\n");
    EXPECT_NE(s.engine().find("noInternetPanel"), nullptr) << "over the menu too";
    EXPECT_EQ(s.engine().scenes().activeSceneName(), "MainMenu");
}

TEST_F(BackendScenarioTest, AWonLevelsProgressionEventsReachBothAnalyticsSdks) {
    Session& s = start();
    std::ifstream in(sourceDir() / "tests/app/scripts/level_one_delivery_win.script");
    // The script file is run through play() and not the sim command, so the session stays open and
    // its events can be read afterwards.
    play(std::string((std::istreambuf_iterator<char>(in)), {}));
    play("wait 1\n");
    const Strings fb = eventNames(s, "event-analytics", "log_event");
    EXPECT_EQ(countOf(fb, "QV_LVL_Start1"), 1u);
    EXPECT_EQ(countOf(fb, "QV_LVL_Complete1"), 1u);
    const Strings ga = eventNames(s, "game-analytics", "design_event");
    EXPECT_EQ(countOf(ga, "QV_LVL_Start1"), 1u);
    EXPECT_EQ(countOf(ga, "QV_LVL_Complete1"), 1u);
    EXPECT_EQ(s.events().find("game-analytics", "progression_event").size(), 2u);
}

TEST_F(BackendScenarioTest, ABackendThatCannotStartKeepsProgressionToGameAnalytics) {
    // The remote value is false on purpose: had it arrived, the flag would have changed, so a flag
    // that is still true shows that the backend's answer never reached it.
    Session& s = start("backend unavailable\nremote IsAppOpen false\n");
    play("wait-until TapToStart 20\n");
    EXPECT_EQ(countOf(eventNames(s, "event-analytics", "log_event"), "QV_LVL_Start1"), 0u);
    EXPECT_EQ(countOf(eventNames(s, "game-analytics", "design_event"), "QV_LVL_Start1"), 1u);
    EXPECT_TRUE(GlobalConstant::IsAppOpen) << "the built-in default stays";
}

TEST_F(BackendScenarioTest, FiveStarsAfterTheSecondLevelRequestTheStoresReview) {
    // Index 1 is the second level, whose finish brings up the rating panel.
    ASSERT_EQ(
        command({"prefs", "set", "BrindlecourtCurrentLevel", "int", "1", "--data", data.string()}),
        0);
    Session& s = start();
    std::ostringstream narration;
    // A crash does not end the test: the helper restarts the level and tries up to four times.
    ASSERT_EQ(rideUntilWon(narration), RideOutcome::Won) << narration.str();
    // A win alone does not show that a rating was given, so the narration is checked before the
    // review calls are expected.
    ASSERT_NE(narration.str().find("rate-us panel: five stars"), std::string::npos);
    play("wait 2\n");
    Strings review;
    for (const EventRecord& r : s.events().records())
        if (r.sdk == "review") review.push_back(r.call);
    // The comparison covers order and number, so a flow launched before its request is done, or
    // launched twice, fails.
    EXPECT_EQ(review, (Strings{"create_client", "request_flow", "flow_requested", "launch_flow",
                               "flow_done"}));
    EXPECT_EQ(countOf(eventNames(s, "event-analytics", "log_event"), "QV_Other_InAppReview"), 1u);
    EXPECT_EQ(countOf(eventNames(s, "game-analytics", "design_event"), "QV_Other_InAppReview"), 1u);
}

TEST_F(BackendScenarioTest, ThePrivacyChoicesRunTheConsentFlowAndLeadBackToTheMenu) {
    Session& s = start("consent required\n");
    play("wait-until TapToStart 20\npress settingsBtn\npress LoadUmpScene\nwait 2\n");
    EXPECT_EQ(s.engine().scenes().activeSceneName(), "GoogleUmpScene");
    Strings consent;
    for (const EventRecord& r : s.events().records())
        if (r.sdk == "consent") consent.push_back(r.call);
    // Other consent calls may be recorded as well; only the form's showing is held to exactly one.
    EXPECT_EQ(countOf(consent, "show_form"), 1u);
    EXPECT_NE(s.engine().find("concentForm"), nullptr);
    play("press URLButton\npress ConsentContinue\nwait-until TapToStart 20\n");
    // back() needs at least one opened address, which the URLButton press just before provides;
    // being the last one, it must be the privacy policy from the settings.
    EXPECT_EQ(s.engine().application().openedAddresses().back(),
              content.content->settings.privacyPolicyAddress);
}

TEST_F(BackendScenarioTest, NotRequiredConsentLoadsTheFormButNeverShowsIt) {
    Session& s = start("consent not-required\n");
    play("wait-until TapToStart 20\npress settingsBtn\npress LoadUmpScene\nwait 2\n");
    // Requiring the load keeps the next check meaningful: the form was there to be shown, and
    // still was not.
    EXPECT_EQ(s.events().find("consent", "form_loaded").size(), 1u);
    EXPECT_TRUE(s.events().find("consent", "show_form").empty());
}

}  // namespace
}  // namespace bc::app::test
