/*
 * Builds the level's moving traffic: for each mover in the layout a path, a body with collider and
 * crash reaction, and a model below it. The path follower carries the body while the animator
 * turns only the model, so a fall does not disturb the movement along the path. Size comes from
 * two sources that must be used together: the footprint gives width and length, lookOf gives the
 * height. Collider, model and hazard warning are all derived from these. A mover with a switch-on
 * distance is fully built first, then switched off and tied to a zone on the route.
 */
#include "scenes/level_traffic.h"

#include <string>

#include "data/skin_randomizer.h"
#include "platform/animation/animator.h"
#include "platform/paths/spline_follower.h"
#include "platform/paths/spline_path.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "run/hurdle_enabler.h"
#include "run/traffic_behaviour_controller.h"
#include "scenes/content/footprints.h"
#include "scenes/hazard_warning.h"
#include "scenes/level_frame.h"
#include "scenes/level_pieces.h"
#include "scenes/models/animal_model.h"
#include "scenes/models/car_model.h"
#include "scenes/models/palette.h"
#include "scenes/models/person_model.h"

namespace bc::scenes {

namespace {

// The kind is the label used when the content gives none; the height sizes the collider and the
// model and places the warning.
struct MoverLook {
    const char* kind;
    float height;
};

// Trains leave the switch and take the final return, which also gives the function a result for a
// value outside the enum.
MoverLook lookOf(content::TrafficType type) {
    switch (type) {
        case content::TrafficType::Car:
            return {"car", 1.5f};
        case content::TrafficType::Human:
            return {"pedestrian", models::kPersonHeight};
        case content::TrafficType::Animal:
            return {"animal", 0.8f};
        case content::TrafficType::Train:
            break;
    }
    return {"train", 3.2f};
}

// Walks until hit; a hit tips the walker over. The move turns only the model, below the
// object that the path follower carries; a person swings its arms and legs as it goes.
AnimatorController walkerController(const std::string& person) {
    // An empty name means a walker without limbs to swing: its stride clip gets no parts, but the
    // fall still works, since that turns the model as a whole.
    AnimatorController c;
    c.name = "Walker";
    c.addTrigger("hit");
    AnimationClip walk;
    walk.name = "Stride";
    walk.duration = 0.7f;
    walk.loop = true;
    if (!person.empty()) walk.parts = models::walkingMotion(person, walk.duration);
    AnimationClip fall;
    fall.name = "Fall";
    fall.duration = 0.35f;
    // Tips the model 80 degrees about its x axis within 0.35 seconds, just short of lying flat.
    fall.localEulerAngles = Vec3Curve{{0, Vec3::zero()}, {0.35f, {80, 0, 0}}};
    c.addState("Walk", walk).addState("Hit", fall);
    c.addTransition(AnimatorTransition::onTrigger("", "Hit", "hit"));
    return c;
}

// A pedestrian wears one of a few coats over its shirt, picked afresh each time it is shown.
void dressPedestrian(Engine& engine, GameObject& model, const std::string& n) {
    constexpr size_t kCoats[] = {0, 3, 1};
    // The coats are children of the model, so they move and tip over with it. Each is a box around
    // the same place on the body, meant to be worn one at a time.
    SkinRandomizer& looks = model.addComponent<SkinRandomizer>();
    for (size_t i = 0; i < std::size(kCoats); ++i) {
        looks.objects.emplace_back(localPiece(engine, model.transform(),
                                              str("Traffic", n, "Coat", i + 1),
                                              Visual{Shape::Box,
                                                     {0.58f, 0.6f, 0.38f},
                                                     palette::pick(palette::kShirts, kCoats[i]),
                                                     "coat"},
                                              {0, 0.3f, 0}));
    }
}

// The model under the moving object, filling the mover's footprint.
void moverModel(Engine& engine, Transform& model, content::TrafficType type,
                const std::string& label, const std::string& name, Vec3 size, size_t index) {
    // A person is built without the size, so its proportions come from the person model; lookOf
    // uses that model's own height to keep the collider in step. A train is drawn as a single car
    // body in the train colour.
    switch (type) {
        case content::TrafficType::Car:
            models::carModel(engine, model, name, size, models::carPaint(label, index));
            return;
        case content::TrafficType::Human:
            models::buildPerson(engine, model, name, models::personLook(index + 2));
            return;
        case content::TrafficType::Animal:
            models::animalModel(engine, model, name, size, index);
            return;
        case content::TrafficType::Train:
            break;
    }
    models::carModel(engine, model, name, size, palette::kTrain);
}

// Converts by number, so both enums must give each kind the same value. A kind inserted into just
// one of them would shift those after it and give movers the wrong crash reaction.
TrafficType gameType(content::TrafficType type) {
    return static_cast<TrafficType>(static_cast<int>(type));
}

// The mover's path must hold at least one point, because its first point is where the body is
// placed.
void buildMover(const LevelFrame& frame, const content::TrafficMover& mover, size_t index) {
    Engine& engine = frame.engine();
    const std::string n = std::to_string(index + 1);
    const MoverLook look = lookOf(mover.type);
    const content::Footprint body = content::moverFootprint(mover.type);
    const std::string label = mover.label.empty() ? look.kind : mover.label;

    // The lane stays at the origin, so the content's world points can be used as the path's points
    // unchanged.
    GameObject& lane = worldPoint(engine, frame.root(), "TrafficLane" + n, Vec3::zero());
    lane.visual().label = label + " path";
    SplinePath& path = lane.addComponent<SplinePath>();
    path.setPoints(mover.path);
    path.setClosed(mover.closed);

    GameObject& traffic = worldPoint(engine, frame.root(), "Traffic" + n, mover.path.front());
    traffic.visual().label = label;
    traffic.setTag("Traffic");
    BoxCollider& collider = traffic.addComponent<BoxCollider>();
    // A car 1.5 high gets its collider centre at 0.75, so the box reaches from 0 to 1.5 above the
    // path.
    collider.setSize({body.width, look.height, body.length});
    collider.setCenter({0, look.height / 2, 0});  // resting on its path, not sunk into the ground
    Rigidbody& rigidbody = traffic.addComponent<Rigidbody>();
    rigidbody.isKinematic = false;
    // The path sets the height; gravity would pull the body off it.
    rigidbody.useGravity = false;

    // Used both to build the person and to make its walking clip, so the clip's part names match
    // the limbs it has to move.
    const std::string modelName = "Traffic" + n + "Model";
    GameObject& model =
        localPiece(engine, traffic.transform(), modelName,
                   Visual{Shape::None, Vec3::zero(), {}, label}, {0, look.height / 2, 0});
    const bool person = mover.type == content::TrafficType::Human;
    // Added before the model is dressed, because the dressing step looks for it to decide whether
    // a walk is needed.
    if (mover.type != content::TrafficType::Car) model.addComponent<Animator>();
    // The walk comes with the body it moves, before the animator first runs.
    frame.dress(model, [type = mover.type, label = mover.label, modelName, person,
                        size = Vec3{body.width, look.height, body.length},
                        index](Engine& engine, Transform& at) {
        // Works on captured copies of the mover's values and not on the mover itself, so it does
        // not depend on the layout entry when it runs.
        moverModel(engine, at, type, label, modelName, size, index);
        // A car has no animator and skips this; an animal gets the controller with an empty name
        // and so without limb motion.
        if (auto* walk = at.gameObject().getComponent<Animator>())
            walk->setController(walkerController(person ? modelName : ""));
    });
    if (person) dressPedestrian(engine, model, n);

    SplineFollower& follower = traffic.addComponent<SplineFollower>();
    follower.isAiScript = true;
    follower.loop = true;
    follower.followSpeed = mover.speed;
    follower.startDistance = mover.startOffset;
    follower.setPath(Ref<SplinePath>(path));

    traffic.addComponent<TrafficBehaviourController>().trafficType = gameType(mover.type);
    // The warning gets its own geometry of the same path and the same footprint as the collider,
    // and floats 0.6 above the top of the mover: 2.1 up for a car.
    addHazardWarning(
        frame, traffic,
        content::PathGeometry(mover.path, mover.closed, engine.service<SplineTables>()), body,
        {0, look.height + 0.6f, 0});

    if (mover.enablerAt) {
        // Switched off last, after every component is in place. The zone is an object of its own,
        // so it stays active and can switch the mover on.
        traffic.setActive(false);
        Zone zone = routeZone(frame, "TrafficEnabler" + n, "Untagged",
                              *mover.enablerAt + kSwitchZoneLead, level_colours::kSwitchZone);
        zone.object.addComponent<HurdleEnabler>().gameObjectToEnable = traffic;
    }
}

}  // namespace

void buildTraffic(const LevelFrame& frame) {
    const auto& traffic = frame.layout().traffic;
    for (size_t i = 0; i < traffic.size(); ++i) buildMover(frame, traffic[i], i);
}

}  // namespace bc::scenes
