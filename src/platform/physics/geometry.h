#pragma once
// World-space collision shapes and the exact tests between them. A collider turns its local
// description into a WorldShape once per step, so the tests never walk the hierarchy and the
// broadphase and the queries share one set of answers.

#include <optional>

#include "platform/engine/math.h"

namespace bc {

struct Aabb {
    Vec3 min;
    Vec3 max;

    // Touching counts as overlapping, like the shape tests.
    bool overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    // Bounds that overlap nothing, for a collider that has no usable shape this step.
    static Aabb empty();
};

enum class ShapeKind { Box, Sphere };

struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vec3 centre;
    // Box only: unit axes of the box in world space and the half size along each.
    Vec3 axes[3] = {Vec3::right(), Vec3::up(), Vec3::forward()};
    Vec3 halfExtents;
    // Sphere only.
    float radius = 0;

    static WorldShape sphere(Vec3 centre, float radius);
    static WorldShape box(Vec3 centre, Quat rotation, Vec3 halfExtents);

    Aabb bounds() const;
    WorldShape translated(Vec3 by) const;
    bool isFinite() const;
};

struct Contact {
    Vec3 normal;      // unit; moving `a` along it by `depth` separates the shapes
    float depth = 0;  // 0 when the shapes just touch
    Vec3 point;       // a point in the overlap region
};

// The contact between two shapes, or nothing when they are apart. Touching counts.
std::optional<Contact> intersect(const WorldShape& a, const WorldShape& b);

// Whether the shapes overlap (touching counts), without working out how: the cheaper test for
// triggers, which are told nothing about the contact.
bool overlaps(const WorldShape& a, const WorldShape& b);

}  // namespace bc
