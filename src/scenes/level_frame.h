#pragma once
// What every piece of a level is placed by: the level's root object, its content and the
// geometry of its route. Content places zones by distance along the route and props by a
// sideways offset from it; the frame turns those into world placements the same way the
// rider's path follower measures the route, so "a zone at 120" is where the rider is after
// riding 120 units.
//
// A level's looks (its road, its town, the models of its people and movers) are built the
// first time the level is shown (`dress`), so a menu holding every level builds only the
// looks of the one it shows.

#include <functional>

#include "platform/engine/engine.h"
#include "platform/engine/math.h"
#include "platform/paths/spline_tables.h"
#include "platform/world/build_when_shown.h"
#include "scenes/content/level_layout.h"
#include "scenes/content/path_geometry.h"

namespace bc::scenes {

class LevelFrame {
public:
    LevelFrame(Engine& engine, Transform& root, const content::LevelLayout& layout,
               BuildWhenShown& dressing)
        : engine_(engine),
          root_(root),
          layout_(layout),
          dressing_(dressing),
          route_(layout.route, false, engine.service<SplineTables>()) {}

    Engine& engine() const { return engine_; }
    Transform& root() const { return root_; }
    const content::LevelLayout& layout() const { return layout_; }
    const content::PathGeometry& route() const { return route_; }

    // Builds `build` below `host` when the level is first shown. What it builds carries no
    // gameplay: nothing built before it may hold on to it.
    void dress(GameObject& host, BuildWhenShown::Builder build) const {
        dressing_.add(host, std::move(build));
    }
    // The same for looks placed by the route: `build` gets a frame of its own when it runs.
    // `model(engine, host, args...)` when the level is first shown (every model builder of
    // the world's models takes that form).
    template <class Model, class... Args>
    void dressAs(GameObject& host, Model model, Args... args) const {
        dress(host,
              [model, args...](Engine& engine, Transform& at) { model(engine, at, args...); });
    }
    using FrameBuilder = std::function<void(const LevelFrame& frame, Transform& host)>;
    void dressInFrame(GameObject& host, FrameBuilder build) const;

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
    BuildWhenShown& dressing_;
    content::PathGeometry route_;
};

inline void LevelFrame::dressInFrame(GameObject& host, FrameBuilder build) const {
    // The layout is the content's, which outlives every scene built from it.
    dress(host, [layout = &layout_, root = Ref<GameObject>(root_.gameObject()),
                 dressing = Ref<BuildWhenShown>(dressing_),
                 build = std::move(build)](Engine& engine, Transform& at) {
        if (!root || !dressing) return;
        build(LevelFrame(engine, root->transform(), *layout, *dressing), at);
    });
}

inline Quat LevelFrame::facing(Vec3 from, Vec3 to, float at) const {
    Vec3 flat = to - from;
    flat.y = 0;
    if (flat.sqrLength() < 1e-6f) return alongRoute(at);
    return Quat::lookRotation(flat.normalized());
}

}  // namespace bc::scenes
