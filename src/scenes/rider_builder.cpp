/*
 * Assembles the rider from its physics, path follower, look, delivery logic and player controller,
 * and returns references to the parts that other code needs. Pieces are made as locals first and
 * then wired together: the delivery logic receives the carrier, hand and collector, and the player
 * controller receives the delivery logic. The follow camera comes after them, and its drop-off
 * point is handed back to the collector, which was created without a target. Entering the rider in
 * the scene registry is a separate step that needs both the finished rider and its screen.
 */
#include "scenes/rider_builder.h"

#include "data/reference_manager.h"
#include "level/player_cash_collector.h"
#include "platform/animation/animator.h"
#include "platform/engine/engine.h"
#include "platform/paths/spline_follower.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/world/trail_emitter.h"
#include "run/bars_handler.h"
#include "run/bike_controller.h"
#include "run/camera_follow.h"
#include "run/check_point_handler.h"
#include "run/main_control_event_listner.h"
#include "run/player_controller.h"
#include "scenes/content/content.h"
#include "scenes/content/footprints.h"
#include "scenes/level_pieces.h"
#include "scenes/models/bike_model.h"
#include "scenes/models/model_part.h"
#include "scenes/models/palette.h"
#include "scenes/rider_camera.h"
#include "scenes/rider_look.h"
#include "scenes/rider_screen.h"
#include "scenes/rider_templates.h"

