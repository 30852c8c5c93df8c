#include "app/view/world_view.h"

#include <algorithm>
#include <cmath>

#include "app/view/scene_roots.h"
#include "app/view/world_pose.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/camera.h"
#include "platform/world/mesh_renderer.h"

namespace bc {

namespace {

// Objects longer than this are sorted tile by tile, with tiles at most kTile long.
constexpr float kLargeObject = 8;
constexpr float kTile = 4;
constexpr int kMostTilesPerSide = 48;
// How far past the screen's edges polygons are kept before being cut (so backends never see
// coordinates far outside the screen, whatever the camera).
constexpr float kScreenMargin = 2;

// A fixed sun from above and a little to one side, a weak fill from the other side and light
// from the sky: every side of a box reads differently, and tops are brightest.
// (Unit vectors: the sun towards (-0.45, 1, -0.25), the fill towards (0.7, 0.25, -0.6).)
constexpr Vec3 kSun{-0.4001f, 0.8891f, -0.2223f};
constexpr Vec3 kFill{0.7328f, 0.2617f, -0.6281f};

Colour shaded(Colour c, float light) {
    return {clamp01(c.r * light), clamp01(c.g * light), clamp01(c.b * light), clamp01(c.a)};
}

// Newell's normal of a planar polygon: robust for any winding and for near-degenerate corners.
Vec3 faceNormal(std::span<const Vec3> p) {
    Vec3 n;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec3 a = p[i], b = p[(i + 1) % p.size()];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return n;
}

Vec3 centroid(std::span<const Vec3> p) {
    Vec3 c;
    for (const Vec3& v : p) c += v;
    return p.empty() ? c : c / static_cast<float>(p.size());
}

// Cuts a convex screen polygon to the screen (plus a margin) with one pass per edge.
void clipToScreen(std::vector<Vec2>& poly, std::vector<Vec2>& scratch) {
    const float lo = -kScreenMargin;
    const float right = kCanvasWidth + kScreenMargin, bottom = kCanvasHeight + kScreenMargin;
    auto pass = [&](auto inside, auto cut) {
        scratch.clear();
        for (size_t i = 0; i < poly.size(); ++i) {
            const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
            const bool aIn = inside(a), bIn = inside(b);
            if (aIn) scratch.push_back(a);
            if (aIn != bIn) scratch.push_back(cut(a, b));
        }
        poly.swap(scratch);
    };
    auto atX = [](float x) {
        return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    auto atY = [](float y) {
        return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    pass([&](Vec2 p) { return p.x >= lo; }, atX(lo));
    if (poly.size() >= 3) pass([&](Vec2 p) { return p.x <= right; }, atX(right));
    if (poly.size() >= 3) pass([&](Vec2 p) { return p.y >= lo; }, atY(lo));
    if (poly.size() >= 3) pass([&](Vec2 p) { return p.y <= bottom; }, atY(bottom));
    if (poly.size() < 3) poly.clear();
}

// A rotation with a scale per axis as three columns: a point costs nine multiplications,
// against some thirty for turning it by a quaternion.
struct Basis {
    Vec3 x, y, z;
    Vec3 operator*(Vec3 p) const { return x * p.x + y * p.y + z * p.z; }
};

Basis basisOf(Quat q, Vec3 size) {
    return {q * Vec3{size.x, 0, 0}, q * Vec3{0, size.y, 0}, q * Vec3{0, 0, size.z}};
}

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

bool WorldView::draw(const Engine& engine, DrawList& list, const Filter& hidden) {
    polygonCount_ = 0;
    const Camera* camera = Camera::current(engine);
    if (!camera) return false;
    list.background = camera->backgroundColour;
    list.background.a = 1;
    const CameraProjection projection = CameraProjection::of(*camera);
    const std::vector<GameObject*> roots = worldRoots(engine);
    draw(projection, roots, list, hidden);
    return true;
}

void WorldView::draw(const CameraProjection& projection, std::span<GameObject* const> roots,
                     DrawList& list, const Filter& hidden) {
    projection_ = &projection;
    const Quat toCamera = projection.toCamera();
    sun_ = toCamera * kSun;
    fill_ = toCamera * kFill;
    up_ = toCamera * Vec3::up();
    units_.clear();
    polygons_.clear();
    screenPoints_.clear();
    for (GameObject* root : roots) {
        if (root) visit(*root, Pose{}, hidden);
    }
    std::stable_sort(units_.begin(), units_.end(), [](const Unit& a, const Unit& b) {
        if (a.ground != b.ground) return a.ground;
        if (a.ground && a.height != b.height) return a.height < b.height;
        return a.distance > b.distance;
    });
    polygonCount_ = 0;
    for (const Unit& unit : units_) {
        for (size_t i = unit.first; i < unit.first + unit.count; ++i) {
            const Polygon& p = polygons_[i];
            list.addPolygon(std::span<const Vec2>(screenPoints_).subspan(p.first, p.count),
                            p.colour);
            ++polygonCount_;
        }
    }
    projection_ = nullptr;
}

void WorldView::visit(const GameObject& object, const Pose& parent, const Filter& hidden) {
    if (!object.activeInHierarchy()) return;
    if (hidden && hidden(object)) return;
    const Transform& t = object.transform();
    const Pose pose = parent.child(t);
    Colour colour;
    if (shownColour(object, colour)) drawObject(object, pose, colour);
    for (const Transform* child : t.children()) visit(child->gameObject(), pose, hidden);
}

float WorldView::brightness(Vec3 n) const {
    return 0.42f + 0.4f * std::max(0.0f, dot(n, sun_)) + 0.12f * std::max(0.0f, dot(n, fill_)) +
           0.08f * (dot(n, up_) * 0.5f + 0.5f);
}

void WorldView::drawObject(const GameObject& object, const Pose& pose, Colour colour) {
    const Visual& visual = object.visual();
    const Vec3 size = scaled(visual.size, pose.scale);
    const Vec3 extent{std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
    if (!finite(extent) || !finite(pose.position)) return;
    const float radius = 0.5f * extent.length();
    // Everything from here on is in view space: the eye at the origin, looking along z.
    const Vec3 centre = projection_->toView(pose.position);
    if (!projection_->sees(centre, radius)) return;

    const ShapeMesh& mesh = meshes_.of(visual.shape);
    const Quat rotation = pose.rotation.normalized();
    const Basis toView = basisOf(projection_->toCamera() * rotation, size);
    const float largest = std::max({extent.x, extent.y, extent.z});
    const bool ground = visual.shape == Shape::Plane && std::fabs((rotation * Vec3::up()).y) > 0.9f;
    const bool tiled = !ground && largest > kLargeObject;
    if (!tiled) openUnit(ground, pose.position.y, centre.length());

    for (const MeshFace& face : mesh.faces) {
        scratchView_.clear();
        for (const Vec3& p : face.points) scratchView_.push_back(centre + toView * p);
        Vec3 normal = faceNormal(scratchView_);
        if (normal.sqrLength() < 1e-12f) continue;
        normal = normal.normalized();
        if (!mesh.twoSided && dot(normal, centroid(scratchView_) - centre) < 0) normal = -normal;
        // Turned away: not worth cutting into tiles.
        if (!mesh.twoSided && dot(normal, scratchView_[0]) >= 0) continue;
        if (!tiled || scratchView_.size() != 4) {
            if (tiled) openUnit(false, 0, centroid(scratchView_).length());
            addFace(scratchView_, normal, mesh.twoSided, colour);
            if (tiled) closeUnit();
            continue;
        }
        const Vec3 p0 = scratchView_[0], p1 = scratchView_[1], p2 = scratchView_[2],
                   p3 = scratchView_[3];
        const int nu =
            std::clamp(static_cast<int>(std::ceil(distance(p0, p1) / kTile)), 1, kMostTilesPerSide);
        const int nv =
            std::clamp(static_cast<int>(std::ceil(distance(p0, p3) / kTile)), 1, kMostTilesPerSide);
        auto at = [&](int i, int j) {
            const float u = static_cast<float>(i) / nu, v = static_cast<float>(j) / nv;
            return lerp(lerp(p0, p1, u), lerp(p3, p2, u), v);
        };
        for (int j = 0; j < nv; ++j) {
            for (int i = 0; i < nu; ++i) {
                const Vec3 tile[4] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
                openUnit(false, 0, centroid(tile).length());
                addFace(tile, normal, false, colour);
                closeUnit();
            }
        }
    }
    if (!tiled) closeUnit();
}

void WorldView::addFace(std::span<const Vec3> view, Vec3 outward, bool twoSided, Colour colour) {
    // The eye is at the origin: a face is turned to it when its normal points back at it.
    if (dot(outward, view[0]) >= 0) {
        if (!twoSided) return;
        outward = -outward;
    }
    projection_->clipAndProject(view, scratchScreen_);
    if (scratchScreen_.size() < 3) return;
    for (Vec2 p : scratchScreen_) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;  // a broken rotation or scale
    }
    clipToScreen(scratchScreen_, scratchClip_);
    if (scratchScreen_.size() < 3) return;
    Polygon polygon;
    polygon.first = screenPoints_.size();
    polygon.count = scratchScreen_.size();
    polygon.colour = shaded(colour, brightness(outward));
    screenPoints_.insert(screenPoints_.end(), scratchScreen_.begin(), scratchScreen_.end());
    polygons_.push_back(polygon);
    units_.back().count++;
}

void WorldView::openUnit(bool ground, float height, float distanceToEye) {
    Unit unit;
    unit.ground = ground;
    unit.height = height;
    unit.distance = distanceToEye;
    unit.first = polygons_.size();
    units_.push_back(unit);
}

void WorldView::closeUnit() {
    if (!units_.empty() && units_.back().count == 0) units_.pop_back();
}

}  // namespace bc
