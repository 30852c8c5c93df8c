/*
 * Builds trains that wait at one end of a straight track and run to the other when their starter
 * zone is entered. Each track is an object turned so that its z axis points along the rails; the
 * train, rails and camera are its children. The run can therefore be an animation of the local
 * position along z, whatever the track's direction. One collider and one body cover the whole
 * train, while its cars are only models below it.
 */
#include "scenes/level_trains.h"

#include <string>

#include "platform/animation/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/world/camera.h"
#include "run/traffic_behaviour_controller.h"
#include "run/train_camera.h"
#include "run/train_enabler.h"
#include "scenes/content/footprints.h"
#include "scenes/hazard_warning.h"
#include "scenes/level_frame.h"
#include "scenes/level_pieces.h"
#include "scenes/models/train_model.h"

namespace bc::scenes {

namespace {

constexpr float kTrainHeight = 3.2f;
// Taken off each drawn car's length, so gaps show between the cars while the collider runs through
// without a break.
constexpr float kCarGap = 0.4f;
// The trackside camera stands back from the track's middle and keeps the locomotive in view;
// below the follow camera, so it shows only where a scene hands the view to it.
constexpr Vec3 kTrainCameraFromTrack{9, 4, 0};
constexpr float kTrainCameraDepth = -1;

// Waits; on "hit" runs once from the track's start (local origin) to its end and holds there.
AnimatorController trainController(float trackLength, float speed) {
    // The duration makes the run match the train's speed: a track of 60 at speed 12 takes 5
    // seconds. The speed must not be zero. The one transition leaves Waiting, so another hit
    // during or after the run does not start it again.
    AnimatorController c;
    c.name = "Train";
    c.addTrigger("hit");
    AnimationClip run;
    run.name = "Run";
    run.duration = trackLength / speed;
    run.localPosition = Vec3Curve{{0, Vec3::zero()}, {run.duration, {0, 0, trackLength}}};
    c.addState("Waiting").addState("Run", run);
    c.addTransition(AnimatorTransition::onTrigger("Waiting", "Run", "hit"));
    return c;
}

void buildTrain(const LevelFrame& frame, const content::Train& train, size_t index) {
    Engine& engine = frame.engine();
    const std::string n = std::to_string(index + 1);
    // Only the first and last points are used, so the track is straight between them. They must
    // differ, or there is no direction to turn the track to.
    const Vec3 from = train.track.front();
    const Vec3 to = train.track.back();
    const float length = distance(from, to);
    const content::Footprint body =
        content::moverFootprint(content::TrafficType::Train, train.cars);

    // The track's own space runs along +z from its start, so the train's animation is the same
    // for every track.
    GameObject& track = worldPoint(engine, frame.root(), "TrainTrack" + n, from,
                                   Quat::lookRotation((to - from).normalized()));
    // A box is placed by its middle, so the rails move half their length along the track and half
    // their thickness up, to start at the track's origin and rest on its base.
    GameObject& rails =
        localPiece(engine, track.transform(), "TrainRails" + n,
                   Visual{Shape::Box, {2.4f, 0.05f, length}, level_colours::kTrack, "rails"},
                   {0, 0.025f, length / 2});
    frame.dressAs(rails, models::railsModel, "TrainRails" + n, length, 0.05f);

    // Sits at the track's origin, where the run's curve begins. The collider is centred there too,
    // so half the waiting train reaches back behind the track's start.
    GameObject& carriage = localPiece(engine, track.transform(), "Train" + n,
                                      Visual{Shape::None, Vec3::zero(), {}, "train"});
    carriage.setTag("Traffic");
    BoxCollider& collider = carriage.addComponent<BoxCollider>();
    collider.setSize({body.width, kTrainHeight, body.length});
    collider.setCenter({0, kTrainHeight / 2, 0});
    Rigidbody& rigidbody = carriage.addComponent<Rigidbody>();
    rigidbody.isKinematic = false;
    rigidbody.useGravity = false;
    carriage.addComponent<TrafficBehaviourController>().trafficType = TrafficType::Train;
    // The warning hangs over the front of the train, half a car length back from the leading end
    // of the collider.
    addHazardWarning(
        frame, carriage, content::PathGeometry(train.track, false, engine.service<SplineTables>()),
        body, {0, kTrainHeight + 0.6f, body.length / 2 - content::kTrainCarLength / 2});
    Animator& animator = carriage.addComponent<Animator>();
    animator.setController(trainController(length, train.speed));

    for (int car = 0; car < train.cars; ++car) {
        // Cars are laid out from the rear. With three cars in a footprint three car lengths long,
        // their middles lie at -1, 0 and +1 car lengths.
        const float middle = -body.length / 2 + content::kTrainCarLength * (car + 0.5f);
        const std::string carName = str("Train", n, "Car", car + 1);
        // The train runs towards +z: the car in front pulls.
        const bool locomotive = car + 1 == train.cars;
        GameObject& wagon = localPiece(
            engine, carriage.transform(), carName,
            Visual{Shape::None, Vec3::zero(), {}, locomotive ? "locomotive" : "train car"},
            {0, kTrainHeight / 2, middle});
        frame.dressAs(wagon, models::carriageModel, carName,
                      Vec3{body.width, kTrainHeight, content::kTrainCarLength - kCarGap},
                      locomotive);
    }

    // A child of the track and not of the train, so it stays put halfway along, 9 to the side and
    // 4 up, while the train passes.
    GameObject& watcher = localPiece(engine, track.transform(), "TrainCamera" + n,
                                     Visual{Shape::None, Vec3::zero(), {}, "camera"},
                                     kTrainCameraFromTrack + Vec3{0, 0, length / 2});
    watcher.addComponent<Camera>().depth = kTrainCameraDepth;
    TrainCamera& look = watcher.addComponent<TrainCamera>();
    look.target = carriage;
    // Aims at half the train's height and not at its base.
    look.offset = {0, kTrainHeight / 2, 0};

    Zone starter = routeZone(frame, "TrainEnabler" + n, "Untagged",
                             train.starterAt + kSwitchZoneLead, level_colours::kSwitchZone);
    // The starter gets the animator directly, since the train moves through its animation and has
    // no path follower.
    starter.object.addComponent<TrainEnabler>().train = animator;
}

}  // namespace

void buildTrains(const LevelFrame& frame) {
    const auto& trains = frame.layout().trains;
    for (size_t i = 0; i < trains.size(); ++i) buildTrain(frame, trains[i], i);
}

}  // namespace bc::scenes
