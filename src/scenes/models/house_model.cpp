#include "scenes/models/house_model.h"

#include "scenes/models/model_part.h"
#include "scenes/models/palette.h"

namespace bc::scenes::models {

void houseModel(Engine& engine, Transform& house, const std::string& name, Vec3 size,
                size_t variety) {
    const float wallHeight = size.y * 0.66f;
    const float roofHeight = size.y - wallHeight;
    const float front = size.z * 0.44f;  // walls stop short of the eaves
    part(engine, house, name + "Walls",
         {Shape::Box,
          {size.x * 0.88f, wallHeight, size.z * 0.88f},
          palette::pick(palette::kWalls, variety)},
         {0, wallHeight / 2, 0}, {}, "walls");
    // The ridge runs along the road, so the slope faces the rider.
    part(engine, house, name + "Roof",
         {Shape::Wedge, {size.z, roofHeight, size.x}, palette::pick(palette::kRoofs, variety)},
         {0, wallHeight + roofHeight / 2, 0}, {0, 90, 0}, "roof");
    const float doorHeight = wallHeight * 0.58f;
    part(engine, house, name + "Door",
         {Shape::Box, {size.x * 0.18f, doorHeight, 0.12f}, palette::kDoor},
         {0, doorHeight / 2, front + 0.04f}, {}, "door");
    for (float side : {-1.0f, 1.0f}) {
        part(engine, house, name + (side < 0 ? "WindowLeft" : "WindowRight"),
             {Shape::Box, {size.x * 0.2f, wallHeight * 0.28f, 0.1f}, palette::kWindow},
             {side * size.x * 0.27f, wallHeight * 0.6f, front + 0.03f}, {}, "window");
    }
}

}  // namespace bc::scenes::models
