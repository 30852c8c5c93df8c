/*
 * Builds street props out of boxes, cylinders, spheres and a wedge, each placed by its centre. The
 * lamp post, fence and counter grow upwards from y 0, while the barrier and flower bed are centred
 * on the origin and so measure from `bottom`, half their height below it. Part names begin with
 * the caller's `name`.
 */
#include "scenes/models/street_furniture.h"

#include "scenes/models/model_part.h"
#include "scenes/models/palette.h"

namespace bc::scenes::models {

void lampPostModel(Engine& engine, Transform& post, const std::string& name) {
    part(engine, post, name + "Pole",
         {Shape::Cylinder, {0.14f, kLampPostHeight, 0.14f}, palette::kLampPost},
         {0, kLampPostHeight / 2, 0}, {}, "lamp post");
    part(engine, post, name + "Arm", {Shape::Box, {0.1f, 0.1f, 0.9f}, palette::kLampPost},
         {0, kLampPostHeight - 0.05f, 0.4f}, {}, "lamp arm");
    // The arm's tip is at z 0.85, and the lamp's top, at 4.13, reaches just into the arm, whose
    // underside is at 4.10.
    part(engine, post, name + "Lamp", {Shape::Sphere, {0.34f, 0.26f, 0.34f}, palette::kLamp},
         {0, kLampPostHeight - 0.2f, 0.8f}, {}, "lamp");
}

void fenceModel(Engine& engine, Transform& fence, const std::string& name, float length) {
    for (float height : {kFenceHeight * 0.35f, kFenceHeight * 0.8f}) {
        // The name is picked by height: 0.315 falls under half of `kFenceHeight`, 0.72 above it.
        part(engine, fence, name + (height < kFenceHeight / 2 ? "RailLow" : "RailHigh"),
             {Shape::Box, {length, 0.09f, 0.06f}, palette::kFence}, {0, height, 0}, {},
             "fence rail");
    }
    const int posts = 2;
    for (int i = 0; i < posts; ++i) {
        // Spreads the posts from end to end: a length of 3 gives x -1.5 and 1.5. `posts` has to
        // stay at 2 or more, as one would divide by zero.
        const float x = length * (static_cast<float>(i) / (posts - 1) - 0.5f);
        part(engine, fence, name + "Post" + std::to_string(i + 1),
             {Shape::Box, {0.12f, kFenceHeight, 0.12f}, palette::kFence}, {x, kFenceHeight / 2, 0},
             {}, "fence post");
    }
}

void shopCounterModel(Engine& engine, Transform& shop, const std::string& name) {
    part(engine, shop, name + "Desk", {Shape::Box, {1.8f, 1.0f, 0.8f}, palette::kCounter},
         {0, 0.5f, 0}, {}, "counter");
    for (float side : {-1.0f, 1.0f}) {
        part(engine, shop, name + (side < 0 ? "PoleLeft" : "PoleRight"),
             {Shape::Box, {0.08f, 2.4f, 0.08f}, palette::kLampPost}, {side * 0.85f, 1.2f, -0.3f},
             {}, "pole");
    }
    // The quarter turn about y swaps the wedge's width and depth, so the 2.0 runs along the
    // counter. Its base at 2.375 takes in the tops of the poles at 2.4.
    part(engine, shop, name + "Awning", {Shape::Wedge, {1.0f, 0.35f, 2.0f}, palette::kAwning},
         {0, 2.55f, -0.1f}, {0, 90, 0}, "awning");
}

void barrierModel(Engine& engine, Transform& barrier, const std::string& name, Vec3 size) {
    const float bottom = -size.y / 2;
    for (float side : {-1.0f, 1.0f}) {
        part(engine, barrier, name + (side < 0 ? "LegLeft" : "LegRight"),
             {Shape::Box, {0.18f, size.y, size.z * 0.5f}, palette::kPropStripe},
             {side * (size.x / 2 - 0.09f), 0, 0}, {}, "barrier leg");
    }
    for (int i = 0; i < 2; ++i) {
        // For a height of 1 the planks cover 0.46 to 0.64 and 0.76 to 0.94 above the bottom,
        // inside `size`.
        const float y = bottom + size.y * (0.55f + 0.3f * static_cast<float>(i));
        part(engine, barrier, name + "Plank" + std::to_string(i + 1),
             {Shape::Box,
              {size.x, size.y * 0.18f, 0.12f},
              i == 0 ? palette::kProp : palette::kKerbStripe},
             {0, y, 0}, {}, "barrier plank");
    }
}

void flowerBedModel(Engine& engine, Transform& bed, const std::string& name, Vec3 size) {
    const float bottom = -size.y / 2;
    part(engine, bed, name + "Bed", {Shape::Box, {size.x, size.y * 0.35f, size.z}, palette::kTrunk},
         {0, bottom + size.y * 0.175f, 0}, {}, "flower bed");
    // The bush starts at 0.275 of the height, below the bed's top at 0.35, so no gap shows; the
    // flowers end at 0.975, still within `size`.
    part(engine, bed, name + "Bush",
         {Shape::Sphere, {size.x * 0.9f, size.y * 0.65f, size.z * 0.9f}, palette::kPatch},
         {0, bottom + size.y * 0.6f, 0}, {}, "bush");
    for (float side : {-1.0f, 1.0f}) {
        part(engine, bed, name + (side < 0 ? "FlowersLeft" : "FlowersRight"),
             {Shape::Sphere, {size.x * 0.25f, size.y * 0.25f, size.z * 0.25f}, palette::kFlower},
             {side * size.x * 0.22f, bottom + size.y * 0.85f, size.z * 0.25f}, {}, "flowers");
    }
}

}  // namespace bc::scenes::models
