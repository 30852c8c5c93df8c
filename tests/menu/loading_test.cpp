// The loading screen: the bar's motion and percentage, the ad object half-way, the switch held
// back until the bar is nearly full, and the three ways the loader starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "level/game_world_fixture.h"
#include "menu/loading.h"
#include "menu/loading_bar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace bc::test {
namespace {

TEST(LoadingBarTest, StepChasesTheProgressAndNeverTurnsIntoNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float value, progress, frameTime, expected;
    };
    for (const Case& c : {
             Case{"far: about 0.3 per second", 0.0f, 0.9f, 0.1f, 0.3f * 0.1f / 0.9f * 1.0f},
             Case{"half-way", 0.2f, 0.45f, 0.05f, 0.2f + 0.35f * (0.3f * 0.05f / 0.25f)},
             Case{"close: lands on progress + 0.1", 0.898f, 0.9f, 1 / 60.0f, 1.0f},
             Case{"at the progress: one step to the target", 0.3f, 0.3f, 1 / 60.0f, 0.4f},
             Case{"a frame without time stays", 0.3f, 0.6f, 0.0f, 0.3f},
             Case{"no time and no distance stays", 0.0f, 0.0f, 0.0f, 0.0f},
             Case{"target past the end is held at 1", 1.0f, 1.0f, 1 / 60.0f, 1.0f},
             Case{"a value that is not a number restarts at 0", nan, 0.0f, 1 / 60.0f, 0.1f},
             Case{"progress that is not a number stays", 0.5f, nan, 1 / 60.0f, 0.5f},
         }) {
        const float next = nextLoadingBarValue(c.value, c.progress, c.frameTime);
        EXPECT_FALSE(std::isnan(next)) << c.what;
        EXPECT_NEAR(next, c.expected, 1e-6f) << c.what;
    }
}

TEST(LoadingBarTest, PercentageHasAtLeastTwoDigits) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c :
         {Case{0, "00%"}, Case{0.07f, "07%"}, Case{0.074f, "07%"}, Case{0.076f, "08%"},
          Case{0.5f, "50%"}, Case{0.99f, "99%"}, Case{1, "100%"}}) {
        EXPECT_EQ(loadingPercentText(c.value), c.text) << c.value;
    }
}

class LoadingTest : public ::testing::Test, public GameWorldFixture {
protected:
    Ref<Loading> loader;
    Slider* bar = nullptr;
    Text* percent = nullptr;
    GameObject* ad = nullptr;
    std::vector<float> barValues;  // every value the bar was given
    int adActivations = 0;

    // Counts how often its object is switched on.
    class ActivationCounter : public Component {
    public:
        explicit ActivationCounter(int& count) : count_(count) {}

    protected:
        void OnEnable() override { ++count_; }

    private:
        int& count_;
    };

    LoadingTest() {
        // A tiny menu scene built over five frames, so its progress climbs to 0.9 in steps.
        std::vector<SceneSlice> slices;
        for (int i = 0; i < 5; ++i) {
            slices.push_back([i](Engine& e) { e.createObject(str("MenuPart", i)); });
        }
        engine.scenes().registerScene("MainMenu", slices);
        engine.scenes().registerScene("GamePlay", [](Engine& e) { e.createObject("Road"); });
    }

    // A loader object, switched off as scenes hold it until someone activates it.
    void makeLoader(std::string target, bool splash, bool withAd, bool active = false) {
        engine.build([&] {
            GameObject& root = engine.createObject("loading");
            bar = &engine.createObject("Progress", &root.transform()).addComponent<Slider>();
            percent = &engine.createObject("Percentage", &root.transform()).addComponent<Text>();
            loader = root.addComponent<Loading>();
            loader->Progress = bar;
            loader->Percentage = percent;
            loader->target = std::move(target);
            loader->IsSpalsh = splash;
            if (withAd) {
                ad = &engine.createObject("InterstetialAd");
                ad->addComponent<ActivationCounter>(adActivations);
                ad->setActive(false);
                adActivations = 0;
                loader->InterstetialAd = ad;
            }
            root.setActive(active);
        });
        bar->onValueChanged.addListener([this](float v) { barValues.push_back(v); });
    }

    bool inMenu() { return engine.scenes().activeSceneName() == "MainMenu"; }
};

