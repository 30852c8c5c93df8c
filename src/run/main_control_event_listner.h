#pragma once
// The full-screen hold-to-ride area of the gameplay screen. While a finger is down the rider
// rides at the speed the rider's tuning gives; on release the bike coasts down and counts as
// stopped below 2 units per second. Showing the screen writes its level and cash captions and
// lets the rider move; hiding it lets go of the bike.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_handlers.h"

namespace bc {

class Text;
class PlayerController;
class PlayerManager;

class MainControlEventListner : public Component,
                                public PointerDownHandler,
                                public PointerUpHandler {
public:
    // Below this follow speed a coasting bike counts as stopped.
    static constexpr float kStoppedSpeed = 2.0f;

    bool isInput = false;
    Ref<Text> cashText;
    Ref<Text> levelText;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    // Loads the first scene of the build (for scene events).
    void Restart();

    // The follow speed for one physics step of `step` seconds: under a held finger the
    // increase share of the top speed, set afresh each step; released, the current speed
    // decays toward 0 by the decrease share.
    static float heldSpeed(float maxSpeed, float increaseTime, float step);
    static float coastingSpeed(float speed, float decreaseTime, float step);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void writeCaptions();
    void warnOnce(bool& warned, const char* text);

    bool warnedNoRider_ = false;
    bool warnedNoTuning_ = false;
};

}  // namespace bc
