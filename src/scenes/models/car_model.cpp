#include "scenes/models/car_model.h"

#include "scenes/models/model_part.h"
#include "scenes/models/palette.h"

namespace bc::scenes::models {

Colour carPaint(const std::string& label, size_t n) {
    if (label.find("taxi") != std::string::npos) return palette::kCarBodies[2];
    return palette::pick(palette::kCarBodies, n);
}

void carModel(Engine& engine, Transform& car, const std::string& name, Vec3 size, Colour paint) {
    const float bottom = -size.y / 2;
    const float wheel = size.y * 0.42f;
    const float bodyHeight = size.y * 0.4f;
    const float bodyMiddle = bottom + wheel * 0.45f + bodyHeight / 2;
    part(engine, car, name + "Body", {Shape::Box, {size.x, bodyHeight, size.z}, paint},
         {0, bodyMiddle, 0}, {}, "car body");
    const float cabinHeight = size.y - (bodyMiddle + bodyHeight / 2 - bottom);
    const float cabinLength = size.z * 0.5f;
    const float cabinMiddle = bodyMiddle + bodyHeight / 2 + cabinHeight / 2;
    const float cabinAt = -size.z * 0.06f;
    part(engine, car, name + "Cabin",
         {Shape::Box, {size.x * 0.86f, cabinHeight, cabinLength}, paint}, {0, cabinMiddle, cabinAt},
         {}, "cabin");
    // The glass stands a hair proud of the cabin's faces.
    part(engine, car, name + "Windscreen",
         {Shape::Box, {size.x * 0.78f, cabinHeight * 0.72f, 0.06f}, palette::kGlass},
         {0, cabinMiddle, cabinAt + cabinLength / 2 + 0.02f}, {}, "windscreen");
    part(engine, car, name + "RearWindow",
         {Shape::Box, {size.x * 0.78f, cabinHeight * 0.66f, 0.06f}, palette::kGlass},
         {0, cabinMiddle, cabinAt - cabinLength / 2 - 0.02f}, {}, "rear window");
    part(engine, car, name + "SideWindows",
         {Shape::Box, {size.x * 0.9f, cabinHeight * 0.62f, cabinLength * 0.82f}, palette::kGlass},
         {0, cabinMiddle, cabinAt}, {}, "side windows");
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        for (float end : {-1.0f, 1.0f}) {
            const bool front = end > 0;
            part(engine, car,
                 name + (front ? "Front" : "Back") + (left ? "LeftWheel" : "RightWheel"),
                 {Shape::Cylinder, {wheel, size.x * 0.14f, wheel}, palette::kTyre},
                 {side * size.x * 0.44f, bottom + wheel / 2, end * size.z * 0.32f}, {0, 0, 90},
                 "wheel");
        }
        part(engine, car, name + (left ? "HeadlightLeft" : "HeadlightRight"),
             {Shape::Box, {size.x * 0.2f, bodyHeight * 0.3f, 0.06f}, palette::kHeadlight},
             {side * size.x * 0.33f, bodyMiddle + bodyHeight * 0.12f, size.z / 2 + 0.02f}, {},
             "headlight");
        part(engine, car, name + (left ? "TaillightLeft" : "TaillightRight"),
             {Shape::Box, {size.x * 0.18f, bodyHeight * 0.28f, 0.06f}, palette::kTaillight},
             {side * size.x * 0.35f, bodyMiddle + bodyHeight * 0.12f, -size.z / 2 - 0.02f}, {},
             "tail light");
    }
}

}  // namespace bc::scenes::models
