/*
 * Builds a rider model that carries all its looks at once and leaves it to the skin component to
 * choose which are shown. Rider skins and then bikes go into one mesh list, with a scooter flag
 * kept in step for each entry, while the special looks have fields of their own outside that list.
 * Helpers build a single body look or bike, read colours from text and define the riding
 * animation. A crash copy gets the same looks but no animators and no wheel spinner.
 */
#include "scenes/rider_look.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "data/bike_handler.h"
#include "data/player_skin_controller.h"
#include "platform/animation/animator.h"
#include "platform/engine/engine.h"
#include "scenes/level_pieces.h"
#include "scenes/models/bike_model.h"
#include "scenes/models/palette.h"
#include "scenes/models/person_model.h"
#include "scenes/models/rider_model.h"

namespace bc::scenes {

namespace {

constexpr float kSeatHeight = 1.35f;
// A neutral grey for looks whose colour text can't be read, so a bad entry still produces a model.
constexpr Colour kFallbackColour{0.7f, 0.7f, 0.7f, 1};

// One rider look in a container of its own; returns the look. `masked` looks wear their
// colour over the face too.
GameObject& riderSkin(Engine& engine, Transform& body, const std::string& name,
                      const std::string& label, Colour colour, size_t variety,
                      bool masked = false) {
    // The container is named after the look, so "girlSkin" sits in "girlSkinContainer". Callers
    // get the inner look back and reach the container as its parent.
    GameObject& container = engine.createObject(name + "Container", &body);
    container.visual() = {Shape::None, Vec3::zero(), {}, label};
    const Vec3 seat{0, kSeatHeight, 0};
    GameObject& look = localPiece(engine, container.transform(), name,
                                  Visual{Shape::None, Vec3::zero(), {}, label}, seat);
    const Colour skin = masked ? colour : models::personLook(variety).skin;
    // Trousers are picked one step on from the variety number: variety 5 takes the skin tone of
    // person look 5 but trousers number 6.
    models::riderModel(engine, look.transform(), name, seat,
                       {colour, skin, palette::pick(palette::kTrousers, variety + 1)});
    return look;
}

// A bike model with its wheels marked for the wheel spinner.
GameObject& bikeModel(Engine& engine, Transform& bikes, const std::string& name,
                      const std::string& label, Colour colour, bool scooter) {
    GameObject& bike = engine.createObject(name, &bikes);
    bike.visual() = {Shape::None, Vec3::zero(), {}, label};
    const models::BikeWheelJoints joints =
        models::bikeModel(engine, bike.transform(), name, colour, scooter);
    // Records this bike's own wheel joints on the bike, so whichever bike is shown can supply the
    // wheels to spin.
    bikeHandler& wheels = bike.addComponent<bikeHandler>();
    wheels.frontWheel = joints.front;
    wheels.backWheel = joints.back;
    return bike;
}

}  // namespace

Colour colourFromHex(const std::string& text, Colour fallback) {
    if (text.size() != 7 || text[0] != '#') return fallback;
    // Every digit is checked before conversion, because `strtol` reports no error here: it would
    // stop at a bad character and return what it had read so far, or 0. The cast keeps `isxdigit`
    // defined for characters with negative values.
    for (size_t i = 1; i < text.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return fallback;
    }
    const auto channel = [&](size_t at) {
        // Reads two hex digits from the given position and scales them to 0 to 1. In "#ff8000",
        // position 1 gives 255 and so 1, position 3 gives 128 and so about 0.5, and position 5
        // gives 0.
        return static_cast<float>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    return {channel(1), channel(3), channel(5), 1};
}

// Both variants share the same parameters, states and transitions and differ only in names, timing
// and bob height, so code that sets the parameters works with either one.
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
    // Rises to the bob height at half time and returns to zero at the end, so the loop has no
    // jump. A bicycle reaches 0.06 after 0.25 s of its 0.5 s, a scooter 0.02 after 0.6 s of 1.2 s.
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
                                                 s.name, colourFromHex(s.colour, kFallbackColour),
                                                 i));
        skin.playerSkinAvatar.push_back(Avatar{s.avatar});
        // Rider skins are never scooters, but they still need an entry so that `isVespa` has the
        // same positions as `playerMeshes`.
        skin.isVespa.push_back(false);
    }
    for (size_t i = 0; i < skins.bikes.size(); ++i) {
        const auto& b = skins.bikes[i];
        // The bike's position in the combined list: with 18 rider skins the first bike is 18, and
        // it is named by that number rather than by its place among the bikes.
        const size_t position = skins.riderSkins.size() + i;
        skin.playerMeshes.emplace_back(bikeModel(engine, bikes.transform(), str("Bike", position),
                                                 b.name, colourFromHex(b.colour, kFallbackColour),
                                                 b.isVespa));
        // Bikes add no avatar, so `playerSkinAvatar` covers the rider skins alone and must not be
        // indexed with a bike's position.
        skin.isVespa.push_back(b.isVespa);
    }

    skin.girlSkin = riderSkin(engine, body.transform(), "girlSkin", skins.girlSkin.name,
                              colourFromHex(skins.girlSkin.colour, kFallbackColour), 5);
    skin.avatar = Avatar{"girl"};
    // A masked look takes its face colour from the skin's own colour, so variety 0 decides only
    // the trousers here.
    skin.spooderManSkin =
        riderSkin(engine, body.transform(), "spooderManSkin", skins.spooderManSkin.name,
                  colourFromHex(skins.spooderManSkin.colour, kFallbackColour), 0, true);
    skin.spooderManAvatar = Avatar{"spooderman"};
    // The bonus look is worn only while its flag is set, and the look component only ever
    // shows it (with its container): a fresh rider must not wear it beside skin 0.
    skin.spooderManSkin->setActive(false);
    // The parent is the container made by `riderSkin`. With both switched off, showing this look
    // means switching both on again.
    skin.spooderManSkin->transform().parent()->gameObject().setActive(false);
    skin.dirtBikeSkin =
        bikeModel(engine, bikes.transform(), "dirtBikeSkin", skins.dirtBikeSkin.name,
                  colourFromHex(skins.dirtBikeSkin.colour, kFallbackColour), false);
    // The helmet belongs to the shop's rider skins; the special looks come with their own.
    skin.allSkin = {Ref<GameObject>(
        localPiece(engine, body.transform(), "Helmet",
                   Visual{Shape::Sphere, {0.42f, 0.36f, 0.46f}, palette::kHelmet, "helmet"},
                   models::kHelmetAt))};

    if (!crashCopy) {
        // The skin component gets both controllers as well as the animator, so it has what it
        // needs to change the riding style with the bike. The plain bike's controller is the
        // starting one.
        skin.runtimeVespaController = riderAnimations(true);
        skin.runtimeSimpleController = riderAnimations(false);
        Animator& riderAnimator = body.addComponent<Animator>();
        riderAnimator.setController(skin.runtimeSimpleController);
        skin.myPlayerAnimator = riderAnimator;
        look.body = riderAnimator;
        Animator& bikeAnimator = bikes.addComponent<Animator>();
        // "Lower" is the counterpart of "Upper" in the rider's controller: the intro's hand-over
        // starts the bike with one and the body with the other.
        bikeAnimator.setController(parameterController("Bike", {"Trigger", "Lower"}, {}, {}));
        look.bike = bikeAnimator;
        skin.bikeController = wheelSpinner;
    }
    return look;
}

}  // namespace bc::scenes
