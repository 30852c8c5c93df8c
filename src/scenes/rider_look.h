#pragma once
// The rider model with every look the item shop can store: the 18 rider skins (each in a
// container of its own, as the look component expects), the bikes with their wheels, the girl
// skin, the SpooderMan skin and the dirt bike, and the `PlayerSkinController` that shows the
// stored choice. The same model dresses the wreck left after a crash, where the look follows
// the choice but drives no animator and no wheels.
//
// Positions in the look component's mesh list follow skins.json: rider skins 0 to 17, then the
// bikes from 18 on.

#include <string>

#include "platform/animation/animator_controller.h"
#include "platform/engine/ref.h"
#include "platform/engine/visual.h"
#include "scenes/content/skins.h"

namespace bc {
class Animator;
class BikeWheels;
class Engine;
class GameObject;
class PlayerSkinController;
class Transform;
}  // namespace bc

namespace bc::scenes {

struct RiderLook {
    Ref<GameObject> model;  // holds the look component
    Ref<PlayerSkinController> skin;
    Ref<Animator> body;  // bools "moving", float "speed"; empty on a crash copy
    Ref<Animator> bike;  // bool "Trigger"; empty on a crash copy
};

// `wheelSpinner` receives the shown bike's wheels; empty on a crash copy.
RiderLook buildRiderLook(Engine& engine, Transform& parent, const content::Skins& skins,
                         const Ref<BikeWheels>& wheelSpinner, bool crashCopy);

// The riding animations for a scooter and for a plain bike; both know "moving" and "speed".
AnimatorController riderAnimations(bool scooter);

// "#rrggbb" as a colour; anything else gives `fallback`.
Colour colourFromHex(const std::string& text, Colour fallback);

}  // namespace bc::scenes
