#include "scenes/rider_look.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "data/bike_handler.h"
#include "data/player_skin_controller.h"
#include "platform/animation/animator.h"
#include "platform/engine/engine.h"
#include "scenes/level_pieces.h"

namespace bc::scenes {

namespace {

constexpr Vec3 kBodySize{0.55f, 1.1f, 0.45f};
constexpr float kSeatHeight = 1.35f;
constexpr Colour kTyre{0.08f, 0.08f, 0.08f, 1};
constexpr Colour kFallbackColour{0.7f, 0.7f, 0.7f, 1};

// One rider look in a container of its own; returns the look.
GameObject& riderSkin(Engine& engine, Transform& body, const std::string& name,
                      const std::string& label, Colour colour) {
    GameObject& container = engine.createObject(name + "Container", &body);
    container.visual() = {Shape::None, Vec3::zero(), {}, label};
    return localPiece(engine, container.transform(), name,
                      Visual{Shape::Capsule, kBodySize, colour, label}, {0, kSeatHeight, 0});
}

// A wheel: the pivot turns about its own x axis (the bike's axle); the tyre below it is the
// drawn disc, turned so that its flat faces point along the axle.
GameObject& wheel(Engine& engine, Transform& bike, const std::string& name, float along) {
    GameObject& pivot = engine.createObject(name, &bike);
    pivot.visual() = {Shape::None, Vec3::zero(), {}, "wheel"};
    pivot.transform().setLocalPosition({0, 0.33f, along});
    GameObject& tyre = localPiece(engine, pivot.transform(), name + "Tyre",
                                  Visual{Shape::Cylinder, {0.66f, 0.12f, 0.66f}, kTyre, "tyre"});
    tyre.transform().setLocalEulerAngles({0, 0, 90});
    return pivot;
}

// A bike model with its wheels marked for the wheel spinner.
GameObject& bikeModel(Engine& engine, Transform& bikes, const std::string& name,
                      const std::string& label, Colour colour) {
    GameObject& bike = engine.createObject(name, &bikes);
    bike.visual() = {Shape::None, Vec3::zero(), {}, label};
    localPiece(engine, bike.transform(), name + "Frame",
               Visual{Shape::Box, {0.35f, 0.6f, 1.7f}, colour, label}, {0, 0.6f, 0});
    bikeHandler& wheels = bike.addComponent<bikeHandler>();
    wheels.frontWheel = wheel(engine, bike.transform(), name + "FrontWheel", 0.65f);
    wheels.backWheel = wheel(engine, bike.transform(), name + "BackWheel", -0.65f);
    return bike;
}

}  // namespace

Colour colourFromHex(const std::string& text, Colour fallback) {
    if (text.size() != 7 || text[0] != '#') return fallback;
    for (size_t i = 1; i < text.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return fallback;
    }
    const auto channel = [&](size_t at) {
        return static_cast<float>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    return {channel(1), channel(3), channel(5), 1};
}

AnimatorController riderAnimations(bool scooter) {
    AnimatorController c;
    c.name = scooter ? "ScooterRider" : "BikeRider";
    // "Upper": the intro's hand-over starts the rider's upper body.
    c.addBool("moving").addFloat("speed").addBool("Upper");
    // A scooter glides; a bicycle bobs with the pedals.
    AnimationClip ride;
    ride.name = scooter ? "Glide" : "Pedal";
    ride.loop = true;
    ride.duration = scooter ? 1.2f : 0.5f;
    const float bob = scooter ? 0.02f : 0.06f;
    ride.localPosition = Vec3Curve{
        {0, Vec3::zero()}, {ride.duration / 2, {0, bob, 0}}, {ride.duration, Vec3::zero()}};
    c.addState("Idle").addState("Ride", ride);
    c.addTransition(AnimatorTransition::onBool("Idle", "Ride", "moving", true));
    c.addTransition(AnimatorTransition::onBool("Ride", "Idle", "moving", false));
    return c;
}

RiderLook buildRiderLook(Engine& engine, Transform& parent, const content::Skins& skins,
                         const Ref<BikeWheels>& wheelSpinner, bool crashCopy) {
    RiderLook look;
    GameObject& model = engine.createObject("RiderModel", &parent);
    model.visual() = {Shape::None, Vec3::zero(), {}, "rider"};
    look.model = model;
    PlayerSkinController& skin = model.addComponent<PlayerSkinController>();
    look.skin = skin;
    skin.isDeathState = crashCopy;

    GameObject& body = engine.createObject("RiderBody", &model.transform());
    body.visual() = {Shape::None, Vec3::zero(), {}, "rider body"};
    GameObject& bikes = engine.createObject("Bikes", &model.transform());
    bikes.visual() = {Shape::None, Vec3::zero(), {}, "bikes"};

    for (size_t i = 0; i < skins.riderSkins.size(); ++i) {
        const auto& s = skins.riderSkins[i];
        skin.playerMeshes.emplace_back(riderSkin(engine, body.transform(), str("RiderSkin", i),
                                                 s.name, colourFromHex(s.colour, kFallbackColour)));
        skin.playerSkinAvatar.push_back(Avatar{s.avatar});
        skin.isVespa.push_back(false);
    }
    for (size_t i = 0; i < skins.bikes.size(); ++i) {
        const auto& b = skins.bikes[i];
        const size_t position = skins.riderSkins.size() + i;
        skin.playerMeshes.emplace_back(bikeModel(engine, bikes.transform(), str("Bike", position),
                                                 b.name, colourFromHex(b.colour, kFallbackColour)));
        skin.isVespa.push_back(b.isVespa);
    }

    skin.girlSkin = riderSkin(engine, body.transform(), "girlSkin", skins.girlSkin.name,
                              colourFromHex(skins.girlSkin.colour, kFallbackColour));
    skin.avatar = Avatar{"girl"};
    skin.spooderManSkin =
        riderSkin(engine, body.transform(), "spooderManSkin", skins.spooderManSkin.name,
                  colourFromHex(skins.spooderManSkin.colour, kFallbackColour));
    skin.spooderManAvatar = Avatar{"spooderman"};
    // The bonus look is worn only while its flag is set, and the look component only ever
    // shows it (with its container): a fresh rider must not wear it beside skin 0.
    skin.spooderManSkin->setActive(false);
    skin.spooderManSkin->transform().parent()->gameObject().setActive(false);
    skin.dirtBikeSkin =
        bikeModel(engine, bikes.transform(), "dirtBikeSkin", skins.dirtBikeSkin.name,
                  colourFromHex(skins.dirtBikeSkin.colour, kFallbackColour));
    // The helmet belongs to the shop's rider skins; the special looks come with their own.
    skin.allSkin = {Ref<GameObject>(
        localPiece(engine, body.transform(), "Helmet",
                   Visual{Shape::Sphere, {0.42f, 0.38f, 0.42f}, {0.95f, 0.95f, 0.95f, 1}, "helmet"},
                   {0, kSeatHeight + kBodySize.y / 2 + 0.1f, 0}))};

    if (!crashCopy) {
        skin.runtimeVespaController = riderAnimations(true);
        skin.runtimeSimpleController = riderAnimations(false);
        Animator& riderAnimator = body.addComponent<Animator>();
        riderAnimator.setController(skin.runtimeSimpleController);
        skin.myPlayerAnimator = riderAnimator;
        look.body = riderAnimator;
        Animator& bikeAnimator = bikes.addComponent<Animator>();
        bikeAnimator.setController(parameterController("Bike", {"Trigger", "Lower"}, {}, {}));
        look.bike = bikeAnimator;
        skin.bikeController = wheelSpinner;
    }
    return look;
}

}  // namespace bc::scenes
