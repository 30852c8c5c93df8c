#pragma once
// The call from the rate-us panel into the in-app review component, which arrives with later
// work: "if the review component exists, ShowInGameRating()". Until it exists it is stood in for
// by a ReviewLaterInstance service on the engine (an empty slot means "no review component");
// when `InAppReview` lands, in_app_review_hook.cpp switches to `InAppReview::Instance` and the
// panel does not change.

#include <functional>

#include "platform/engine/engine_system.h"

namespace bc {

class Engine;

struct ReviewLaterInstance : EngineSystem {
    // InAppReview::ShowInGameRating
    std::function<void()> inAppReviewShowInGameRating;
};

// Asks for the store's review dialog; false when there is no review component.
bool showInGameRating(Engine& engine);

}  // namespace bc
