#pragma once
// The rider on the bike: a leaning body in the look's jersey, a head under the helmet, arms
// reaching to the handlebars and bent legs down to the pedals. Built under a look's own object
// placed `origin` above the road (in the bike's space), so the look component shows and hides
// the whole rider at once.

#include <string>

#include "platform/engine/engine.h"

namespace bc::scenes::models {

// Where the helmet sits on the rider's head, in the bike's space.
inline constexpr Vec3 kHelmetAt{0, 1.97f, 0.1f};

struct RiderColours {
    Colour jersey, skin, trousers;
};

void riderModel(Engine& engine, Transform& look, const std::string& name, Vec3 origin,
                const RiderColours& colours);

}  // namespace bc::scenes::models
