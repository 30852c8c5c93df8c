#include "services/in_app_review_hook.h"

#include "platform/engine/engine.h"

namespace bc {

bool showInGameRating(Engine& engine) {
    auto* s = engine.service<ReviewLaterInstance>();
    if (!s || !s->inAppReviewShowInGameRating) return false;
    s->inAppReviewShowInGameRating();
    return true;
}

}  // namespace bc
