#pragma once
// The coin flight on the screen: each time its object is shown, the coin pictures below it pop
// up, then fly one after the other to the cash counter. Every arrival pulses the counter, and
// the coins are put away one by one; after the second-to-last arrival the whole flight hides
// itself, putting the last coin away with it. Showing it again starts afresh.

#include <cstdint>
#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween.h"

namespace bc {

class CashCollectionControll : public Component {
public:
    static constexpr float kPopTime = 0.5f;
    static constexpr float kStartDelay = 0.01f;  // real time
    static constexpr float kHoldTime = 0.35f;
    static constexpr float kStagger = 0.025f;  // per coin
    static constexpr float kFlyTime = 1.0f;
    static constexpr float kShrinkTime = 1.0f;
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kSettleTime = 0.02f;

    Ref<GameObject> TargetPosition;  // the cash counter; its parent pulses
    bool IsNotScaleUp = false;       // pop to scale 1 instead of 2
    int index = 0;                   // the next coin to prepare
    int index1 = 0;                  // the next coin to send
    int index2 = 0;                  // the next coin to put away
    Ref<Sequence> mySequence;        // the sequence built last

protected:
    void OnEnable() override;

private:
    void prepareCoins();
    void sendCoin();
    void arrive();
    void putAwayCoin();
    void putAway(GameObject& coin);
    // The step, run later, only while this flight is still the one shown.
    std::function<void()> whileFlying(void (CashCollectionControll::*step)());
    GameObject* coin(int i) const;
    int coinCount() const;

    uint64_t flight_ = 0;  // bumps on every activation; callbacks of an older flight do nothing
};

}  // namespace bc
