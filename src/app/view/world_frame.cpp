#include "app/view/world_frame.h"

#include <algorithm>
#include <cmath>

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

// The highest of a flat mesh's triangles over the point's x and z (in the mesh's own space).
bool meshTopAbove(const MeshGeometry& mesh, Vec2 at, float& height) {
    const std::vector<MeshVertex>& v = mesh.vertices();
    const std::vector<std::uint32_t>& index = mesh.indices();
    bool found = false;
    for (size_t t = 0; t + 2 < index.size(); t += 3) {
        const Vec3 a = v[index[t]].position, b = v[index[t + 1]].position,
                   c = v[index[t + 2]].position;
        const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
        if (std::fabs(area) < 1e-9f) continue;  // seen edge on from above
        const float wb = ((at.x - a.x) * (c.z - a.z) - (c.x - a.x) * (at.y - a.z)) / area;
        const float wc = ((b.x - a.x) * (at.y - a.z) - (at.x - a.x) * (b.z - a.z)) / area;
        const float wa = 1 - wb - wc;
        constexpr float kEdge = -1e-5f;
        if (wa < kEdge || wb < kEdge || wc < kEdge) continue;
        const float y = wa * a.y + wb * b.y + wc * c.y;
        if (!found || y > height) height = y;
        found = true;
    }
    return found;
}

// The height of the surface's top above the point's x and z, when the point lies over it.
bool topAbove(const MeshDraw& surface, Vec3 point, float& height) {
    const Quat q = surface.rotation.normalized();
    const Vec3 local = q.inverse() * (point - surface.position);
    if (surface.shape == Shape::Mesh) {
        const Vec3 s = surface.size;
        if (!surface.mesh || s.x == 0 || s.y == 0 || s.z == 0) return false;
        float top = 0;
        if (!meshTopAbove(*surface.mesh, {local.x / s.x, local.z / s.z}, top)) return false;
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
    std::vector<const MeshDraw*> surfaces;
    for (const MeshDraw& m : frame.meshes) {
        if (isSurface(m)) surfaces.push_back(&m);
    }
    for (const MeshDraw& m : frame.meshes) {
        if (isSurface(m) || m.shape == Shape::Quad || m.shape == Shape::Plane) continue;
        if (m.colour.a < 0.5f) continue;  // glass and fades cast nothing
        const Vec3 half = halfExtent(m), centre = drawnCentre(m);
        const float bottom = centre.y - half.y;
        bool found = false;
        float best = 0;
        for (const MeshDraw* s : surfaces) {
            float top = 0;
            if (!topAbove(*s, centre, top) || top > bottom + kSurfaceSlack) continue;
            if (!found || top > best) best = top;
            found = true;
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
