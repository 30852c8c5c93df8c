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

namespace bc::scenes {

namespace {

struct MoverLook {
    const char* kind;
    Shape shape;
    float height;
    Colour colour;
};

MoverLook lookOf(content::TrafficType type) {
    switch (type) {
        case content::TrafficType::Car:
            return {"car", Shape::Box, 1.5f, {0.15f, 0.45f, 0.85f, 1}};
        case content::TrafficType::Human:
            return {"pedestrian", Shape::Capsule, 1.8f, {0.95f, 0.75f, 0.55f, 1}};
        case content::TrafficType::Animal:
            return {"animal", Shape::Box, 0.8f, {0.85f, 0.8f, 0.65f, 1}};
        case content::TrafficType::Train:
            break;
    }
    return {"train", Shape::Box, 3.2f, level_colours::kTrain};
}

// Walks until hit; a hit tips the walker over. The move turns only the model, below the
// object that the path follower carries.
AnimatorController walkerController() {
    AnimatorController c;
    c.name = "Walker";
    c.addTrigger("hit");
    AnimationClip fall;
    fall.name = "Fall";
    fall.duration = 0.35f;
    fall.localEulerAngles = Vec3Curve{{0, Vec3::zero()}, {0.35f, {80, 0, 0}}};
    c.addState("Walk").addState("Hit", fall);
    c.addTransition(AnimatorTransition::onTrigger("", "Hit", "hit"));
    return c;
}

// A pedestrian wears one of a few coats, picked afresh each time it is shown.
void dressPedestrian(Engine& engine, GameObject& model, const std::string& n,
                     const content::Footprint& body) {
    constexpr Colour kCoats[] = {
        {0.8f, 0.25f, 0.25f, 1}, {0.25f, 0.6f, 0.35f, 1}, {0.3f, 0.35f, 0.75f, 1}};
    SkinRandomizer& looks = model.addComponent<SkinRandomizer>();
    for (size_t i = 0; i < std::size(kCoats); ++i) {
        looks.objects.emplace_back(localPiece(
            engine, model.transform(), str("Traffic", n, "Coat", i + 1),
            Visual{Shape::Box, {body.width * 1.1f, 0.7f, body.length * 1.1f}, kCoats[i], "coat"},
            {0, 0.1f, 0}));
    }
}

TrafficType gameType(content::TrafficType type) {
    return static_cast<TrafficType>(static_cast<int>(type));
}

void buildMover(const LevelFrame& frame, const content::TrafficMover& mover, size_t index) {
    Engine& engine = frame.engine();
    const std::string n = std::to_string(index + 1);
    const MoverLook look = lookOf(mover.type);
    const content::Footprint body = content::moverFootprint(mover.type);
    const std::string label = mover.label.empty() ? look.kind : mover.label;

    GameObject& lane = worldPoint(engine, frame.root(), "TrafficLane" + n, Vec3::zero());
    lane.visual().label = label + " path";
    SplinePath& path = lane.addComponent<SplinePath>();
    path.setPoints(mover.path);
    path.setClosed(mover.closed);

    GameObject& traffic = worldPoint(engine, frame.root(), "Traffic" + n, mover.path.front());
    traffic.visual().label = label;
    traffic.setTag("Traffic");
    BoxCollider& collider = traffic.addComponent<BoxCollider>();
    collider.setSize({body.width, look.height, body.length});
    collider.setCenter({0, look.height / 2, 0});  // resting on its path, not sunk into the ground
    Rigidbody& rigidbody = traffic.addComponent<Rigidbody>();
    rigidbody.isKinematic = false;
    rigidbody.useGravity = false;

    GameObject& model =
        localPiece(engine, traffic.transform(), "Traffic" + n + "Model",
                   Visual{look.shape, {body.width, look.height, body.length}, look.colour, label},
                   {0, look.height / 2, 0});
    if (mover.type != content::TrafficType::Car) {
        model.addComponent<Animator>().setController(walkerController());
    }
    if (mover.type == content::TrafficType::Human) dressPedestrian(engine, model, n, body);

    SplineFollower& follower = traffic.addComponent<SplineFollower>();
    follower.isAiScript = true;
    follower.loop = true;
    follower.followSpeed = mover.speed;
    follower.startDistance = mover.startOffset;
    follower.setPath(Ref<SplinePath>(path));

    traffic.addComponent<TrafficBehaviourController>().trafficType = gameType(mover.type);
    addHazardWarning(frame, traffic, content::PathGeometry(mover.path, mover.closed), body,
                     {0, look.height + 0.6f, 0});

    if (mover.enablerAt) {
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