TEST_F(LoadingTest, RunsTheBarToTheSwitchWithTheAdHalfWay) {
    makeLoader("MainMenu", false, true);
    loader->gameObject().setActive(true);

    driver.frames(3);  // well inside the first 0.1 s
    EXPECT_EQ(percent->text, "00");
    EXPECT_EQ(bar->value(), 0.0f);

    float adAt = -1;  // the bar's value in the frame the ad object came on
    const bool switched = driver.runUntil(
        [&] {
            if (inMenu()) return true;
            if (adActivations > 0 && adAt < 0) adAt = bar->value();
            if (!barValues.empty()) {
                EXPECT_EQ(percent->text, loadingPercentText(bar->value()));
            }
            return false;
        },
        10);
    ASSERT_TRUE(switched);
    EXPECT_EQ(adActivations, 1) << "the ad object comes on exactly once";
    EXPECT_FALSE(loader) << "the new scene replaced the loader";

    // The ad came on in the first frame the bar passed one half.
    ASSERT_GT(adAt, 0.5f);
    auto firstAbove =
        std::find_if(barValues.begin(), barValues.end(), [](float v) { return v > 0.5f; });
    ASSERT_NE(firstAbove, barValues.end());
    EXPECT_EQ(*firstAbove, adAt);

    // The switch came in the frame the bar first reached 0.99, not before.
    ASSERT_GE(barValues.size(), 2u);
    EXPECT_GE(barValues.back(), 0.99f);
    EXPECT_LT(barValues[barValues.size() - 2], 0.99f);
    // Nothing went wrong on the way.
    EXPECT_FALSE(logLines.contains("not a number"));
    for (float v : barValues) EXPECT_FALSE(std::isnan(v));
}

TEST_F(LoadingTest, SwitchIsHeldBackWhileTheBarIsShort) {
    makeLoader("MainMenu", false, false);
    loader->gameObject().setActive(true);
    driver.advance(1.5);  // the scene is long built, the bar is at about a half
    EXPECT_FALSE(inMenu());
    ASSERT_TRUE(loader);
    EXPECT_LT(bar->value(), 0.99f);
    EXPECT_GT(bar->value(), 0.1f);
    EXPECT_EQ(percent->text.back(), '%');
    EXPECT_TRUE(driver.runUntil([&] { return inMenu(); }, 10)) << "a loader without an ad loads";
}

TEST_F(LoadingTest, FramesWithoutTimeLeaveTheBarWhereItIs) {
    makeLoader("MainMenu", false, false);
    loader->gameObject().setActive(true);
    driver.advance(0.3);
    const float before = bar->value();
    for (int i = 0; i < 5; ++i) engine.tick();  // the clock did not move
    EXPECT_EQ(bar->value(), before);
    EXPECT_FALSE(std::isnan(bar->value()));
    EXPECT_FALSE(logLines.contains("not a number"));
    EXPECT_TRUE(driver.runUntil([&] { return inMenu(); }, 10));
}

TEST_F(LoadingTest, MenuLoaderPlaysMenuMusicAndReportsTheScreen) {
    struct Case {
        const char* target;
        bool splash;
        std::vector<std::string> calls;
        std::vector<std::string> screens;
    };
    for (const Case& c : {
             Case{"MainMenu", false, {"MenuMusic.menu"}, {"QV_SCREEN_Loading_MainMenu"}},
             Case{"GamePlay", false, {}, {"QV_SCREEN_Loading_GamePlay"}},
             Case{"MainMenu", true, {}, {}},  // the splash loader only loads
         }) {
        laterCalls->clear();
        events.clear();
        makeLoader(c.target, c.splash, false, true);
        driver.frames(1);
        EXPECT_EQ(*laterCalls, c.calls) << c.target << " splash " << c.splash;
        EXPECT_EQ(designEvents(), c.screens) << c.target << " splash " << c.splash;
        EXPECT_TRUE(
            driver.runUntil([&] { return engine.scenes().activeSceneName() == c.target; }, 10));
        // The fan-out lived in the scene that was replaced; bring one back for the next case.
        engine.build([&] {
            analytics = &engine.createObject("AnalyticsManager").addComponent<AnalyticsManager>();
        });
    }
}

TEST_F(LoadingTest, UnknownSceneIsReportedAndNothingLoads) {
    makeLoader("NoSuchScene", false, false, true);
    driver.advance(1);
    EXPECT_TRUE(logLines.contains("NoSuchScene"));
    ASSERT_TRUE(loader);
    EXPECT_EQ(bar->value(), 0.0f);
    EXPECT_FALSE(loader->isLoading()) << "the loader may be told another scene";
    loader->SetScreen("MainMenu");
    loader->OnSceneLoad();
    EXPECT_TRUE(driver.runUntil([&] { return inMenu(); }, 10));
}

TEST_F(LoadingTest, SecondRequestWhileLoadingIsIgnored) {
    makeLoader("MainMenu", false, false, true);
    driver.frames(1);
    loader->OnSceneLoad();
    EXPECT_TRUE(logLines.contains("already loading"));
    EXPECT_TRUE(driver.runUntil([&] { return inMenu(); }, 10));
    driver.advance(5);
    EXPECT_FALSE(engine.scenes().isLoading()) << "only one load was queued";
}

}  // namespace
}  // namespace bc::test
