#pragma once
// The parcel shop's offer screen on the gameplay canvas (`parcelScreen`): the shopkeeper's
// portrait (`imageToShow`), the offer text and the buttons `Yes` (a rewarded video) and `No`.
// Hidden until the rider stops at a parcel shop.

#include "platform/engine/ref.h"

namespace bc {
class GameObject;
class Transform;
}  // namespace bc

namespace bc::scenes {

class UiBuilder;

Ref<GameObject> buildParcelOfferScreen(UiBuilder& ui, Transform& gamePlayCanvas);

}  // namespace bc::scenes
