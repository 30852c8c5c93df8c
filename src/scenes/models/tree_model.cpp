/*
 * Divides the height into a trunk of 30 per cent and a crown whose colour and shape both follow
 * from `variety`, so the same number gives the same tree again.
 */
#include "scenes/models/tree_model.h"

#include "scenes/models/model_part.h"
#include "scenes/models/palette.h"

namespace bc::scenes::models {

void treeModel(Engine& engine, Transform& tree, const std::string& name, Vec3 size,
               size_t variety) {
    const float trunk = size.y * 0.3f;
    part(engine, tree, name + "Trunk",
         {Shape::Cylinder, {size.x * 0.16f, trunk, size.z * 0.16f}, palette::kTrunk},
         {0, trunk / 2, 0}, {}, "trunk");
    const Colour leaves = palette::pick(palette::kLeaves, variety);
    const float crown = size.y - trunk;
    if (variety % 3 == 2) {
        part(engine, tree, name + "Crown", {Shape::Sphere, {size.x, crown, size.z}, leaves},
             {0, trunk + crown / 2, 0}, {}, "leaves");
        return;
    }
    // The low cone covers the crown from 0 to 0.62 of its height and the high one from 0.445 to
    // 0.995, so they overlap and stay within `size`.
    part(engine, tree, name + "CrownLow", {Shape::Cone, {size.x, crown * 0.62f, size.z}, leaves},
         {0, trunk + crown * 0.31f, 0}, {}, "leaves");
    part(engine, tree, name + "CrownHigh",
         {Shape::Cone, {size.x * 0.72f, crown * 0.55f, size.z * 0.72f}, leaves},
         {0, trunk + crown * 0.72f, 0}, {}, "leaves");
}

}  // namespace bc::scenes::models
