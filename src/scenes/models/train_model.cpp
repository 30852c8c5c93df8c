/*
 * Splits a carriage's height into bogies, shell and roof by fixed shares, so these scale with
 * `size`, and lays two rails on a bed.
 */
#include "scenes/models/train_model.h"

#include "scenes/models/model_part.h"
#include "scenes/models/palette.h"

namespace bc::scenes::models {

void carriageModel(Engine& engine, Transform& car, const std::string& name, Vec3 size,
                   bool locomotive) {
    const float bottom = -size.y / 2;
    const float bogie = size.y * 0.16f;
    const float bodyHeight = size.y * 0.72f;
    const float bodyMiddle = bottom + bogie + bodyHeight / 2;
    part(engine, car, name + "Shell", {Shape::Box, {size.x, bodyHeight, size.z}, palette::kTrain},
         {0, bodyMiddle, 0}, {}, locomotive ? "locomotive" : "carriage");
    // The 0.06 of extra width makes the band stand 0.03 proud of each side, so the shell doesn't
    // hide it.
    part(engine, car, name + "Windows",
         {Shape::Box, {size.x + 0.06f, bodyHeight * 0.3f, size.z * 0.86f}, palette::kTrainTrim},
         {0, bodyMiddle + bodyHeight * 0.15f, 0}, {}, "windows");
    const float roof = size.y - bogie - bodyHeight;
    // The quarter turn about x lays the cylinder along z and makes its third size the height.
    // Twice `roof` tall and centred on the shell's top, it shows only its upper half: for a height
    // of 3 that is 0.36, which ends at the top of `size`.
    part(engine, car, name + "Roof",
         {Shape::Cylinder, {size.x * 0.96f, size.z * 0.98f, roof * 2}, palette::kTrainTrim},
         {0, bottom + bogie + bodyHeight, 0}, {90, 0, 0}, "roof");
    for (float end : {-1.0f, 1.0f}) {
        part(engine, car, name + (end > 0 ? "FrontBogie" : "BackBogie"),
             {Shape::Box, {size.x * 0.8f, bogie, size.z * 0.22f}, palette::kTyre},
             {0, bottom + bogie / 2, end * size.z * 0.32f}, {}, "wheels");
    }
    if (!locomotive) return;
    part(engine, car, name + "Windscreen",
         {Shape::Box, {size.x * 0.7f, bodyHeight * 0.3f, 0.08f}, palette::kGlass},
         {0, bodyMiddle + bodyHeight * 0.2f, size.z / 2 + 0.03f}, {}, "windscreen");
    // Turned to face +z; its front is 0.08 beyond `size`, and the windscreen's 0.07.
    part(engine, car, name + "Headlight",
         {Shape::Cylinder, {0.45f, 0.08f, 0.45f}, palette::kHeadlight},
         {0, bodyMiddle - bodyHeight * 0.22f, size.z / 2 + 0.04f}, {90, 0, 0}, "headlight");
}

void railsModel(Engine& engine, Transform& bed, const std::string& name, float length,
                float height) {
    for (float side : {-1.0f, 1.0f}) {
        part(engine, bed, name + (side < 0 ? "BarLeft" : "BarRight"),
             {Shape::Box, {0.12f, 0.12f, length}, palette::kRails},
             {side * 0.72f, height / 2 + 0.06f, 0}, {}, "rail");
    }
}

}  // namespace bc::scenes::models
