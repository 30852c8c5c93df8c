/*
 * Turns a star press into lit stars, an optional review request and the completion of the level.
 * Completing means setting the spawner's IsAllDead flag, which the delayed close does after any
 * valid rating. A high rating also schedules it from OnRateUs, on a separate real-time delay.
 */
#include "services/rate_us_panel_event_listener.h"

#include <algorithm>

#include "data/reference_manager.h"
#include "platform/engine/engine.h"
#include "run/spawner.h"
#include "services/in_app_review_hook.h"

namespace bc {
namespace {

void completeLevel(Log& log) {
    if (Spawner::Instance) {
        Spawner::Instance->IsAllDead = true;
    } else {
        log.error("RateUsPanelEventListener: no level-end judge to complete the level");
    }
}

}  // namespace

void RateUsPanelEventListener::OnEnable() {
    setStarsLit(0);
}

// Stars from count onwards are switched off too, so a lower rating after a higher one unlights the
// rest; a count of 0 clears the row.
void RateUsPanelEventListener::setStarsLit(int count) {
    for (size_t i = 0; i < stars.size(); ++i) {
        if (stars[i]) stars[i]->setActive(static_cast<int>(i) < count);
    }
}

void RateUsPanelEventListener::EnableStars(int i) {
    if (i < 0 || i >= kStarSteps) {
        log().warn(str("RateUsPanelEventListener: no rating step ", i, "; ignored"));
        return;
    }
    // Turns an index into a count: step 3 lights four stars and, being kFirstReviewStar, also asks
    // for the review.
    const int lit = i + 1;
    if (lit > static_cast<int>(stars.size())) {
        log().warn(str("RateUsPanelEventListener: rating step ", i, " but only ", stars.size(),
                       " stars; lighting what exists"));
    }
    setStarsLit(std::min(lit, static_cast<int>(stars.size())));

    if (i >= kFirstReviewStar) OnRateUs();
    invoke("OnCrossClick", kCloseDelay, [this] { OnCrossClick(); });
}

// The hook's result is ignored, so the completion is scheduled even when there is no review
// component.
void RateUsPanelEventListener::OnRateUs() {
    showInGameRating(engine());
    // Real time: the review dialog may hold the game while it is up.
    engine()
        .tweens()
        .delayedCall(kReviewCompleteDelay, [this] { completeLevel(log()); })
        .link(*this);
}

void RateUsPanelEventListener::OnCrossClick() {
    completeLevel(log());
    if (ReferenceManager::instance && ReferenceManager::instance->rateUsPanel) {
        ReferenceManager::instance->rateUsPanel->setActive(false);
        return;
    }
    // Without the registry's entry the panel would stay up over the win panel for good.
    log().warn("RateUsPanelEventListener: the registry names no rate-us panel; closing this one");
    gameObject().setActive(false);
}

}  // namespace bc
