#pragma once
// The faces of each drawable shape at unit size (extents -0.5 .. 0.5 on every axis, centred on
// the object), so a world object's visual is drawn by scaling these to its size. Curved shapes
// are cut into a few flat facets: enough to read as round under flat shading, few enough that
// a busy street stays cheap to sort. Every shape is convex, so its front faces never overlap.

#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/visual.h"

namespace bc {

struct MeshFace {
    std::vector<Vec3> points;  // a convex polygon, all points in one plane
};

struct ShapeMesh {
    std::vector<MeshFace> faces;
    // Flat shapes (plane, quad) are seen from both sides; solids only from outside.
    bool twoSided = false;
};

class ShapeMeshes {
public:
    ShapeMeshes();
    // An empty mesh for Shape::None.
    const ShapeMesh& of(Shape shape) const;

private:
    ShapeMesh none_, box_, sphere_, cylinder_, capsule_, plane_, quad_, cone_, wedge_;
};

}  // namespace bc
