#pragma once
// The 3D part of a frame: every active world object's visual descriptor seen from a camera,
// as flat-shaded polygons in painter's order. The game knows nothing of this; it only keeps
// each object's shape, size and colour (or its renderer's material) up to date.
//
// Order: planes lying flat (the ground) first, lowest first; then every other object back to
// front by its distance from the camera. A large object (the road's pieces, a long train) is
// cut into tiles that are sorted one by one, so a bike on a long road is not hidden by the
// road's own far end. Solids show only the faces turned to the camera; flat shapes both sides.

#include <functional>
#include <span>
#include <vector>

#include "app/view/camera_projection.h"
#include "app/view/draw_list.h"
#include "app/view/shape_mesh.h"
#include "app/view/world_pose.h"

namespace bc {

class Engine;
class GameObject;

class WorldView {
public:
    // Objects for which this answers true are not drawn (the desktop self-test leaves one out
    // to see that it made a difference).
    using Filter = std::function<bool(const GameObject&)>;

    // Draws what the current camera sees, sets the list's background to its clear colour and
    // answers true; without a camera draws nothing and answers false.
    bool draw(const Engine& engine, DrawList& list, const Filter& hidden = {});
    // Draws the trees under `roots` from `projection`.
    void draw(const CameraProjection& projection, std::span<GameObject* const> roots,
              DrawList& list, const Filter& hidden = {});

    // Polygons emitted by the last draw.
    size_t polygonCount() const { return polygonCount_; }

private:
    using Pose = WorldPose;
    // A piece drawn as one in the painter's order: one small object, or one tile of a large
    // one. Its polygons are polygons_[first, first + count).
    struct Unit {
        bool ground = false;
        float height = 0;  // for the ground: its level
        float distance = 0;
        size_t first = 0, count = 0;
    };
    struct Polygon {
        size_t first = 0, count = 0;  // in screenPoints_
        Colour colour;
    };

    void visit(const GameObject& object, const Pose& parent, const Filter& hidden);
    void drawObject(const GameObject& object, const Pose& pose, Colour colour);
    // Adds a face given in view space to the current unit, unless it is turned away or off
    // the screen.
    void addFace(std::span<const Vec3> view, Vec3 outward, bool twoSided, Colour colour);
    float brightness(Vec3 viewNormal) const;
    void openUnit(bool ground, float height, float distance);
    void closeUnit();

    ShapeMeshes meshes_;
    const CameraProjection* projection_ = nullptr;
    std::vector<Unit> units_;
    std::vector<Polygon> polygons_;
    std::vector<Vec2> screenPoints_;
    Vec3 sun_, fill_, up_;  // the light's directions in view space
    std::vector<Vec3> scratchView_;
    std::vector<Vec2> scratchScreen_, scratchClip_;
    size_t polygonCount_ = 0;
};

}  // namespace bc
