#pragma once
// A low-poly person: legs, body, arms hanging from the shoulders, a head with hair, eyes and a
// smile. The model's origin is the middle of the body (where thrown pizzas fly to), its feet
// `kPersonHeight / 2` below; it faces +z. Parts are named `<name>` followed by their role
// (`Customer1Head`, `Customer1ArmRight`, ...), so an animator on the person moves them by name.

#include <cstddef>
#include <string>

#include "platform/animation/animation_clip.h"
#include "platform/engine/engine.h"

namespace bc::scenes::models {

inline constexpr float kPersonHeight = 1.8f;

struct PersonLook {
    Colour skin, hair, shirt, trousers;
    bool longHair = false;
};

// The `n`th of the town's mix of looks: neighbours differ in every colour.
PersonLook personLook(size_t n);

// The parts an animation moves, by the role a part plays in a person named `name`.
namespace person_part {
std::string head(const std::string& name);
std::string armLeft(const std::string& name);
std::string armRight(const std::string& name);
std::string legLeft(const std::string& name);
std::string legRight(const std::string& name);
}  // namespace person_part

// Builds the person's parts under `person` (which keeps its own visual).
void buildPerson(Engine& engine, Transform& person, const std::string& name,
                 const PersonLook& look);

// Part motions of a person named `name`: arms and legs swinging as it walks.
std::vector<PartMotion> walkingMotion(const std::string& name, float period);

}  // namespace bc::scenes::models
