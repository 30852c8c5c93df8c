/*
 * Builds the animal from primitive parts under one transform, with nearly all measures taken as
 * fractions of `size`, so one routine serves animals of different proportions. `variety` affects
 * the fur colour and nothing else.
 */
#include "scenes/models/animal_model.h"

#include "scenes/models/model_part.h"
#include "scenes/models/palette.h"

namespace bc::scenes::models {

void animalModel(Engine& engine, Transform& animal, const std::string& name, Vec3 size,
                 size_t variety) {
    const Colour fur = palette::pick(palette::kFur, variety);
    const float bottom = -size.y / 2;
    const float legs = size.y * 0.45f;
    const float bodyLength = size.z * 0.7f;
    const float bodyHeight = size.y * 0.4f;
    // The 0.05 sets the body a little lower than resting on the legs, so the two overlap. For a
    // height of 1, the legs end at -0.05 and the middle is at 0.10.
    const float bodyMiddle = bottom + legs + bodyHeight / 2 - 0.05f;
    part(engine, animal, name + "Body",
         {Shape::Capsule, {size.x * 0.85f, bodyHeight, bodyLength}, fur},
         {0, bodyMiddle, -size.z * 0.08f}, {90, 0, 0}, "body");
    const float head = size.y * 0.3f;
    // The top of the head meets the top of `size`: for a height of 1, its centre is 0.35 and half
    // its height 0.15. Pulling it back by 0.8 of a head leaves room for the snout.
    const Vec3 headAt{0, bottom + size.y - head / 2, size.z / 2 - head * 0.8f};
    part(engine, animal, name + "Head", {Shape::Box, {head * 0.8f, head, head}, fur}, headAt, {},
         "head");
    part(engine, animal, name + "Snout",
         {Shape::Box, {head * 0.5f, head * 0.45f, head * 0.5f}, palette::kNose},
         headAt + Vec3{0, -head * 0.15f, head * 0.6f}, {}, "snout");
    for (float side : {-1.0f, 1.0f}) {
        part(engine, animal, name + (side < 0 ? "EarLeft" : "EarRight"),
             {Shape::Box, {head * 0.45f, head * 0.14f, head * 0.24f}, fur},
             headAt + Vec3{side * head * 0.55f, head * 0.3f, -head * 0.1f}, {0, 0, side * 25},
             "ear");
        // Run inside the ear loop, this gives four legs, with negative x as left. The z offset
        // repeats the body's, keeping the legs under it.
        for (float end : {-1.0f, 1.0f}) {
            part(engine, animal,
                 name + (end > 0 ? "Front" : "Back") + (side < 0 ? "LeftLeg" : "RightLeg"),
                 {Shape::Box, {size.x * 0.16f, legs, size.x * 0.16f}, palette::kTrunk},
                 {side * size.x * 0.26f, bottom + legs / 2,
                  end * bodyLength * 0.32f - size.z * 0.08f},
                 {}, "leg");
        }
    }
    part(engine, animal, name + "Tail", {Shape::Box, {0.08f, 0.08f, size.z * 0.18f}, fur},
         {0, bodyMiddle + bodyHeight * 0.3f, -size.z / 2 + size.z * 0.06f}, {-35, 0, 0}, "tail");
}

}  // namespace bc::scenes::models
