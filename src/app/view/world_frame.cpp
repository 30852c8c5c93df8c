#include "app/view/world_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "app/view/scene_roots.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/camera.h"
#include "platform/world/mesh_renderer.h"

namespace bc {

namespace {

// A box this flat (height against its narrower side) and this wide is a surface things stand
// on: a road piece, the rails' bed.
constexpr float kFlatness = 0.25f, kSmallestSurface = 1.5f;
// Shadows fade out as an object rises above the surface under it.
constexpr float kShadowFadeHeight = 3, kShadowStrength = 0.32f;
// Lets a caster sink a little into its surface (wheels resting on the road).
constexpr float kSurfaceSlack = 0.3f;
constexpr float kShadowLift = 0.02f;
// The shadow grid's cells, in metres; a surface spanning more cells than this is kept aside
// and tried for every caster (the ground under a whole level).
constexpr float kCell = 8;
constexpr int kMostCellsASurface = 256;
// Keeps rounding in the surfaces' extents from leaving a caster on an edge out of its cell.
constexpr float kCellSlack = 0.01f;

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vec3 absolute(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// The unit shape's size, or the box round a mesh's own triangles, times the object's size.
Vec3 drawnSize(const MeshDraw& m) {
    if (m.shape != Shape::Mesh) return m.size;
    return m.mesh ? scaled(m.mesh->boundsSize(), m.size) : Vec3{};
}

// Where the middle of what is drawn stands: a mesh need not be built round its origin.
Vec3 drawnCentre(const MeshDraw& m) {
    if (m.shape != Shape::Mesh || !m.mesh) return m.position;
    return m.position + m.rotation.normalized() * scaled(m.mesh->boundsCentre(), m.size);
}

// Half the extent of what is drawn, turned and scaled, along each world axis.
Vec3 halfExtent(const MeshDraw& m) {
    const Quat q = m.rotation.normalized();
    const Vec3 size = drawnSize(m);
    const Vec3 x = absolute(q * Vec3{size.x, 0, 0}), y = absolute(q * Vec3{0, size.y, 0}),
               z = absolute(q * Vec3{0, 0, size.z});
    return (x + y + z) * 0.5f;
}

bool isSurface(const MeshDraw& m) {
    if (m.ground) return true;
    if (m.shape != Shape::Box && m.shape != Shape::Mesh) return false;
    const Vec3 s = absolute(drawnSize(m));
    const float narrower = std::min(s.x, s.z);
    return narrower >= kSmallestSurface && s.y <= kFlatness * narrower &&
           std::fabs((m.rotation.normalized() * Vec3::up()).y) > 0.9f;
}

bool topAbove(const MeshDraw& surface, Vec3 point, float& height) {
    const Quat q = surface.rotation.normalized();
    const Vec3 local = q.inverse() * (point - surface.position);
    if (surface.shape == Shape::Mesh) {
        const Vec3 s = surface.size;
        if (!surface.mesh || s.x == 0 || s.y == 0 || s.z == 0) return false;
        float top = 0;
        if (!surface.mesh->highestAt(local.x / s.x, local.z / s.z, top)) return false;
        height = (surface.position + q * Vec3{local.x, top * s.y, local.z}).y;
        return true;
    }
    const Vec3 s = absolute(surface.size);
    if (s.x <= 0 || s.z <= 0) return false;
    if (std::fabs(local.x) > s.x / 2 || std::fabs(local.z) > s.z / 2) return false;
    const float top = surface.ground ? 0 : s.y / 2;
    const Vec3 onTop = surface.position + q * Vec3{local.x, top, local.z};
    height = onTop.y;
    return true;
}

// The surfaces of a frame by the grid cells their x-z extent covers.
class SurfaceGrid {
public:
    void add(const MeshDraw& surface) {
        const Vec3 centre = drawnCentre(surface), half = halfExtent(surface);
        const int x0 = cellOf(centre.x - half.x - kCellSlack),
                  x1 = cellOf(centre.x + half.x + kCellSlack),
                  z0 = cellOf(centre.z - half.z - kCellSlack),
                  z1 = cellOf(centre.z + half.z + kCellSlack);
        if (static_cast<int64_t>(x1 - x0 + 1) * (z1 - z0 + 1) > kMostCellsASurface) {
            wide_.push_back(&surface);
            return;
        }
        for (int x = x0; x <= x1; ++x) {
            for (int z = z0; z <= z1; ++z) cells_[key(x, z)].push_back(&surface);
        }
    }

    // Every surface that may lie under the point (and some that do not).
    template <typename Visit>
    void near(Vec3 point, Visit&& visit) const {
        for (const MeshDraw* s : wide_) visit(*s);
        const auto found = cells_.find(key(cellOf(point.x), cellOf(point.z)));
        if (found == cells_.end()) return;
        for (const MeshDraw* s : found->second) visit(*s);
    }

private:
    static int cellOf(float v) {
        // Far-off values share the outermost cells rather than overflowing.
        return static_cast<int>(clamp(std::floor(v / kCell), -1.0e6f, 1.0e6f));
    }
    static int64_t key(int x, int z) {
        return (static_cast<int64_t>(x) << 32) ^ static_cast<int64_t>(static_cast<uint32_t>(z));
    }

    std::unordered_map<int64_t, std::vector<const MeshDraw*>> cells_;
    std::vector<const MeshDraw*> wide_;
};

Colour mixed(Colour a, Colour b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), 1};
}

}  // namespace

