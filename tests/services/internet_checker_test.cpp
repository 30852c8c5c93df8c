// The no-internet panel: up in the first frame offline, OK opening the Wi-Fi settings while
// still offline (on Android) and closing the panel once the connection is back.

#include "services/internet_checker.h"

#include <gtest/gtest.h>

#include "backend_world.h"

namespace bc::test {
namespace {

class InternetCheckerTest : public BackendWorld {
protected:
    InternetChecker* checker = nullptr;
    GameObject* panel = nullptr;

    // The checker is looked up, not created, because buildBackend() places it. The assertions are
    // fatal, and a fatal failure in SetUp() keeps the test body from running with null pointers.
    void SetUp() override {
        buildBackend();
        checker = engine.findObjectOfType<InternetChecker>();
        ASSERT_NE(checker, nullptr);
        panel = checker->noInternetPanel.get();
        ASSERT_NE(panel, nullptr);
    }

    // Counts attempts, including those the platform refuses.
    size_t wifiStarts() const { return count(DevicePlatformSandbox::kSdk, "start_activity"); }
};

TEST_F(InternetCheckerTest, OfflineAtStartShowsThePanelInTheFirstFrame) {
    EXPECT_FALSE(panel->activeSelf());
    // No frame has run yet, so the panel can only come up through the single frame after the
    // connection is cut.
    device.setOnline(false);
    driver.frames(1, kFps);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(InternetCheckerTest, OkWhileOfflineOpensWifiSettingsAndOnlineOkClosesAndRestoresTime) {
    device.setOnline(false);
    driver.frames(1, kFps);
    engine.time().setTimeScale(0);  // the game was paused under the panel

    checker->OnOkInternetConnectionPanel();
    ASSERT_EQ(wifiStarts(), 1u);
    const EventRecord& start = *events.find(DevicePlatformSandbox::kSdk, "start_activity")[0];
    EXPECT_EQ(std::get<std::string>(*start.argument("action")), "android.settings.WIFI_SETTINGS");
    EXPECT_TRUE(logLines.contains("Internet On Start"));
    EXPECT_TRUE(logLines.contains("Internet On end"));
    // OK while offline must leave both the panel and the zero time scale alone; only the online
    // press below puts the scale back to 1.
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 0.0f);

    device.setOnline(true);
    driver.frames(1, kFps);
    EXPECT_TRUE(panel->activeSelf());  // only OK closes it
    checker->OnOkInternetConnectionPanel();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    EXPECT_EQ(wifiStarts(), 1u);
}

TEST_F(InternetCheckerTest, OffAndroidOrWhenTheSettingsCannotOpenThePanelJustStays) {
    device.setOnline(false);
    driver.frames(1, kFps);

    // Off Android no start is attempted, so not even the opening log line appears.
    device.setRunsOnAndroid(false);
    checker->OnOkInternetConnectionPanel();
    EXPECT_EQ(wifiStarts(), 0u);
    EXPECT_FALSE(logLines.contains("Internet On Start"));

    device.setRunsOnAndroid(true);
    device.failActivityStarts("no activity handles the intent");
    checker->OnOkInternetConnectionPanel();
    // The refused start is still counted, but the failure cuts the attempt short before its
    // closing log line.
    EXPECT_EQ(wifiStarts(), 1u);
    EXPECT_TRUE(logLines.contains("could not open the Wi-Fi settings: no activity handles"));
    EXPECT_FALSE(logLines.contains("Internet On end"));
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(InternetCheckerTest, ThePanelSurvivesSceneLoadsAndStillComesUp) {
    // The next scene builds nothing, so a checker found after the load has to be the one carried
    // over.
    engine.scenes().registerScene("Next", [](Engine&) {});
    engine.scenes().loadScene("Next");
    driver.frames(2, kFps);
    ASSERT_EQ(engine.findObjectOfType<InternetChecker>(), checker);
    device.setOnline(false);
    driver.frames(1, kFps);
    EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
}  // namespace bc::test
