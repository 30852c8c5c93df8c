#pragma once
// What every piece of a level is placed by: the level's root object, its content and the
// geometry of its route. Content places zones by distance along the route and props by a
// sideways offset from it; the frame turns those into world placements the same way the
// rider's path follower measures the route, so "a zone at 120" is where the rider is after
// riding 120 units.

#include "platform/engine/engine.h"
#include "platform/engine/math.h"
#include "platform/paths/spline_tables.h"
#include "scenes/content/level_layout.h"
#include "scenes/content/path_geometry.h"

namespace bc::scenes {

class LevelFrame {
public:
    LevelFrame(Engine& engine, Transform& root, const content::LevelLayout& layout)
        : engine_(engine),
          root_(root),
          layout_(layout),
          route_(layout.route, false, engine.service<SplineTables>()) {}

    Engine& engine() const { return engine_; }
    Transform& root() const { return root_; }
    const content::LevelLayout& layout() const { return layout_; }
    const content::PathGeometry& route() const { return route_; }

    // The world point `side` to the rider's right of the route at `at`, raised by `height`.
    Vec3 beside(float at, float side, float height = 0) const {
        return route_.placement(at, side, height);
    }
    Vec3 onRoute(float at, float height = 0) const { return beside(at, 0, height); }
    // Facing along the route at `at` (on the ground: a climb does not tilt zones).
    Quat alongRoute(float at) const { return Quat::lookRotation(route_.forwardAt(at)); }
    // Facing from `from` toward `to` on the ground; along the route when they coincide.
    Quat facing(Vec3 from, Vec3 to, float at) const;

private:
    Engine& engine_;
    Transform& root_;
    const content::LevelLayout& layout_;
    content::PathGeometry route_;
};

inline Quat LevelFrame::facing(Vec3 from, Vec3 to, float at) const {
    Vec3 flat = to - from;
    flat.y = 0;
    if (flat.sqrLength() < 1e-6f) return alongRoute(at);
    return Quat::lookRotation(flat.normalized());
}

}  // namespace bc::scenes
