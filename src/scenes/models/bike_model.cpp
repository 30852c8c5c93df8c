/*
 * Assembles a bicycle or a scooter around shared anchor points for the wheels, handlebar and
 * saddle. `bikeModel` picks the body, then adds the parts both kinds have, and returns the two
 * wheel joints so that the caller can turn them.
 */
#include "scenes/models/bike_model.h"

#include "scenes/models/model_part.h"
#include "scenes/models/palette.h"

namespace bc::scenes::models {

namespace {

GameObject& wheel(Engine& engine, Transform& bike, const std::string& name, float along) {
    // The joint sits at the axle, one radius up, so the tyre touches y = 0. Tyre, rim and spokes
    // are its children and turn with it about the wheel's centre.
    GameObject& axle = joint(engine, bike, name, {0, kWheelRadius, along});
    axle.visual().label = "wheel";
    Transform& a = axle.transform();
    const float d = 2 * kWheelRadius;
    // Discs lie in the wheel's plane: turned so their flat faces point along the axle.
    part(engine, a, name + "Tyre", {Shape::Cylinder, {d, 0.1f, d}, palette::kTyre}, {}, {0, 0, 90},
         "tyre");
    // Widths grow inwards so that no faces coincide: tyre 0.1, rim 0.12, spokes 0.15. Each spoke
    // bar thus stands 0.015 out of the rim on either side.
    part(engine, a, name + "Rim", {Shape::Cylinder, {d * 0.68f, 0.12f, d * 0.68f}, palette::kHub},
         {}, {0, 0, 90}, "rim");
    // Spokes stand proud of the rim on both faces, so the turn reads from either side.
    part(engine, a, name + "SpokesUp", {Shape::Box, {0.15f, d * 0.66f, 0.05f}, palette::kBumper},
         {}, {}, "spokes");
    part(engine, a, name + "SpokesAcross",
         {Shape::Box, {0.15f, 0.05f, d * 0.66f}, palette::kBumper}, {}, {}, "spokes");
    return axle;
}

void bicycleFrame(Engine& engine, Transform& b, const std::string& name, Colour paint) {
    // These axle points must match the positions `bikeModel` gives the wheels, or the fork and
    // chain stay will miss the hubs.
    const Vec3 front{0, kWheelRadius, kWheelBase / 2}, back{0, kWheelRadius, -kWheelBase / 2};
    const Vec3 head{0, 1.02f, 0.42f};
    const float tube = 0.07f;
    rod(engine, b, name + "DownTube", head, kPedals, tube, paint, "frame");
    rod(engine, b, name + "SeatTube", kPedals, kSaddle - Vec3{0, 0.05f, 0}, tube, paint, "frame");
    rod(engine, b, name + "TopTube", kSaddle - Vec3{0, 0.08f, 0}, head, tube, paint, "frame");
    rod(engine, b, name + "ChainStay", kPedals, back, tube, paint, "frame");
    rod(engine, b, name + "Fork", front, kHandlebar - Vec3{0, 0.05f, 0}, tube, palette::kHub,
        "fork");
    // Fixed to the bike and not to a joint, so the pedals stay still while the wheels turn.
    part(engine, b, name + "Pedals", {Shape::Box, {0.5f, 0.06f, 0.14f}, palette::kBumper}, kPedals,
         {}, "pedals");
}

void scooterBody(Engine& engine, Transform& b, const std::string& name, Colour paint) {
    part(engine, b, name + "Floor", {Shape::Box, {0.42f, 0.12f, 0.8f}, paint}, {0, 0.42f, -0.02f},
         {}, "floorboard");
    part(engine, b, name + "Shield", {Shape::Box, {0.46f, 0.75f, 0.14f}, paint}, {0, 0.78f, 0.42f},
         {-12, 0, 0}, "leg shield");
    part(engine, b, name + "Tail", {Shape::Capsule, {0.5f, 0.5f, 0.75f}, paint}, {0, 0.68f, -0.45f},
         {}, "tail");
    // Runs from the front axle to just under the handlebar, as on the bicycle, but thicker: 0.09
    // against 0.07.
    rod(engine, b, name + "Fork", {0, kWheelRadius, kWheelBase / 2}, kHandlebar - Vec3{0, 0.05f, 0},
        0.09f, palette::kHub, "fork");
    part(engine, b, name + "Headlight", {Shape::Sphere, {0.16f, 0.16f, 0.08f}, palette::kHeadlight},
         kHandlebar + Vec3{0, -0.1f, 0.06f}, {}, "headlight");
}

}  // namespace

BikeWheelJoints bikeModel(Engine& engine, Transform& bike, const std::string& name, Colour paint,
                          bool scooter) {
    if (scooter) {
        scooterBody(engine, bike, name, paint);
    } else {
        bicycleFrame(engine, bike, name, paint);
    }
    // Handlebar and saddle sit at the same points for both kinds, so either body has to be shaped
    // to meet them.
    part(engine, bike, name + "Bars", {Shape::Box, {0.62f, 0.06f, 0.06f}, palette::kBumper},
         kHandlebar, {}, "handlebars");
    part(engine, bike, name + "Saddle", {Shape::Box, {0.2f, 0.08f, 0.34f}, palette::kBikeSeat},
         kSaddle, {}, "saddle");
    GameObject& front = wheel(engine, bike, name + "FrontWheel", kWheelBase / 2);
    GameObject& back = wheel(engine, bike, name + "BackWheel", -kWheelBase / 2);
    // Front first, then back: both are the same type, so a swap would compile unnoticed.
    return {front, back};
}

}  // namespace bc::scenes::models
