#pragma once
// Where an object of the scene's trees stands in the world, worked out while walking down from
// its root (cheaper than asking each transform for its world values), and the colour it shows.

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/visual.h"
#include "platform/world/mesh_renderer.h"

namespace bc {

struct WorldPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};

    WorldPose child(const Transform& t) const {
        return {position + rotation * scaled(scale, t.localPosition()),
                rotation * t.localRotation(), scaled(scale, t.localScale())};
    }
};

// The colour an object with a shape is drawn in (its renderer's material, else its visual's),
// or false when it is not drawn at all (no shape, a mesh without triangles, a hidden renderer,
// fully clear).
inline bool shownColour(const GameObject& object, Colour& colour) {
    const Visual& visual = object.visual();
    if (visual.shape == Shape::None) return false;
    if (visual.shape == Shape::Mesh && (!visual.mesh || visual.mesh->empty())) return false;
    colour = visual.colour;
    const MeshRenderer* renderer = object.getComponent<MeshRenderer>();
    if (renderer) colour = renderer->material.colour;
    return (!renderer || renderer->visible()) && colour.a > 0;
}

}  // namespace bc
