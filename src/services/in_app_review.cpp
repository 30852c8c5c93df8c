#include "services/in_app_review.h"

#include <memory>

#include "platform/engine/engine.h"
#include "platform/sdk/review_service.h"
#include "services/analytics_manager.h"
#include "services/stand_in_instances.h"

namespace bc {

void InAppReview::Awake() {
    takeOver(Instance, *this);
}

void InAppReview::ShowInGameRating() {
    // The store's dialog takes the screen: coming back from it is no app-open moment.
    SetInterstialAdPresent(engine());
    startCoroutine(RequestReview());
}

namespace {

// One step of the review service, shared with the SDK's callback, which may arrive after the
// routine waiting for it has stopped.
struct ReviewStep {
    bool done = false;
    int error = 0;
    ReviewInfo info;
};

std::shared_ptr<ReviewStep> requestFlow(ReviewClient& client) {
    auto step = std::make_shared<ReviewStep>();
    client.requestReviewFlow([step](int error, ReviewInfo info) { *step = {true, error, info}; });
    return step;
}

std::shared_ptr<ReviewStep> launchFlow(ReviewClient& client, const ReviewInfo& info) {
    auto step = std::make_shared<ReviewStep>();
    client.launchReviewFlow(info, [step](int error) {
        step->done = true;
        step->error = error;
    });
    return step;
}

}  // namespace

void InAppReview::ReviewSucceeded() {
    log().info("In app Review Successfull!");
    if (AnalyticsManager::instance) {
        AnalyticsManager::instance->FB_CustomOtherEvent("InAppReview");
        AnalyticsManager::instance->GA_CustomOtherEvent("InAppReview");
    }
    invoke("UnblockAppOpen", kUnblockDelay, [this] { UnblockAppOpen(); });
}

Routine InAppReview::RequestReview() {
    auto* service = engine().service<ReviewService>();
    if (!service) co_return;
    _reviewManager = service->createClient();
    const std::shared_ptr<ReviewClient> client = _reviewManager;

    const std::shared_ptr<ReviewStep> request = requestFlow(*client);
    while (!request->done) co_await NextFrame{};
    if (request->error != 0) co_return;

    const std::shared_ptr<ReviewStep> launch = launchFlow(*client, request->info);
    while (!launch->done) co_await NextFrame{};
    if (launch->error != 0) co_return;
    ReviewSucceeded();
}

void InAppReview::UnblockAppOpen() {
    // True, not false: the next return from the background after this also skips the
    // app-open ad.
    SetInterstialAdPresent(engine());
}

}  // namespace bc
