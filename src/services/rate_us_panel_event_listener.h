#pragma once
// The five-star rate-us panel that the end of a level can bring up. Pressing a star lights it
// and the ones before it; four or five stars also ask for the store's review dialog. Any rating
// closes the panel half a second later and completes the level through the level-end judge, so
// the win panel follows.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class GameObject;

class RateUsPanelEventListener : public Component {
public:
    // The rating steps are indices 0 to 4; from this index on the rating asks for a review.
    static constexpr int kStarSteps = 5;
    static constexpr int kFirstReviewStar = 3;
    // Game seconds from a rating to the panel closing.
    static constexpr float kCloseDelay = 0.5f;
    // Real seconds from a review request to completing the level.
    static constexpr float kReviewCompleteDelay = 1.5f;

    std::vector<Ref<GameObject>> stars;  // one per rating step, in order

    // A star pressed: `i` is its index, 0 to 4.
    void EnableStars(int i);
    // Asks for the review dialog and completes the level 1.5 s of real time later.
    void OnRateUs();
    // Completes the level and closes the panel.
    void OnCrossClick();

protected:
    void OnEnable() override;

private:
    void setStarsLit(int count);
};

}  // namespace bc
