#include "scenes/models/delivery_models.h"

#include <cmath>

#include "scenes/models/model_part.h"
#include "scenes/models/palette.h"

namespace bc::scenes::models {

void pizzaBoxModel(Engine& engine, Transform& box, const std::string& name, Vec3 size) {
    part(engine, box, name + "Card", {Shape::Box, size, palette::kPizzaBox}, {}, {}, "pizza box");
    // The shop's print on the lid, a hair above it so it never flickers into the card.
    part(engine, box, name + "Print",
         {Shape::Cylinder, {size.x * 0.6f, 0.01f, size.z * 0.6f}, palette::kPizzaPrint},
         {0, size.y / 2 + 0.005f, 0}, {}, "print");
}

void parcelModel(Engine& engine, Transform& parcel, const std::string& name, Vec3 size) {
    part(engine, parcel, name + "Wrap", {Shape::Box, size, palette::kSpecialParcel}, {}, {},
         "parcel");
    part(engine, parcel, name + "Ribbon",
         {Shape::Box, {size.x * 1.02f, size.y * 1.04f, size.z * 0.18f}, palette::kRibbon}, {}, {},
         "ribbon");
}

void cashBundleModel(Engine& engine, Transform& bundle, const std::string& name, Vec3 size) {
    part(engine, bundle, name + "Notes", {Shape::Box, size, palette::kCash}, {}, {}, "notes");
    part(engine, bundle, name + "Band",
         {Shape::Box, {size.x * 0.25f, size.y * 1.06f, size.z * 1.06f}, palette::kCashBand}, {}, {},
         "band");
}

void arrowModel(Engine& engine, Transform& arrow, const std::string& name, float length) {
    const float head = length * 0.45f;
    part(engine, arrow, name + "Head",
         {Shape::Cone, {length * 0.6f, head, length * 0.6f}, palette::kArrow}, {0, head / 2, 0},
         {180, 0, 0}, "arrow head");
    part(engine, arrow, name + "Shaft",
         {Shape::Box, {length * 0.22f, length - head, length * 0.22f}, palette::kArrow},
         {0, head + (length - head) / 2, 0}, {}, "arrow shaft");
}

void emoticonModel(Engine& engine, Transform& face, const std::string& name, float size,
                   bool happy) {
    part(engine, face, name + "Disc",
         {Shape::Cylinder, {size, size * 0.2f, size}, happy ? palette::kHappy : palette::kSad}, {},
         {90, 0, 0}, "emoticon");
    for (float side : {-1.0f, 1.0f}) {
        part(engine, face, name + (side < 0 ? "EyeLeft" : "EyeRight"),
             {Shape::Sphere, {size * 0.14f, size * 0.2f, size * 0.08f}, palette::kEye},
             {side * size * 0.18f, size * 0.12f, size * 0.1f}, {}, "eye");
    }
    // A wedge seen end on is a triangle: point down for a smile, up for a frown.
    part(engine, face, name + "Mouth",
         {Shape::Wedge, {size * 0.34f, size * 0.16f, size * 0.06f}, palette::kEye},
         {0, -size * 0.18f, size * 0.1f}, {0, 0, happy ? 180.0f : 0.0f}, "mouth");
}

void confettiModel(Engine& engine, Transform& burst, const std::string& name, float radius) {
    constexpr int kPieces = 5;
    for (int i = 0; i < kPieces; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kPieces;
        const float rise = 0.3f * static_cast<float>(i % 3);
        part(engine, burst, name + "Piece" + std::to_string(i + 1),
             {Shape::Box,
              {0.16f, 0.16f, 0.04f},
              palette::pick(palette::kBalloons, static_cast<size_t>(i))},
             {radius * std::cos(a), rise, radius * std::sin(a)},
             {30.0f * static_cast<float>(i), 45.0f * static_cast<float>(i), 0}, "confetti");
    }
}

}  // namespace bc::scenes::models
