#pragma once
// The one brick every world model is built from: a named, drawn part placed in its parent's
// space. Parts carry no components, so a model costs nothing per frame; an animator on the
// model's root moves its parts by name.

#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/visual.h"

namespace bc::scenes::models {

struct PartShape {
    Shape shape = Shape::Box;
    Vec3 size = Vec3::one();
    Colour colour;
};

// A drawn part; `label` says what it is (the part's name when empty).
GameObject& part(Engine& engine, Transform& parent, const std::string& name, PartShape look,
                 Vec3 at, Vec3 eulerDegrees = Vec3::zero(), const std::string& label = {});
// A box `thickness` square from `from` to `to` (a tube of a bike's frame, a limb).
GameObject& rod(Engine& engine, Transform& parent, const std::string& name, Vec3 from, Vec3 to,
                float thickness, Colour colour, const std::string& label = {});
// A joint other parts hang from (a shoulder, a hip, an axle): drawn as nothing, so turning it
// swings what hangs below.
GameObject& joint(Engine& engine, Transform& parent, const std::string& name, Vec3 at,
                  Vec3 eulerDegrees = Vec3::zero());

}  // namespace bc::scenes::models
