/*
 * Creates the objects that the level builders place, from a bare piece up to a tagged trigger
 * zone. The calls stack: routeZone works out a place and size and passes them to triggerZone,
 * which makes its object through worldPiece, as worldPoint does. parameterController stands apart
 * and only fills in an animator description.
 */
#include "scenes/level_pieces.h"

#include "platform/physics/box_collider.h"
#include "scenes/level_frame.h"

namespace bc::scenes {

// Position and rotation are set in world space after parenting, so the parent's own placement does
// not shift the piece. An empty label falls back to the object's name.
GameObject& worldPiece(Engine& engine, Transform& parent, const std::string& name, Visual look,
                       Vec3 position, Quat rotation) {
    GameObject& piece = engine.createObject(name, &parent);
    if (look.label.empty()) look.label = name;
    piece.visual() = std::move(look);
    piece.transform().setPosition(position);
    piece.transform().setRotation(rotation);
    return piece;
}

GameObject& localPiece(Engine& engine, Transform& parent, const std::string& name, Visual look,
                       Vec3 localPosition) {
    GameObject& piece = engine.createObject(name, &parent);
    if (look.label.empty()) look.label = name;
    piece.visual() = std::move(look);
    piece.transform().setLocalPosition(localPosition);
    return piece;
}

GameObject& worldPoint(Engine& engine, Transform& parent, const std::string& name, Vec3 position,
                       Quat rotation) {
    return worldPiece(engine, parent, name, Visual{Shape::None, Vec3::zero(), {}, name}, position,
                      rotation);
}

// The object's origin ends up at the middle of the box, not on the ground: a zone 2 high placed at
// height 0 has its origin at 1. Children placed in local space must subtract half the zone's
// height to reach the road.
Zone triggerZone(Engine& engine, Transform& parent, const std::string& name, const std::string& tag,
                 Vec3 position, Quat rotation, Vec3 size, Colour colour) {
    // The object sits on the ground; its box rises from there. A zone is felt, never seen: it
    // keeps its volume and colour for tools that outline it, and what it shows is drawn by its
    // own parts.
    GameObject& zone = worldPiece(engine, parent, name, Visual{Shape::None, size, colour, name},
                                  position + Vec3{0, size.y / 2, 0}, rotation);
    zone.setTag(tag);
    BoxCollider& box = zone.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.setSize(size);
    return {zone, box};
}

// The box is centred on `at`, so with a depth of 0.5 it reaches from 0.25 before that distance to
// 0.25 beyond it.
Zone routeZone(const LevelFrame& frame, const std::string& name, const std::string& tag, float at,
               Colour colour) {
    const Vec3 size{2 * content::kZoneHalfWidth, kZoneHeight, kZoneDepth};
    return triggerZone(frame.engine(), frame.root(), name, tag, frame.onRoute(at),
                       frame.alongRoute(at), size, colour);
}

// Empty lists are fine and add no parameters. "Idle" is the only state and no transitions are
// added, so setting a parameter does not change state.
AnimatorController parameterController(const std::string& name,
                                       const std::vector<std::string>& bools,
                                       const std::vector<std::string>& floats,
                                       const std::vector<std::string>& triggers) {
    AnimatorController controller;
    controller.name = name;
    for (const auto& b : bools) controller.addBool(b);
    for (const auto& f : floats) controller.addFloat(f);
    for (const auto& t : triggers) controller.addTrigger(t);
    controller.addState("Idle");
    return controller;
}

}  // namespace bc::scenes
