#pragma once
// What a front end needs to draw an object without knowing the game: a world object gets a
// shape, a UI object a rectangle.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/mesh_geometry.h"

namespace bc {

struct Colour {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Colour, Colour) = default;
};

// Mesh: the visual's own triangles (`mesh`), where no built-in shape fits.
enum class Shape { None, Box, Sphere, Cylinder, Capsule, Plane, Quad, Mesh };

struct Visual {
    Shape shape = Shape::None;
    Vec3 size = Vec3::one();
    Colour colour;
    std::string label;
    // Shared by every object that shows the same triangles; a Mesh without one shows nothing.
    std::shared_ptr<const MeshGeometry> mesh = {};
};

}  // namespace bc
