#pragma once
// The one rider of the menu scene and what rides with it: the bike on its path follower with
// its speed trail, wheel spinner, look, animators, crash templates, body and collider (tag
// "Player"), the delivery logic with its box stack, the cash collector the finish unloads
// into, and the follow camera. The rider starts switched off; the level that starts places it
// on its route and switches it on. `registerRider` enters it and its screen in the scene
// registry, where the run's components look them up.

#include "platform/engine/ref.h"

namespace bc {
class Animator;
class CameraFollow;
class CheckPointHandler;
class Engine;
class GameObject;
class PlayerCashCollector;
class PlayerController;
class PlayerSkinController;
class PlayerSoundManager;
class ReferenceManager;
}  // namespace bc

namespace bc::content {
struct Content;
}

namespace bc::scenes {

struct RiderScreen;

// The rider's size, the one the content's timings assume; its collider rests on the road.
inline constexpr float kRiderHeight = 1.4f;

struct RiderObjects {
    Ref<GameObject> rider;
    Ref<PlayerController> player;
    Ref<CheckPointHandler> delivery;
    Ref<PlayerSkinController> look;
    // The rider's model, hidden until the level's intro hands over to it, and the two animators
    // the hand-over starts ("Lower": the bike, "Upper": the body).
    Ref<GameObject> model;
    Ref<Animator> lowerBody, upperBody;
    Ref<PlayerCashCollector> cashCollector;
    Ref<CameraFollow> camera;
};

// `sound` is the rider's sound player (it lives on an object of its own); it may be empty.
// `content` must outlive the scene (the crash template reads the looks).
RiderObjects buildRider(Engine& engine, const content::Content& content,
                        const Ref<PlayerSoundManager>& sound);

void registerRider(ReferenceManager& registry, const RiderObjects& rider,
                   const RiderScreen& screen);

}  // namespace bc::scenes
