#pragma once
// The delivery logic that rides with the player. It builds the stack of pizza boxes on the
// bike's carrier, and acts on every trigger zone the rider enters by the zone's tag: throws a
// pizza at a checkpoint's customer (one box turns into cash when it lands), opens the parcel
// shop's offer, loads and hands over special parcels, adds cash bundles on bonus levels, and at
// the finish hands everything collected to the cash unloading.
//
// Boxes turn into cash from the bottom of the stack upwards, in the order in which the pizzas
// land, across all checkpoints of the level. Nothing is reset during a level.

#include <string_view>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace bc {

class CheckPoints;
class Collider;
class ParcelProjectile;
class ParcelScript;
class PlayerCashCollector;

class CheckPointHandler : public Component {
public:
    // Zone tags, in the order the dispatch tests them.
    static constexpr std::string_view kPaperPointTag = "PaperPoint";
    static constexpr std::string_view kParcelPickUpTag = "ParcelPickUp";
    static constexpr std::string_view kParcelReceiverTag = "ParcelReceiver";
    static constexpr std::string_view kWinTriggerTag = "WinTrigger";
    static constexpr std::string_view kCashBombTag = "CashBomb";
    static constexpr std::string_view kBaloonsTag = "Baloons";

    static constexpr int Dance = Animator::stringToHash("Dance");
    static constexpr int Happy = Animator::stringToHash("happy");
    static constexpr int Sad = Animator::stringToHash("sad");
    static constexpr int Idle = Animator::stringToHash("Idle");
    static constexpr int Trigger = Animator::stringToHash("Trigger");

    static constexpr float kBoxHeight = 0.1f;         // each box sits this much above the one below
    static constexpr float kCashBundleHeight = 0.3f;  // and each cash bundle this much
    static constexpr float kWinDelay = 0.9f;          // game time from the finish to the unloading
    static constexpr float kWinEffectOffDelay = 5.0f;  // real time
    static constexpr float kCashBombLifetime = 1.0f;   // the balloon burst, game time

    // ---- scene settings
    Template boxPrefab;                           // a box carrying a ParcelScript
    Ref<GameObject> cycleInstantiatePoint;        // the carrier: every stacked object is its child
    Ref<Animator> cycleInstantiatePointAnimator;  // bools "Idle" and "Trigger"
    Template projectile;                          // the thrown pizza, carrying a ParcelProjectile
    Ref<GameObject> projectileInstantiatePoint;
    Ref<PlayerCashCollector> cashCollector;
    // Pizza boxes the rider starts with, by level index.
    std::vector<int> amountofBoxes{3, 5, 8, 0, 8, 5, 13, 8, 12};
    Template cashStackPrefab;  // one cash bundle
    Template cashBomb;         // the burst shown when a balloon pops

    // ---- state
    std::vector<Ref<ParcelScript>> boxStack;  // index 0 at the bottom
    std::vector<Ref<GameObject>> cashStack;   // bonus-level bundles, index 0 at the bottom
    int noOfBoxesAtStart = 0;
    int cashStackLenght = 0;
    Ref<ParcelProjectile> generatedProjectile;  // the pizza thrown last
    // The delivery cursor: boxes already turned into cash; then the working values of one
    // delivery (`resetIndex` is 0 between deliveries).
    int index = 0;
    int j = 0;
    int noOfItemBox = 0;
    int resetIndex = 0;

    // ---- used by the special-parcel offer and its loading
    Ref<GameObject> pickablePoint;  // the pickup zone last entered; its children are on display
    std::vector<Ref<ParcelScript>> specialParcel;
    bool haveParcel = false;
    Ref<GameObject> parcelScreen;  // the offer screen
    float lenght = 0;
    int currentCount = 0;
    int L = 0;
    bool isfirstBox = false;

    // ---- operations
    // Completes the delivery checkpoint of the zone `other`.
    void CheckPointEntered(Collider& other);
    // Completes the checkpoint of the zone entered last (for scene events).
    void InvokeableFuntion();
    // Adds one cash bundle on top of the cash stack.
    void GenerateCash();
    void GenerateCashParticle();
    void InvokeWin();
    // Hands the collected cash to the unloading: the cash bundles on bonus levels, every box of
    // the stack elsewhere.
    void MoveCash();

    // ---- special parcels
    // The pickup zone: the rider stops and the offer screen opens.
    void AcceptParcelScreen();
    // Loads the shop's parcels onto the stack one by one (started by an accepted offer).
    Routine GenerateParcel();
    void StartGeneratingParcel();
    // Hands the special parcels to the receiver `point`, or shows its disappointment.
    Routine Receiver(CheckPoints& point);

    static constexpr float kFirstParcelLift = 0.15f;
    static constexpr float kNextParcelLift = 0.25f;
    static constexpr float kSpecialAfterPizzaHeight = 0.3f;
    static constexpr float kParcelLoadInterval = 0.25f;  // game time
    static constexpr float kLoadedSettleTime = 5.0f;     // game time
    static constexpr float kParcelHandOverInterval = 0.3f;
    static constexpr float kHandOverPulse = 6;

    // The starting box count for a level index; 0, with a log line, where the table has no entry.
    int boxesForLevel(int levelIndex) const;
    // The zone entered last, whatever its tag.
    const Ref<Collider>& lastZone() const { return otherCol; }

protected:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void buildStack();
    void throwPizza(Collider& zone);
    void enterPickUp(Collider& zone);
    void enterReceiver(Collider& zone);
    void finish();
    void collectCashBomb(Collider& zone);
    void popBalloon(Collider& zone);
    void convertBoxes(int count);
    void showItemBoxes(CheckPoints& point);
    void disableBoxCollider(Collider& zone);
    void loadOneParcel();
    void restack();
    Transform* carrier();

    Ref<Collider> otherCol;
};

}  // namespace bc
