#pragma once
// The parcel shop's offer screen. Opening it shows a shopkeeper's portrait; accepting costs one
// rewarded video and loads the shop's special parcels onto the rider's stack, with a happy
// shopkeeper and 500 more cash on the win panel; declining sends the rider on with a sad one.
// A video that was not watched changes nothing: the screen stays open and the rider waits.

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class CheckPointHandler;
class CheckPoints;
class Image;

class PickParcelEventListner : public Component {
public:
    static constexpr int Happy = Animator::stringToHash("happy");
    static constexpr int Sad = Animator::stringToHash("sad");
    static constexpr std::string_view kPlacement = "EarnButtonRewarded";
    static constexpr float kRewardDelay = 0.5f;  // real time

    // ---- scene settings
    std::vector<std::string> femaleImages;  // shopkeeper portraits (sprite names)
    std::vector<std::string> maleImages;
    Ref<Image> imageToShow;
    bool isFemale = false;

    // ---- operations
    void Yes();
    void No();
    void OnRewardedAd();
    void GenerateParcelCallBack();

protected:
    void OnEnable() override;

private:
    CheckPointHandler* riderHandler() const;
    CheckPoints* shopPoint(CheckPointHandler& handler) const;
    void letRiderGo();
};

}  // namespace bc
