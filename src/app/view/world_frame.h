#pragma once
// The 3D part of a frame for a GPU backend: every visible world object as a mesh of its shape
// placed in the world with its colour, the lights, the fog and the sky, the camera as the
// game's cameras say, and a soft contact shadow under everything that stands on the ground.
// Plain data: built from the live scene without any GL, so it is tested without a GPU, and a
// backend only draws it.

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "app/view/camera_projection.h"
#include "app/view/frame_matrices.h"
#include "app/view/world_pose.h"
#include "platform/engine/visual.h"
#include "platform/ui/ui_rect.h"

namespace bc {

class Engine;
class GameObject;

struct MeshDraw {
    Shape shape = Shape::Box;                  // never None: the backend keeps one mesh per shape
    std::shared_ptr<const MeshGeometry> mesh;  // Shape::Mesh's own triangles, never empty
    Vec3 position;                             // world
    Quat rotation;
    Vec3 size{1, 1, 1};   // the visual's size times the object's scale
    Colour colour;        // the material's, or the visual's without a renderer
    bool ground = false;  // a flat surface lying down: receives shadows, casts none
};

// A dark soft ellipse lying on the surface under an object.
struct ContactShadow {
    Vec3 centre;  // on the surface, a hair above it
    float radiusX = 0, radiusZ = 0;
    float strength = 0;  // darkness at the middle, 0..1
};

struct FrameLighting {
    Vec3 towardsSun{-0.4001f, 0.8891f, -0.2223f};  // unit, world space
    Colour sun{1.0f, 0.96f, 0.88f, 1};
    Colour skyAmbient{0.62f, 0.70f, 0.82f, 1};     // light from above
    Colour groundAmbient{0.36f, 0.33f, 0.30f, 1};  // bounced from below
    Colour fog{0.8f, 0.86f, 0.92f, 1};
    float fogStart = 60, fogEnd = 260;  // metres from the eye
};

struct FrameCamera {
    CameraPose pose;
    Mat4 view, projection;  // projection for the logical screen's shape
};

struct WorldFrame {
    bool hasCamera = false;
    FrameCamera camera;
    FrameLighting light;
    Colour skyTop, skyHorizon;           // the camera's clear colour as a gradient
    float horizonY = kCanvasHeight / 2;  // where the horizon crosses the logical screen
    std::vector<MeshDraw> meshes;
    std::vector<ContactShadow> shadows;

    void clear();
};

class WorldFrameBuilder {
public:
    using Filter = std::function<bool(const GameObject&)>;

    // Surfaces are looked up through a coarse grid on x-z, so a frame's shadows cost about
    // one look per caster. Off, every caster tries every surface: the same shadows, slower
    // (the reference the grid is tested and measured against).
    bool bucketSurfaces = true;

    // Describes what the current camera sees; false (and a frame without a camera) when no
    // camera is on.
    bool build(const Engine& engine, WorldFrame& frame, const Filter& hidden = {});
    void build(const CameraProjection& projection, std::span<GameObject* const> roots,
               WorldFrame& frame, const Filter& hidden = {});

private:
    using Pose = WorldPose;
    void visit(const GameObject& object, const Pose& parent, const Filter& hidden,
               const CameraProjection& projection, WorldFrame& frame);
    void addShadows(WorldFrame& frame) const;
};

}  // namespace bc
