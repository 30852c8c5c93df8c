// The special parcels of CheckPointHandler: stopping at the parcel shop, loading the shop's
// parcels onto the stack, and handing them to the customers waiting for them.

#include "platform/animation/animator.h"
#include "platform/engine/transform.h"
#include "run/check_point_handler.h"
#include "run/check_points.h"
#include "run/later_hooks.h"
#include "run/parcel_script.h"
#include "run/player_controller.h"

namespace bc {
namespace {

constexpr const char* kWho = "CheckPointHandler";

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

void CheckPointHandler::AcceptParcelScreen() {
    // Without the offer screen a stopped rider could never ride on: the shop is passed by.
    if (!parcelScreen) {
        log().warn(str(kWho, ": no parcel offer screen; the rider rides past the parcel shop"));
        return;
    }
    // The rider is looked up on this handler's own object. If there is none, the offer screen
    // still opens.
    if (auto* rider = getComponent<PlayerController>()) rider->startMoving = false;
    parcelScreen->setActive(true);
}

void CheckPointHandler::StartGeneratingParcel() {
    startCoroutine(GenerateParcel());
}

Routine CheckPointHandler::GenerateParcel() {
    lenght = 0;
    // Index of the top box: 4 for a stack of five, and -1 for an empty one, which loadOneParcel
    // takes as "start at the carrier".
    currentCount = static_cast<int>(boxStack.size()) - 1;
    // The zone is tested again after every wait, and loadOneParcel relies on it: it uses
    // pickablePoint without a test of its own.
    while (pickablePoint && L < pickablePoint->transform().childCount()) {
        lenght = L == 0 ? kFirstParcelLift : kNextParcelLift;
        loadOneParcel();
        restack();
        co_await WaitForSeconds{kParcelLoadInterval};
    }
    // Set only after the loading loop has ended, so a receiver reached earlier reacts as if there
    // were no parcel. It doesn't wait for the settling time below.
    haveParcel = true;
    co_await WaitForSeconds{kLoadedSettleTime};
    if (cycleInstantiatePointAnimator) {
        cycleInstantiatePointAnimator->setBool(Idle, false);
        cycleInstantiatePointAnimator->setBool(Trigger, true);
    }
}

void CheckPointHandler::loadOneParcel() {
    // The parcel goes on top of the stack; on an empty stack, onto the carrier itself.
    Vec3 at = carrier() ? carrier()->position() : transform().position();
    if (currentCount >= 0 && currentCount < static_cast<int>(boxStack.size()) &&
        boxStack[static_cast<size_t>(currentCount)]) {
        at = boxStack[static_cast<size_t>(currentCount)]->transform().position();
    }
    // With the top box at 1.4, the first parcel is created at 1.55. restack then places it anew,
    // unless it is the only box, which that loop doesn't touch.
    at.y += lenght;

    bool stacked = false;
    if (!boxPrefab) {
        log().warn(str(kWho, ": no box template; shop parcel ", L + 1, " is not loaded"));
    } else {
        GameObject& box = engine().instantiate(boxPrefab, at, Quat::identity());
        if (auto* parcel = box.getComponent<ParcelScript>()) {
            // Listed twice on purpose of use: specialParcel drives the hand-over in Receiver,
            // boxStack the stacking and the final unloading.
            specialParcel.emplace_back(parcel);
            boxStack.emplace_back(parcel);
            setActive(parcel->parcelPrefab, false);
            setActive(parcel->specialBox, true);
            if (carrier()) box.transform().setParent(carrier(), true);
            stacked = true;
        } else {
            log().warn(str(kWho, ": box ", box.name(), " has no ParcelScript; it is not loaded"));
            engine().destroy(box);
        }
    }
    // The shop's parcel is hidden and L advances even if no box could be made, so the loading loop
    // comes to an end. currentCount advances only for a stacked box and so stays the index of the
    // top.
    pickablePoint->transform().child(L).gameObject().setActive(false);
    if (stacked) ++currentCount;
    ++L;
}

void CheckPointHandler::restack() {
    // Goes from the bottom up, so each box builds on the corrected position of the one below.
    for (size_t n = 1; n < boxStack.size(); ++n) {
        const Ref<ParcelScript>& box = boxStack[n];
        const Ref<ParcelScript>& below = boxStack[n - 1];
        if (!box || !below) continue;
        const Vec3 base = below->transform().position();
        // An active parcelPrefab marks a pizza box; loadOneParcel switches it off for the shop's
        // parcels.
        if (box->parcelPrefab && box->parcelPrefab->activeSelf()) {
            box->transform().setPosition(base + Vec3{0, kBoxHeight, 0});
        } else if (isfirstBox) {
            box->transform().setPosition(base + Vec3{0, kSpecialAfterPizzaHeight, 0});
        } else {
            isfirstBox = true;
            box->transform().setPosition(base);
        }
    }
}

Routine CheckPointHandler::Receiver(CheckPoints& point) {
    // The coroutine outlives the call that passed point in, so the customer may be gone after a
    // wait. From the first wait on, only this reference is used, and it is tested before each use.
    const Ref<CheckPoints> customer(point);
    // Without a finished loading the customer shows the sad reaction at once, and no parcel is
    // touched.
    if (!haveParcel) {
        setActive(point.Bademoji, true);
        if (point.nPcaAnimator) point.nPcaAnimator->setTrigger(Sad);
        co_return;
    }
    const size_t shown = point.itemBoxes.size();
    if (shown < specialParcel.size()) {
        // Level data gives one parcel per special parcel; show what there is.
        log().warn(str(kWho, ": receiver ", point.name(), " shows ", shown, " item boxes for ",
                       specialParcel.size(), " special parcels"));
    }
    // Parcel i is paired with item box i. With 3 parcels and 2 item boxes, the third still turns
    // into cash and gives its pulse but shows nothing at the customer; the happy reaction follows
    // after three waits, about 0.9 seconds.
    for (size_t i = 0; i < specialParcel.size(); ++i) {
        if (const Ref<ParcelScript>& parcel = specialParcel[i]) {
            const Quat was = parcel->transform().rotation();
            parcel->transform().setRotation(Quat{was.x, -90.0f, was.z, was.w}.normalized());
            setActive(parcel->cashPrefab, true);
            setActive(parcel->specialBox, false);
        }
        co_await WaitForSeconds{kParcelHandOverInterval};
        if (!customer) co_return;
        if (i < customer->itemBoxes.size()) setActive(customer->itemBoxes[i], true);
        vibrate(engine(), kHandOverPulse);
    }
    if (!customer) co_return;
    setActive(customer->emoji, true);
    if (customer->nPcaAnimator) customer->nPcaAnimator->setTrigger(Happy);
}

}  // namespace bc