void WorldFrame::clear() {
    hasCamera = false;
    meshes.clear();
    shadows.clear();
}

bool WorldFrameBuilder::build(const Engine& engine, WorldFrame& frame, const Filter& hidden) {
    frame.clear();
    const Camera* camera = Camera::current(engine);
    if (!camera) return false;
    const CameraProjection projection = CameraProjection::of(*camera);
    const std::vector<GameObject*> roots = worldRoots(engine);
    build(projection, roots, frame, hidden);
    Colour sky = camera->backgroundColour;
    sky.a = 1;
    // Deeper overhead, paler towards the horizon, where the fog takes the same colour.
    frame.skyTop = mixed(sky, {0.18f, 0.36f, 0.72f, 1}, 0.25f);
    frame.skyHorizon = mixed(sky, {1, 1, 1, 1}, 0.35f);
    frame.light.fog = frame.skyHorizon;
    return true;
}

void WorldFrameBuilder::build(const CameraProjection& projection,
                              std::span<GameObject* const> roots, WorldFrame& frame,
                              const Filter& hidden) {
    frame.clear();
    frame.hasCamera = true;
    const CameraPose& pose = projection.pose();
    frame.camera.pose = pose;
    frame.camera.view = Mat4::view(pose.position, pose.rotation);
    const float fov = 2 * std::atan((kCanvasHeight / 2) / projection.focalLength()) / kDegToRad;
    frame.camera.projection =
        Mat4::perspective(fov, kCanvasWidth / kCanvasHeight, pose.nearClip, pose.farClip);
    frame.light.fogEnd = std::min(frame.light.fogEnd, pose.farClip);
    frame.light.fogStart = std::min(frame.light.fogStart, frame.light.fogEnd * 0.5f);
    // The horizon: where a point far ahead, level with the eye, lands on the screen.
    Vec3 level = pose.rotation.normalized() * Vec3::forward();
    level.y = 0;
    frame.horizonY = kCanvasHeight / 2;
    if (level.sqrLength() > 1e-6f) {
        const Vec3 view = projection.toCamera() * level.normalized();
        if (view.z > 0.01f) frame.horizonY = projection.toScreen(view).y;
    }
    frame.horizonY = clamp(frame.horizonY, 0, kCanvasHeight);
    for (GameObject* root : roots) {
        if (root) visit(*root, Pose{}, hidden, projection, frame);
    }
    addShadows(frame);
}

void WorldFrameBuilder::visit(const GameObject& object, const Pose& parent, const Filter& hidden,
                              const CameraProjection& projection, WorldFrame& frame) {
    if (!object.activeInHierarchy()) return;
    if (hidden && hidden(object)) return;
    const Transform& t = object.transform();
    const Pose pose = parent.child(t);
    Colour colour;
    if (shownColour(object, colour)) {
        const Visual& visual = object.visual();
        MeshDraw draw;
        draw.shape = visual.shape;
        if (draw.shape == Shape::Mesh) draw.mesh = visual.mesh;
        draw.position = pose.position;
        draw.rotation = pose.rotation.normalized();
        draw.size = scaled(visual.size, pose.scale);
        draw.colour = colour;
        const Vec3 centre = drawnCentre(draw);
        if (finite(draw.size) && finite(centre)) {
            const float radius = 0.5f * absolute(drawnSize(draw)).length();
            if (projection.sees(projection.toView(centre), radius)) {
                draw.ground =
                    draw.shape == Shape::Plane && std::fabs((draw.rotation * Vec3::up()).y) > 0.9f;
                frame.meshes.push_back(std::move(draw));
            }
        }
    }
    for (const Transform* child : t.children())
        visit(child->gameObject(), pose, hidden, projection, frame);
}

void WorldFrameBuilder::addShadows(WorldFrame& frame) const {
    SurfaceGrid grid;
    std::vector<const MeshDraw*> surfaces;
    for (const MeshDraw& m : frame.meshes) {
        if (!isSurface(m)) continue;
        if (bucketSurfaces)
            grid.add(m);
        else
            surfaces.push_back(&m);
    }
    for (const MeshDraw& m : frame.meshes) {
        if (isSurface(m) || m.shape == Shape::Quad || m.shape == Shape::Plane) continue;
        if (m.colour.a < 0.5f) continue;  // glass and fades cast nothing
        const Vec3 half = halfExtent(m), centre = drawnCentre(m);
        const float bottom = centre.y - half.y;
        bool found = false;
        float best = 0;
        auto tryUnder = [&](const MeshDraw& s) {
            float top = 0;
            if (!topAbove(s, centre, top) || top > bottom + kSurfaceSlack) return;
            if (!found || top > best) best = top;
            found = true;
        };
        if (bucketSurfaces) {
            grid.near(centre, tryUnder);
        } else {
            for (const MeshDraw* s : surfaces) tryUnder(*s);
        }
        if (!found) continue;
        const float rise = std::max(0.0f, bottom - best);
        const float strength = kShadowStrength * clamp01(1 - rise / kShadowFadeHeight);
        if (strength <= 0.01f) continue;
        ContactShadow shadow;
        shadow.centre = {centre.x, best + kShadowLift, centre.z};
        shadow.radiusX = half.x * 1.15f + 0.1f;
        shadow.radiusZ = half.z * 1.15f + 0.1f;
        shadow.strength = strength;
        frame.shadows.push_back(shadow);
    }
}

}  // namespace bc
