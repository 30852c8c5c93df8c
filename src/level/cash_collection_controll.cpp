/*
 * Runs the coin flight as a chain of delayed callbacks: the coins pop and are held for a staggered
 * moment, then each flies to the counter, pulses its parent and is put away. The three indexes
 * advance as callbacks fire, so coins are handled in child order. Each callback is wrapped by
 * whileFlying, which drops it once the flight is hidden or restarted.
 */
#include "level/cash_collection_controll.h"

#include "data/controller.h"
#include "data/reference_manager.h"
#include "level/save_coin_starting_pos.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"
#include "run/main_control_event_listner.h"

namespace bc {

int CashCollectionControll::coinCount() const {
    return transform().childCount();
}

GameObject* CashCollectionControll::coin(int i) const {
    if (i < 0 || i >= coinCount()) return nullptr;
    return &transform().child(i).gameObject();
}

std::function<void()> CashCollectionControll::whileFlying(void (CashCollectionControll::*step)()) {
    Ref<CashCollectionControll> alive(this);
    // Copied when the callback is made: one made in flight 3 finds flight_ at 4 after a restart
    // and does nothing.
    const uint64_t flight = flight_;
    return [alive, flight, step] {
        if (alive && alive->flight_ == flight && alive->isActiveAndEnabled())
            (alive.get()->*step)();
    };
}

void CashCollectionControll::OnEnable() {
    index = 0;
    index1 = 0;
    index2 = 0;
    // Must come before any whileFlying call below, or the new callbacks would carry the old
    // number.
    ++flight_;
    const float popScale = IsNotScaleUp ? 1.0f : 2.0f;
    for (int i = 0; i < coinCount(); ++i) {
        GameObject& c = *coin(i);
        engine().tweens().kill(c);  // a coin still moving from an earlier flight stops
        engine().tweens().scale(c.transform(), popScale, kPopTime);
    }
    engine()
        .tweens()
        .delayedCall(kStartDelay, whileFlying(&CashCollectionControll::prepareCoins))
        .link(*this);
}

void CashCollectionControll::prepareCoins() {
    for (index = 0; index < coinCount(); ++index) {
        GameObject& c = *coin(index);
        const Vec3 at = c.transform().position();
        c.setActive(true);
        // Moving a coin to its own position shows no motion; the tween serves as a timer that
        // leads to sendCoin.
        Tween& hold = engine().tweens().move(c.transform(), at, kHoldTime).setEase(Ease::InSine);
        Sequence& sequence = engine().tweens().sequence();
        // Coin 4 waits 0.1 s before its 0.35 s hold, so the holds end one after another.
        sequence.append(hold).prependInterval(static_cast<float>(index) * kStagger);
        // The hold is the sequence's last step, so the sequence's own end is the hold's end;
        // a nested last step is not certain to be told it completed when rounding leaves it a
        // hair short of its end.
        sequence.setEase(Ease::Linear).onComplete(whileFlying(&CashCollectionControll::sendCoin));
        mySequence = sequence;
    }
    const auto& registry = ReferenceManager::instance;
    // The counter shows the current balance as the flight starts, not as coins land.
    if (Controller::Instance && registry && registry->_mainControlEventListner &&
        registry->_mainControlEventListner->cashText) {
        registry->_mainControlEventListner->cashText->text = Controller::Instance->GetCash();
    }
}

void CashCollectionControll::sendCoin() {
    GameObject* c = coin(index1);
    if (!c) return;
    if (!TargetPosition) {
        log().warn("CashCollectionControll: no cash counter to fly the coins to");
        return;
    }
    Tween& fly = engine()
                     .tweens()
                     .move(c->transform(), TargetPosition->transform().position(), kFlyTime)
                     .setEase(Ease::InSine);
    // Set on the move itself, so the pulse starts on arrival rather than after the shrink.
    fly.onComplete(whileFlying(&CashCollectionControll::arrive));
    Sequence& sequence = engine().tweens().sequence();
    sequence.append(fly)
        .append(engine().tweens().scale(c->transform(), 1.0f, kShrinkTime))
        .prependInterval(static_cast<float>(index1) * kStagger);
    sequence.setEase(Ease::Linear);  // the steps keep their own timing and easing
    mySequence = sequence;
    // Advances only after a coin is sent, so the next hold to end picks the following child.
    ++index1;
}

void CashCollectionControll::arrive() {
    Transform* parent = TargetPosition ? TargetPosition->transform().parent() : nullptr;
    if (!parent) {
        // With nothing to pulse, the coin is still put away so that the flight can finish.
        putAwayCoin();
        return;
    }
    // Sets the scale outright, so overlapping arrivals do not build up beyond 1.1.
    parent->setLocalScale(Vec3::one() * kPulseScale);
    engine()
        .tweens()
        .scale(*parent, 1.0f, kSettleTime)
        .onComplete(whileFlying(&CashCollectionControll::putAwayCoin));
}

void CashCollectionControll::putAway(GameObject& c) {
    // Stop the tweens before restoring the position, or a running one could move the coin again.
    engine().tweens().kill(c);
    c.setActive(false);
    if (auto* start = c.getComponent<SaveCoinStartingPos>()) {
        c.transform().setLocalPosition(start->StaringPos);
    }
}

void CashCollectionControll::putAwayCoin() {
    if (GameObject* c = coin(index2)) putAway(*c);
    ++index2;
    // With 10 coins the ninth call raises index2 to 9 and goes on to end the flight; a single coin
    // ends it on the first call.
    if (index2 < coinCount() - 1) return;
    // The coins still out are put away with the whole flight: hidden with it, and back in place
    // for the next one.
    for (int i = index2; i < coinCount(); ++i) {
        GameObject& c = *coin(i);
        engine().tweens().kill(c);
        if (auto* start = c.getComponent<SaveCoinStartingPos>()) {
            c.transform().setLocalPosition(start->StaringPos);
        }
    }
    // Once the object is inactive, callbacks still pending fail the test in whileFlying.
    gameObject().setActive(false);
}

}  // namespace bc
