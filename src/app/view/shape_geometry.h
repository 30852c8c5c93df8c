#pragma once
// Each drawable shape as triangles for a GPU, at unit size (extents -0.5 .. 0.5, centred like
// the object): boxes with flat faces, spheres, cylinders and capsules round with smooth normals
// (their caps flat), planes and quads one face each, lit from whichever side is seen. Built
// once per shape; a backend keeps them on the GPU and scales them per object.

#include <cstdint>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/mesh_geometry.h"
#include "platform/engine/visual.h"

namespace bc {

struct ShapeGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;  // triangles
};

// Empty for Shape::None and Shape::Mesh (which brings its own).
ShapeGeometry geometryOf(Shape shape);

}  // namespace bc
