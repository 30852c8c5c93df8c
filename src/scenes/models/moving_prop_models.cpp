#include "scenes/models/moving_prop_models.h"

#include "scenes/models/model_part.h"
#include "scenes/models/palette.h"

namespace bc::scenes::models {

void pondBankModel(Engine& engine, Transform& pond, const std::string& name, Vec3 size) {
    part(engine, pond, name + "Bank",
         {Shape::Cylinder, {size.x * 1.12f, 0.1f, size.z * 1.12f}, palette::kEmbankment},
         {0, -0.04f, 0}, {}, "bank");
}

void boatModel(Engine& engine, Transform& boat, const std::string& name) {
    part(engine, boat, name + "Hull", {Shape::Capsule, {1.4f, 0.6f, 3.0f}, palette::kBoat}, {}, {},
         "hull");
    part(engine, boat, name + "Mast", {Shape::Cylinder, {0.1f, 2.4f, 0.1f}, palette::kTrunk},
         {0, 1.4f, 0.2f}, {}, "mast");
    part(engine, boat, name + "Sail", {Shape::Wedge, {0.06f, 1.9f, 1.4f}, palette::kSailCloth},
         {0, 1.5f, -0.4f}, {}, "sail");
}

void windmillTowerModel(Engine& engine, Transform& tower, const std::string& name, float height) {
    part(engine, tower, name + "Cap", {Shape::Cone, {2.6f, 2.0f, 2.6f}, palette::kRoofs[0]},
         {0, height / 2 + 1.0f, 0}, {}, "cap");
    part(engine, tower, name + "Door", {Shape::Box, {0.8f, 1.6f, 0.2f}, palette::kDoor},
         {0, -height / 2 + 0.8f, 0.95f}, {}, "door");
}

void windmillSailsModel(Engine& engine, Transform& sails, const std::string& name, float span) {
    part(engine, sails, name + "BladesAcross", {Shape::Box, {span, 0.7f, 0.12f}, palette::kSails},
         {}, {}, "sail");
    part(engine, sails, name + "BladesUp", {Shape::Box, {0.7f, span, 0.12f}, palette::kSails}, {},
         {}, "sail");
    part(engine, sails, name + "Hub", {Shape::Sphere, {0.6f, 0.6f, 0.4f}, palette::kTrunk},
         {0, 0, 0.1f}, {}, "hub");
}

void birdModel(Engine& engine, Transform& bird, const std::string& name) {
    for (float side : {-1.0f, 1.0f}) {
        part(engine, bird, name + (side < 0 ? "WingLeft" : "WingRight"),
             {Shape::Box, {0.9f, 0.05f, 0.35f}, palette::kBird}, {side * 0.5f, 0.05f, 0},
             {0, 0, side * -15}, "wing");
    }
    part(engine, bird, name + "Beak", {Shape::Cone, {0.1f, 0.18f, 0.1f}, palette::kBeak},
         {0, 0, 0.45f}, {90, 0, 0}, "beak");
}

void helicopterModel(Engine& engine, Transform& body, const std::string& name, float length) {
    part(engine, body, name + "Canopy", {Shape::Sphere, {1.3f, 1.1f, 1.6f}, palette::kGlass},
         {0, 0.2f, length * 0.22f}, {}, "canopy");
    part(engine, body, name + "TailBoom",
         {Shape::Box, {0.3f, 0.3f, length * 0.6f}, palette::kHelicopter}, {0, 0.3f, -length * 0.5f},
         {}, "tail boom");
    for (float side : {-1.0f, 1.0f}) {
        part(engine, body, name + (side < 0 ? "SkidLeft" : "SkidRight"),
             {Shape::Box, {0.1f, 0.1f, length * 0.7f}, palette::kRotor}, {side * 0.7f, -1.0f, 0},
             {}, "skid");
    }
}

}  // namespace bc::scenes::models
