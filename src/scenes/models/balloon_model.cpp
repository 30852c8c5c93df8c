/*
 * Hangs a knot and a string under an existing balloon object, both placed from the balloon's lower
 * edge at `-size / 2`.
 */
#include "scenes/models/balloon_model.h"

#include "scenes/models/model_part.h"
#include "scenes/models/palette.h"

namespace bc::scenes::models {

void balloonModel(Engine& engine, Transform& balloon, const std::string& name, float size,
                  float stringLength, Colour colour) {
    part(engine, balloon, name + "Knot",
         {Shape::Cone, {size * 0.2f, size * 0.15f, size * 0.2f}, colour}, {0, -size / 2, 0}, {},
         "knot");
    // Parts are placed by their centre, hence the half length: size 1 with a string of 2 gives a
    // centre of -1.5, spanning -0.5 to -2.5.
    part(engine, balloon, name + "String",
         {Shape::Box, {0.03f, stringLength, 0.03f}, palette::kString},
         {0, -size / 2 - stringLength / 2, 0}, {}, "string");
}

}  // namespace bc::scenes::models
