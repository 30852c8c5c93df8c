/*
 * Forwards the request to the registered component; true means it was passed on, not that a dialog
 * appeared.
 */
#include "services/in_app_review_hook.h"

#include "services/in_app_review.h"

namespace bc {

bool showInGameRating(Engine& /*engine*/) {
    const Ref<InAppReview>& review = InAppReview::Instance;
    if (!review) return false;
    review->ShowInGameRating();
    return true;
}

}  // namespace bc