namespace bc::scenes {

namespace {

// The carrier behind the seat, where the stack grows, and the hand that throws.
constexpr Vec3 kCarrierAt{0, 1.05f, -0.75f};
constexpr Vec3 kThrowFrom{0, 1.6f, 0.1f};

void bodyAndCollider(GameObject& rider) {
    const content::Footprint size = content::kRiderFootprint;
    BoxCollider& collider = rider.addComponent<BoxCollider>();
    collider.setSize({size.width, kRiderHeight, size.length});
    // The centre sits at half the height, 0.7 for a height of 1.4, so the box spans 0 to 1.4 above
    // the rider's origin and its underside rests at the origin's level.
    collider.setCenter({0, kRiderHeight / 2, 0});
    // Moved by its path follower only: kinematic, so traffic never pushes the bike off its
    // route, and the traffic's own bodies (not kinematic) still report the collision.
    Rigidbody& body = rider.addComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
}

}  // namespace

RiderObjects buildRider(Engine& engine, const content::Content& content,
                        const Ref<PlayerSoundManager>& sound) {
    RiderObjects made;
    GameObject& rider = engine.createObject("Player");
    rider.setTag("Player");
    rider.visual() = {Shape::None, Vec3::zero(), {}, "rider"};
    made.rider = rider;
    bodyAndCollider(rider);

    SplineFollower& follower = rider.addComponent<SplineFollower>();
    follower.isAiScript = false;  // the rider advances it once per physics step
    BikeController& wheels = rider.addComponent<BikeController>();
    TrailEmitter& trail = rider.addComponent<TrailEmitter>();
    // The trail starts switched off; the player controller is given it further down.
    trail.emitting = false;
    trail.startWidth = 0.5f;

    // The final false asks for a living rider rather than a crash copy, so both animators exist
    // and the wheel spinner is connected. The player controller below takes both animators.
    const RiderLook look =
        buildRiderLook(engine, rider.transform(), content.skins, Ref<BikeWheels>(wheels), false);
    made.look = look.skin;
    made.model = look.model;
    made.lowerBody = look.bike;
    made.upperBody = look.body;
    // Only the model is hidden here. The carrier, struts and throwing hand hang from the rider
    // itself, so neither this flag nor a change of look touches them.
    look.model->setActive(false);

    GameObject& carrier = localPiece(
        engine, rider.transform(), "cycleInstantiatePoint",
        Visual{Shape::Box, {0.6f, 0.05f, 0.6f}, palette::kCarrier, "carrier"}, kCarrierAt);
    // Struts from the rack down to the back axle, whichever bike is worn.
    for (float side : {-1.0f, 1.0f}) {
        // The two struts mirror each other through `side`. For the left one, the top end is
        // (-0.25, 1.02, -0.55), just under the rack and ahead of its middle, and the lower end is
        // 0.1 left of the centre line at wheel-radius height, half a wheelbase back.
        models::rod(engine, rider.transform(), side < 0 ? "CarrierStrutLeft" : "CarrierStrutRight",
                    kCarrierAt + Vec3{side * 0.25f, -0.03f, 0.2f},
                    {side * 0.1f, models::kWheelRadius, -models::kWheelBase / 2}, 0.05f,
                    palette::kCarrier, "carrier strut");
    }
    Animator& carrierAnimator = carrier.addComponent<Animator>();
    carrierAnimator.setController(parameterController("Carrier", {"Idle", "Trigger"}, {}, {}));
    GameObject& hand = localPiece(engine, rider.transform(), "projectileInstantiatePoint",
                                  Visual{Shape::None, Vec3::zero(), {}, "throw"}, kThrowFrom);
    GameObject& sparkle = localPiece(
        engine, rider.transform(), "playerUpdateParticle",
        Visual{Shape::Sphere, {2, 2, 2}, palette::kSparkle, "upgrade sparkle"}, {0, 1, 0});
    // Switched off at once, since the sphere of size 2 centred at height 1 would otherwise cover a
    // fresh rider from the road up to 2.
    sparkle.setActive(false);

    // Created without a parent, so the collector neither travels with the rider nor goes inactive
    // with it at the end of this function.
    GameObject& collectorObject = engine.createObject("PlayerCashCollector");
    collectorObject.visual() = {Shape::None, Vec3::zero(), {}, "cash collector"};
    PlayerCashCollector& collector = collectorObject.addComponent<PlayerCashCollector>();
    made.cashCollector = collector;

    // Must exist before the player controller is filled in, because that controller holds it and
    // the fallen-load template is made from a reference to it.
    CheckPointHandler& delivery = rider.addComponent<CheckPointHandler>();
    delivery.boxPrefab = pizzaBoxTemplate();
    delivery.cycleInstantiatePoint = carrier;
    delivery.cycleInstantiatePointAnimator = carrierAnimator;
    delivery.projectile = thrownPizzaTemplate(content.levelTable.projectileSpeed);
    delivery.projectileInstantiatePoint = hand;
    delivery.cashCollector = collector;
    delivery.amountofBoxes = content.levelTable.amountofBoxes;
    delivery.cashStackPrefab = cashBundleTemplate();
    delivery.cashBomb = cashBurstTemplate();
    made.delivery = delivery;

    PlayerController& player = rider.addComponent<PlayerController>();
    player.splineFollowAScript = follower;
    player.controller = wheels;
    player.checkPointHandler = delivery;
    player.trail = trail;
    player.playerAnimator = look.body;
    player.anim = look.bike;
    player.dieStateToInstantiate = wreckTemplate(content.skins);
    player.cashPrefab = fallenLoadTemplate(Ref<CheckPointHandler>(delivery));
    player.mySoundHandler = sound;
    // Finds the body that `bodyAndCollider` added at the start, so that call has to stay ahead of
    // this one.
    player.rb = rider.getComponent<Rigidbody>();
    player.playerUpdateParticle = sparkle;
    made.player = player;

    const FollowCamera camera = buildFollowCamera(engine, made.rider);
    // The target is a child of the camera's cash bag, so it can be set only once the camera has
    // been built.
    collector.targetPosition = camera.dropOff;
    made.camera = camera.follow;

    // The level that starts places the rider and switches it on.
    rider.setActive(false);
    return made;
}

// Copies the references as they are, empty ones included, so the rider and its screen must both be
// built first. A second call replaces all five entries.
void registerRider(ReferenceManager& registry, const RiderObjects& rider,
                   const RiderScreen& screen) {
    registry.playerController = rider.player;
    registry.skinController = rider.look;
    registry.cameraFollow = rider.camera;
    registry.barsHandler = screen.progressBar;
    registry._mainControlEventListner = screen.holdArea;
}

}  // namespace bc::scenes
