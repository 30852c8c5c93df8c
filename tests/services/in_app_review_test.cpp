// The in-app review: the store's dialog requested and launched, the app-open ad held back on
// the way there and again a second after a successful review, and errors ending it quietly.

#include "services/in_app_review.h"

#include <gtest/gtest.h>

#include "backend_world.h"

namespace bc::test {
namespace {

class InAppReviewTest : public BackendWorld {
protected:
    InAppReview& reviewer = buildOn<InAppReview>("InAppReview");
    int appOpenHeldBack = 0;

    InAppReviewTest() {
        makeFanOut();
        standIns.adMobSetInterstialAdPresent = [this] { ++appOpenHeldBack; };
    }
};

TEST_F(InAppReviewTest, ASuccessfulReviewReportsItselfAndHoldsTheAppOpenAdBackTwice) {
    reviewer.ShowInGameRating();
    EXPECT_EQ(appOpenHeldBack, 1);  // at once, before the dialog takes the screen
    driver.advance(0.6, kFps);      // request and launch
    EXPECT_EQ(calls(ReviewSandbox::kSdk),
              (std::vector<std::string>{"create_client", "request_flow", "flow_requested",
                                        "launch_flow", "flow_done"}));
    EXPECT_TRUE(logLines.contains("In app Review Successfull!"));
    EXPECT_EQ(eventNames(), std::vector<std::string>{"QV_Other_InAppReview"});
    EXPECT_EQ(designNames(), std::vector<std::string>{"QV_Other_InAppReview"});
    EXPECT_EQ(appOpenHeldBack, 1);
    driver.advance(1.0, kFps);
    EXPECT_EQ(appOpenHeldBack, 2);  // UnblockAppOpen sets the flag again
}

TEST_F(InAppReviewTest, AnErrorInEitherStepEndsTheReviewWithoutAWord) {
    struct Case {
        int requestError, launchError;
        size_t launches;
    };
    for (const Case c : {Case{3, 0, 0}, Case{0, 2, 1}}) {
        SCOPED_TRACE(str(c.requestError, "/", c.launchError));
        events.clear();
        appOpenHeldBack = 0;
        review.setRequestError(c.requestError);
        review.setLaunchError(c.launchError);
        reviewer.ShowInGameRating();
        driver.advance(2.0, kFps);
        EXPECT_EQ(count(ReviewSandbox::kSdk, "launch_flow"), c.launches);
        EXPECT_TRUE(eventNames().empty());
        EXPECT_EQ(appOpenHeldBack, 1);  // the flag set before the request stays the only one
    }
    EXPECT_FALSE(logLines.contains("In app Review Successfull!"));
}

TEST_F(InAppReviewTest, EachRequestUsesANewClientAndTheNewestComponentIsReached) {
    reviewer.ShowInGameRating();
    driver.advance(2.0, kFps);
    reviewer.ShowInGameRating();
    driver.advance(2.0, kFps);
    EXPECT_EQ(count(ReviewSandbox::kSdk, "create_client"), 2u);
    EXPECT_EQ(eventNames().size(), 2u);

    InAppReview& newer = buildOn<InAppReview>("Newer");
    EXPECT_EQ(InAppReview::Instance.get(), &newer);
}

TEST_F(InAppReviewTest, WithoutThePrimaryAdManagerTheReviewStillRuns) {
    standIns.adMobSetInterstialAdPresent = nullptr;
    reviewer.ShowInGameRating();
    driver.advance(2.0, kFps);
    EXPECT_EQ(eventNames(), std::vector<std::string>{"QV_Other_InAppReview"});
}

}  // namespace
}  // namespace bc::test
