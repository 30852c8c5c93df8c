// The rate-us panel: stars lit by the pressed one, the review asked for on four and five stars,
// and every rating closing the panel and letting the level finish.

#include <gtest/gtest.h>

#include "platform/sdk/review_sandbox.h"
#include "run/level_content_fixture.h"
#include "services/in_app_review.h"
#include "services/rate_us_panel_event_listener.h"

namespace bc::test {
namespace {

constexpr int kFps = 50;

class RateUsPanelTest : public ::testing::Test, public LevelContentFixture {
protected:
    ReviewSandbox& reviewService = engine.addService<ReviewSandbox>(events, engine.time());
    InAppReview* review = nullptr;
    GameObject* panel = nullptr;
    RateUsPanelEventListener* rating = nullptr;
    std::vector<GameObject*> stars;

    RateUsPanelTest() {
        makeLevel(10, true, [&] {
            makePanel(5);
            review = &engine.createObject("InAppReview").addComponent<InAppReview>();
        });
        driver.frames(1, kFps);
        panel->setActive(true);  // the cash unloading brings it up
    }

    void makePanel(int starCount) {
        panel = &engine.createObject("RateUsPanel");
        rating = &panel->addComponent<RateUsPanelEventListener>();
        for (int i = 0; i < starCount; ++i) {
            GameObject& star = engine.createObject(str("Star", i + 1), &panel->transform());
            star.visual() = {Shape::Quad, {40, 40, 0}, {1, 0.8f, 0.1f}, "star"};
            stars.push_back(&star);
            rating->stars.push_back(&star);
        }
        panel->setActive(false);
        registry->rateUsPanel = panel;
    }

    // Each request for the store's dialog starts with a fresh review client.
    size_t reviewRequests() const {
        return events.find(ReviewSandbox::kSdk, "create_client").size();
    }

    std::vector<bool> lit() const {
        std::vector<bool> on;
        for (auto* s : stars) on.push_back(s->activeSelf());
        return on;
    }
    static std::vector<bool> firstLit(int count) {
        std::vector<bool> on(5, false);
        for (int i = 0; i < count; ++i) on[static_cast<size_t>(i)] = true;
        return on;
    }
};

TEST_F(RateUsPanelTest, OpensWithEveryStarOff) {
    EXPECT_EQ(lit(), firstLit(0));
    rating->EnableStars(4);
    panel->setActive(false);
    panel->setActive(true);  // shown again: a fresh panel
    EXPECT_EQ(lit(), firstLit(0));
}

struct RatingCase {
    int star;
    bool asksForReview;
};

class RateUsRatings : public RateUsPanelTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RateUsRatings, EveryRatingClosesThePanelAfterHalfASecondAndTheLevelFinishes) {
    const auto c = GetParam();
    rating->EnableStars(c.star);
    EXPECT_EQ(lit(), firstLit(c.star + 1));
    EXPECT_EQ(reviewRequests(), c.asksForReview ? 1u : 0u);  // at once, or never

    driver.advance(0.44, kFps);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(spawner->IsAllDead);

    driver.advance(0.1, kFps);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(spawner->IsAllDead);
    EXPECT_TRUE(spawner->gameEndProcessed());

    driver.advance(0.6, kFps);  // the judge's half second
    EXPECT_TRUE(winShown());
    EXPECT_EQ(reviewRequests(), c.asksForReview ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Stars, RateUsRatings,
                         ::testing::Values(RatingCase{0, false}, RatingCase{2, false},
                                           RatingCase{3, true}, RatingCase{4, true}));

TEST_F(RateUsPanelTest, FiveStarsCompleteTheLevelAgainLaterWithoutASecondWin) {
    rating->EnableStars(4);
    driver.advance(1.2, kFps);  // closed at 0.5 s, win panel up by 1.0 s
    ASSERT_TRUE(winShown());
    winPanel->setActive(false);

    spawner->IsAllDead = false;  // so that the late call is seen to arrive
    driver.advance(0.2, kFps);   // 1.4 s
    EXPECT_FALSE(spawner->IsAllDead);
    driver.advance(0.2, kFps);  // 1.6 s: the review's delayed call, in real time
    EXPECT_TRUE(spawner->IsAllDead);
    driver.advance(1.0, kFps);
    EXPECT_FALSE(winShown());  // the end was processed once
}

TEST_F(RateUsPanelTest, TheReviewsLateCallRunsInRealTime) {
    rating->OnRateUs();
    engine.time().setTimeScale(0);  // the review dialog holds the game
    driver.advance(1.4, kFps);
    EXPECT_FALSE(spawner->IsAllDead);
    driver.advance(0.2, kFps);
    EXPECT_TRUE(spawner->IsAllDead);
    EXPECT_TRUE(panel->activeSelf());  // OnRateUs alone does not close the panel
}

TEST_F(RateUsPanelTest, WithoutAReviewComponentHighRatingsOnlyCloseAndFinish) {
    engine.destroy(review->gameObject());
    driver.frames(1, kFps);
    rating->EnableStars(4);
    driver.advance(0.6, kFps);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(spawner->IsAllDead);
}

TEST_F(RateUsPanelTest, AStepOutsideTheRatingIsIgnoredAndChangesNothing) {
    rating->EnableStars(1);
    for (int step : {-1, 5, 40}) {
        rating->EnableStars(step);
        EXPECT_EQ(lit(), firstLit(2)) << "step " << step;
    }
    EXPECT_EQ(logLines.count("no rating step"), 3);
    driver.advance(0.6, kFps);
    EXPECT_TRUE(spawner->IsAllDead);  // the valid press still closes the panel
    EXPECT_EQ(reviewRequests(), 0u);
}

TEST_F(RateUsPanelTest, FewerStarsThanTheStepLightsWhatExists) {
    rating->stars.resize(3);
    stars.resize(3);
    rating->EnableStars(4);
    EXPECT_EQ(lit(), std::vector<bool>(3, true));
    EXPECT_TRUE(logLines.contains("only 3 stars"));
    EXPECT_EQ(reviewRequests(), 1u);
}

TEST_F(RateUsPanelTest, CrossClosesAtOnceAndWithoutARegistryEntryClosesItself) {
    rating->OnCrossClick();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(spawner->IsAllDead);

    registry->rateUsPanel.reset();
    panel->setActive(true);
    rating->OnCrossClick();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(logLines.contains("names no rate-us panel"));
}

TEST_F(RateUsPanelTest, WithoutALevelEndJudgeTheRatingStillClosesThePanel) {
    engine.destroy(spawner->gameObject());
    driver.frames(1, kFps);
    rating->EnableStars(2);
    driver.advance(0.6, kFps);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(logLines.contains("no level-end judge"));
}

}  // namespace
}  // namespace bc::test
