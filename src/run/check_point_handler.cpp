/*
 * Builds the box stack in Awake, then answers trigger zones according to their tag. A paper point
 * launches a pizza that is given this handler and the zone; CheckPointEntered completes such a
 * delivery by showing the customer's boxes and turning the same number of stack boxes into cash.
 * The member index carries the position in the stack from one delivery to the next. Cash bombs and
 * balloons add bundles to cashStack instead. The win zone schedules the unloading, which hands
 * over cashStack on bonus levels and the boxes of boxStack on others.
 */
#include "run/check_point_handler.h"

#include "data/level_number.h"
#include "data/player_skin_controller.h"
#include "data/reference_manager.h"
#include "level/player_cash_collector.h"
#include "level/stored_level_index.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "run/bars_handler.h"
#include "run/check_points.h"
#include "run/later_hooks.h"
#include "run/level_script.h"
#include "run/parcel_projectile.h"
#include "run/parcel_script.h"
#include "run/player_controller.h"

namespace bc {
namespace {

constexpr const char* kWho = "CheckPointHandler";
constexpr float kZonePulse = 6;  // hundredths of a second
constexpr float kStrongPulse = 10;

// Looked up on each call; the result is empty while no reference manager or rider is registered.
Ref<PlayerSoundManager> riderSoundPlayer() {
    const auto& registry = ReferenceManager::instance;
    if (registry && registry->playerController) return registry->playerController->mySoundHandler;
    return {};
}

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

// ---- stack set-up

int CheckPointHandler::boxesForLevel(int levelIndex) const {
    // The result is never negative, so callers can loop up to it. With the default table, index 2
    // gives 8 boxes, index 3 gives 0 silently, and index 9 is past the end and gives 0 with a
    // warning.
    if (levelIndex < 0 || levelIndex >= static_cast<int>(amountofBoxes.size())) {
        log().warn(str(kWho, ": amountofBoxes has no entry for level index ", levelIndex,
                       "; the level starts with no boxes"));
        return 0;
    }
    const int boxes = amountofBoxes[static_cast<size_t>(levelIndex)];
    if (boxes < 0) {
        log().warn(str(kWho, ": amountofBoxes gives ", boxes, " boxes for level index ", levelIndex,
                       "; the level starts with no boxes"));
        return 0;
    }
    return boxes;
}

Transform* CheckPointHandler::carrier() {
    return cycleInstantiatePoint ? &cycleInstantiatePoint->transform() : nullptr;
}

void CheckPointHandler::Awake() {
    buildStack();
}

void CheckPointHandler::buildStack() {
    noOfBoxesAtStart = boxesForLevel(storedLevelIndex(log(), kWho));
    if (noOfBoxesAtStart == 0) return;
    if (!boxPrefab || !carrier()) {
        log().warn(str(kWho, ": no box template or no carrier; the stack stays empty"));
        return;
    }
    for (int n = 0; n < noOfBoxesAtStart; ++n) {
        GameObject& box = engine().instantiate(boxPrefab, carrier());
        // Only boxes with a ParcelScript enter boxStack, so it can end up shorter than
        // noOfBoxesAtStart. Rejected boxes are destroyed so that they don't linger on the carrier.
        if (auto* parcel = box.getComponent<ParcelScript>()) {
            boxStack.emplace_back(parcel);
        } else {
            log().warn(str(kWho, ": box ", box.name(), " has no ParcelScript; it is not stacked"));
            engine().destroy(box);
        }
    }
    // Runs from the bottom up, because each height is taken from the box below, which must already
    // be in place. Only y changes: with the first box at 1.0, the next two go to 1.1 and 1.2.
    for (size_t n = 1; n < boxStack.size(); ++n) {
        Transform& box = boxStack[n]->transform();
        Vec3 at = box.position();
        at.y = boxStack[n - 1]->transform().position().y + kBoxHeight;
        box.setPosition(at);
    }
    // Activation waits until the whole stack is in position.
    for (const Ref<ParcelScript>& box : boxStack) box->gameObject().setActive(true);
}

// ---- zone dispatch

void CheckPointHandler::OnTriggerEnter(Collider& other) {
    // Stored before the tag tests, so a zone whose tag matches nothing still becomes the zone that
    // InvokeableFuntion completes.
    otherCol = other;
    const std::string& tag = other.tag();
    if (tag == kPaperPointTag) {
        throwPizza(other);
    } else if (tag == kParcelPickUpTag) {
        enterPickUp(other);
    } else if (tag == kParcelReceiverTag) {
        enterReceiver(other);
    } else if (tag == kWinTriggerTag) {
        finish();
    } else if (tag == kCashBombTag) {
        collectCashBomb(other);
    } else if (tag == kBaloonsTag) {
        popBalloon(other);
    }
}

void CheckPointHandler::throwPizza(Collider& zone) {
    zone.gameObject().setActive(false);
    auto* point = zone.getComponent<CheckPoints>();
    // Without a dedicated throwing point the pizza starts from this object's own position and
    // rotation.
    Transform* from =
        projectileInstantiatePoint ? &projectileInstantiatePoint->transform() : &transform();
    if (!projectile) {
        log().warn(
            str(kWho, ": no pizza template; the checkpoint ", zone.name(), " gets no pizza"));
    } else {
        GameObject& pizza = engine().instantiate(projectile, from->position(), from->rotation());
        generatedProjectile = pizza.getComponent<ParcelProjectile>();
        if (!generatedProjectile) {
            log().warn(str(kWho, ": pizza ", pizza.name(), " has no ParcelProjectile; it stays"));
        } else if (!point || !point->nPcaAnimator) {
            log().warn(str(kWho, ": zone ", zone.name(),
                           " has no customer to throw at; the pizza hangs still"));
        } else {
            generatedProjectile->launch(point->nPcaAnimator->gameObject(), *this, zone);
        }
    }
    // The tick is given at the throw, not at the landing, and also when no pizza could be
    // launched.
    const auto& registry = ReferenceManager::instance;
    if (registry && registry->barsHandler) {
        registry->barsHandler->TickOn();
    } else {
        log().warn(str(kWho, ": no progress bar registered; no tick for ", zone.name()));
    }
}

// Switches off only the collider and leaves the object active: the pickup zone's children are
// still on display and GenerateParcel hides them one at a time.
void CheckPointHandler::disableBoxCollider(Collider& zone) {
    if (auto* box = zone.getComponent<BoxCollider>()) box->setEnabled(false);
}

void CheckPointHandler::enterPickUp(Collider& zone) {
    disableBoxCollider(zone);
    pickablePoint = zone.gameObject();
    AcceptParcelScreen();
    if (cycleInstantiatePointAnimator) cycleInstantiatePointAnimator->setBool(Idle, true);
    vibrate(engine(), kZonePulse);
}

void CheckPointHandler::enterReceiver(Collider& zone) {
    disableBoxCollider(zone);
    if (auto* point = zone.getComponent<CheckPoints>()) {
        // Runs as a coroutine because the hand-over pauses between parcels.
        startCoroutine(Receiver(*point));
    } else {
        log().warn(str(kWho, ": receiver zone ", zone.name(), " has no CheckPoints"));
    }
    vibrate(engine(), kZonePulse);
}

void CheckPointHandler::finish() {
    const auto& registry = ReferenceManager::instance;
    // The reference is copied into the delayed call, so five seconds later it acts on this same
    // effect even if the registry then points to another level. setActive accepts an empty one.
    Ref<GameObject> winEffect;
    if (registry && registry->currentLevelScript)
        winEffect = registry->currentLevelScript->winEffect;
    setActive(winEffect, false);
    PlayerSkinController::SetSpooderMan(engine(), false);
    invoke("InvokeWin", kWinDelay, [this] { InvokeWin(); });
    engine()
        .tweens()
        .delayedCall(kWinEffectOffDelay, [winEffect] { setActive(winEffect, false); })
        .link(*this);
    vibrate(engine(), kZonePulse);
    vibrate(engine(), kStrongPulse);
    playRiderSound(engine(), riderSoundPlayer(), AudioName::WinTrigger);
}

void CheckPointHandler::collectCashBomb(Collider& zone) {
    GenerateCash();
    zone.gameObject().setActive(false);
    vibrate(engine(), kStrongPulse);
    playRiderSound(engine(), riderSoundPlayer(), AudioName::CashCollect);
}

void CheckPointHandler::popBalloon(Collider& zone) {
    GenerateCash();
    zone.gameObject().setActive(false);
    // The burst is a separate object placed where the balloon was, so hiding the zone doesn't hide
    // it. It is destroyed after its one second.
    if (cashBomb) {
        const Transform& at = zone.transform();
        GameObject& burst = engine().instantiate(cashBomb, at.position(), at.rotation());
        engine().destroy(burst, kCashBombLifetime);
    }
    vibrate(engine(), kStrongPulse);
    playRiderSound(engine(), riderSoundPlayer(), AudioName::CashCollect);
}

// ---- delivery

void CheckPointHandler::InvokeableFuntion() {
    if (!otherCol) {
        log().warn(str(kWho, ": no zone entered yet; there is no checkpoint to complete"));
        return;
    }
    CheckPointEntered(*otherCol);
}

void CheckPointHandler::CheckPointEntered(Collider& other) {
    // The zone goes first, before the checks, so it disappears even when it has no CheckPoints or
    // asks for another parcel type. In those cases no box is converted and the customer doesn't
    // react.
    other.gameObject().setActive(false);
    auto* point = other.getComponent<CheckPoints>();
    if (!point) {
        log().warn(str(kWho, ": zone ", other.name(), " has no CheckPoints; nothing delivered"));
        return;
    }
    if (point->parcelType != ParcelType::SimplePizzaBox) return;

    showItemBoxes(*point);
    noOfItemBox = point->noOfItemBox;
    convertBoxes(noOfItemBox);

    for (const Ref<GameObject>& particle : point->checkPointParticles) setActive(particle, true);
    setActive(point->arrow, false);
    setActive(point->emoji, true);
    if (point->nPcaAnimator) point->nPcaAnimator->setTrigger(Dance);
    resetIndex = 0;
}

// Limits only what is shown: a customer who takes 4 pizzas but has 3 item boxes shows 3, while
// convertBoxes is still asked for 4.
void CheckPointHandler::showItemBoxes(CheckPoints& point) {
    const int wanted = point.noOfItemBox;
    const int available = static_cast<int>(point.itemBoxes.size());
    if (wanted > available) {
        log().warn(str(kWho, ": checkpoint ", point.name(), " takes ", wanted,
                       " pizzas but shows only ", available, " item boxes"));
    }
    for (int n = 0; n < wanted && n < available; ++n) {
        setActive(point.itemBoxes[static_cast<size_t>(n)], true);
    }
}

// Continues at index, which is not reset between deliveries: after one of 2 pizzas, a delivery of
// 3 converts boxes 2, 3 and 4. If the stack runs out, count - j is the unpaid rest, so 3 pizzas
// with one box left report 2.
void CheckPointHandler::convertBoxes(int count) {
    for (j = 0; j < count; ++j) {
        if (index >= static_cast<int>(boxStack.size())) {
            log().warn(str(kWho, ": no box left on the stack to turn into cash; ", count - j,
                           " of ", count, " pizzas go unpaid"));
            return;
        }
        if (const Ref<ParcelScript>& box = boxStack[static_cast<size_t>(index)]) {
            setActive(box->cashPrefab, true);
            setActive(box->parcelPrefab, false);
        }
        // Advances past an empty entry too, so a box that is gone still uses up one pizza of the
        // delivery.
        ++index;
    }
}

// ---- cash

void CheckPointHandler::GenerateCash() {
    if (!cashStackPrefab || !carrier()) {
        log().warn(str(kWho, ": no cash bundle template or no carrier; no cash added"));
        return;
    }
    cashStack.emplace_back(engine().instantiate(cashStackPrefab, carrier()));
    // The whole pile is laid out again from the first bundle, which keeps its place: with that one
    // at 1.0, the third lands at 1.6. A bundle is left where it is if it or the one below is
    // empty.
    for (size_t n = 1; n < cashStack.size(); ++n) {
        if (!cashStack[n] || !cashStack[n - 1]) continue;
        cashStack[n]->transform().setPosition(cashStack[n - 1]->transform().position() +
                                              Vec3{0, kCashBundleHeight, 0});
    }
    ++cashStackLenght;
}

void CheckPointHandler::GenerateCashParticle() {
    GenerateCash();
}

void CheckPointHandler::InvokeWin() {
    MoveCash();
}

void CheckPointHandler::MoveCash() {
    if (!cashCollector) {
        log().warn(str(kWho, ": no cash collector; nothing is unloaded"));
        return;
    }
    if (IsBonusLevel(storedLevelIndex(log(), kWho))) {
        cashCollector->CashUnload(cashStack);
        return;
    }
    // Collects the objects of all remaining boxes, converted or not, in stack order from the
    // bottom. Special parcels are included, since loading adds them to boxStack as well.
    std::vector<Ref<GameObject>> piles;
    piles.reserve(boxStack.size());
    for (const Ref<ParcelScript>& box : boxStack) {
        if (box) piles.emplace_back(box->gameObject());
    }
    cashCollector->CashUnload(piles);
}

}  // namespace bc
