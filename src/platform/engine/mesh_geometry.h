#pragma once
// An object's own triangles, for what no built-in shape fits (a road ribbon along a curve):
// built once by a scene builder, then shared, never changed, by every object that shows it.
// Positions are in the object's space and scaled by its visual's size like a shape's.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/math.h"

namespace bc {

class Log;

struct MeshVertex {
    Vec3 position, normal;
};

class MeshGeometry {
public:
    // Triangles naming a vertex that is not there, or with a corner that is not a finite
    // point, are left out (said once in the log when one is given); so is a trailing part
    // triangle. Never null; empty when nothing is left.
    static std::shared_ptr<const MeshGeometry> make(std::vector<MeshVertex> vertices,
                                                    std::vector<std::uint32_t> indices,
                                                    Log* log = nullptr);

    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }  // triangles
    bool empty() const { return indices_.empty(); }

    // The box round every used vertex, in the object's space (zero when empty).
    Vec3 boundsCentre() const { return (low_ + high_) * 0.5f; }
    Vec3 boundsSize() const { return high_ - low_; }

    // The height of the highest triangle over (x, z), in the object's space; false where no
    // triangle lies under it (or over it). What a contact shadow lands on.
    bool highestAt(float x, float z, float& height) const;

private:
    MeshGeometry() = default;
    void bucketTriangles() const;
    bool highestIn(const std::uint32_t* first, const std::uint32_t* last, float x, float z,
                   float& height) const;

    // The triangles by cells of a grid on x-z over the bounds, so a look-up tries only a few;
    // filled in by the first look-up (the game runs on one thread).
    mutable float cell_ = 1;
    mutable int columns_ = 0, rows_ = 0;
    // Cell c holds cellTriangles_[cellStart_[c] .. cellStart_[c + 1]), each a triangle's first
    // index.
    mutable std::vector<std::uint32_t> cellStart_;
    mutable std::vector<std::uint32_t> cellTriangles_;
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Vec3 low_, high_;
};

}  // namespace bc
