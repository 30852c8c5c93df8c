#include "scenes/models/person_model.h"

#include "scenes/models/model_part.h"
#include "scenes/models/palette.h"

namespace bc::scenes::models {

namespace {

// Heights from the model's origin (the middle of the body), feet at -0.9.
constexpr float kHip = -0.08f;
constexpr float kShoulder = 0.52f;
constexpr float kHeadAt = 0.76f;
constexpr float kLegLength = 0.8f;
constexpr float kArmLength = 0.62f;

}  // namespace

namespace person_part {
std::string head(const std::string& name) {
    return name + "Head";
}
std::string armLeft(const std::string& name) {
    return name + "ArmLeft";
}
std::string armRight(const std::string& name) {
    return name + "ArmRight";
}
std::string legLeft(const std::string& name) {
    return name + "LegLeft";
}
std::string legRight(const std::string& name) {
    return name + "LegRight";
}
}  // namespace person_part

PersonLook personLook(size_t n) {
    // Strides prime to each list's length, so the mix does not repeat for a long while.
    return {palette::pick(palette::kSkinTones, n * 3 + 1), palette::pick(palette::kHair, n * 2),
            palette::pick(palette::kShirts, n), palette::pick(palette::kTrousers, n * 2 + 1),
            n % 2 == 1};
}

void buildPerson(Engine& engine, Transform& person, const std::string& name,
                 const PersonLook& look) {
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        GameObject& hip =
            joint(engine, person, left ? person_part::legLeft(name) : person_part::legRight(name),
                  {side * 0.13f, kHip, 0});
        part(engine, hip.transform(), hip.name() + "Trouser",
             {Shape::Box, {0.19f, kLegLength, 0.22f}, look.trousers}, {0, -kLegLength / 2, 0}, {},
             "leg");
        GameObject& shoulder =
            joint(engine, person, left ? person_part::armLeft(name) : person_part::armRight(name),
                  {side * 0.33f, kShoulder, 0});
        part(engine, shoulder.transform(), shoulder.name() + "Sleeve",
             {Shape::Capsule, {0.15f, kArmLength, 0.15f}, look.shirt}, {0, -kArmLength / 2, 0}, {},
             "arm");
        part(engine, shoulder.transform(), shoulder.name() + "Hand",
             {Shape::Sphere, {0.14f, 0.14f, 0.14f}, look.skin}, {0, -kArmLength, 0}, {}, "hand");
    }
    part(engine, person, name + "Body", {Shape::Box, {0.52f, 0.68f, 0.32f}, look.shirt},
         {0, 0.24f, 0}, {}, "body");
    GameObject& head = joint(engine, person, person_part::head(name), {0, kHeadAt, 0});
    Transform& h = head.transform();
    part(engine, h, name + "Face", {Shape::Sphere, {0.4f, 0.42f, 0.38f}, look.skin}, {}, {},
         "face");
    part(engine, h, name + "Hair",
         {Shape::Sphere, look.longHair ? Vec3{0.44f, 0.4f, 0.42f} : Vec3{0.42f, 0.24f, 0.4f},
          look.hair},
         look.longHair ? Vec3{0, 0.04f, -0.05f} : Vec3{0, 0.13f, -0.02f}, {}, "hair");
    for (float side : {-1.0f, 1.0f}) {
        part(engine, h, name + (side < 0 ? "EyeLeft" : "EyeRight"),
             {Shape::Sphere, {0.07f, 0.09f, 0.05f}, palette::kEye}, {side * 0.085f, 0.03f, 0.18f},
             {}, "eye");
    }
    part(engine, h, name + "Mouth", {Shape::Box, {0.12f, 0.035f, 0.04f}, palette::kMouth},
         {0, -0.09f, 0.175f}, {}, "smile");
}

std::vector<PartMotion> walkingMotion(const std::string& name, float period) {
    const auto swing = [&](float degrees) {
        return Vec3Curve{
            {0, {degrees, 0, 0}}, {period / 2, {-degrees, 0, 0}}, {period, {degrees, 0, 0}}};
    };
    std::vector<PartMotion> motion(4);
    motion[0].part = person_part::legLeft(name);
    motion[0].localEulerAngles = swing(25);
    motion[1].part = person_part::legRight(name);
    motion[1].localEulerAngles = swing(-25);
    motion[2].part = person_part::armLeft(name);
    motion[2].localEulerAngles = swing(-20);
    motion[3].part = person_part::armRight(name);
    motion[3].localEulerAngles = swing(20);
    return motion;
}

}  // namespace bc::scenes::models
