#pragma once
// A customer beside the route: the trigger zone the rider passes, what the customer waits for,
// and the reactions shown once it arrives (the parcels at the customer's feet, particles, an
// emoticon, a dance). The zone's delivered parcels are hidden again each time it is activated,
// so a level always starts with every customer waiting.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "run/parcel_type.h"

namespace bc {

class Animator;

class CheckPoints : public Component {
public:
    std::vector<Ref<GameObject>> itemBoxes;  // parcels shown at the customer once delivered
    int noOfItemBox = 0;                     // pizzas this customer takes
    ParcelType parcelType = ParcelType::SimplePizzaBox;
    std::vector<Ref<GameObject>> checkPointParticles;  // celebration, shown on delivery
    Ref<Animator> nPcaAnimator;  // the customer; its object is also where pizzas are thrown
    Ref<GameObject> arrow;       // marker shown until the delivery
    Ref<GameObject> emoji;       // happy emoticon (with an EmojiHandler)
    Ref<GameObject> Bademoji;    // sad emoticon (with an EmojiHandler)

protected:
    void OnEnable() override;
};

}  // namespace bc
