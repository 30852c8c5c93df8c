#pragma once
// Asks the app store's review service for its in-app review dialog and keeps the app-open ad
// from showing when the player comes back from it. The newest instance is the one reached.

#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace bc {

class ReviewClient;

class InAppReview : public Component {
public:
    static inline Ref<InAppReview> Instance;
    static constexpr float kUnblockDelay = 1.0f;

    std::shared_ptr<ReviewClient> _reviewManager;

    void ShowInGameRating();
    void UnblockAppOpen();

protected:
    void Awake() override;

private:
    Routine RequestReview();
    void ReviewSucceeded();
};

}  // namespace bc
