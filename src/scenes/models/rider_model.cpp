/*
 * Assembles the rider from rods and a sphere laid out in the bike's space, so that hands and feet
 * land near the bike model's own `kHandlebar` and `kPedals`. Subtracting `origin` moves each point
 * into the look's space, which fits the bike only while the look object stands at that same
 * `origin`.
 */
#include "scenes/models/rider_model.h"

#include "scenes/models/bike_model.h"
#include "scenes/models/model_part.h"
#include "scenes/models/palette.h"

namespace bc::scenes::models {

void riderModel(Engine& engine, Transform& look, const std::string& name, Vec3 origin,
                const RiderColours& colours) {
    // Every point below is in the bike's space, moved into the look's.
    const auto at = [&](Vec3 bikeSpace) { return bikeSpace - origin; };
    const Vec3 hips{0, 1.08f, -0.18f}, neck{0, 1.7f, 0.08f};
    rod(engine, look, name + "Torso", at(hips), at(neck), 0.42f, colours.jersey, "body");
    // Centred 0.1 below the helmet point, at y 1.87; being 0.34 tall, the head reaches from 1.70,
    // where the torso ends, to 2.04.
    part(engine, look, name + "Head", {Shape::Sphere, {0.32f, 0.34f, 0.32f}, colours.skin},
         at(kHelmetAt - Vec3{0, 0.1f, 0}), {}, "head");
    for (float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        const Vec3 shoulder{side * 0.22f, 1.62f, 0.05f};
        const Vec3 grip = kHandlebar + Vec3{side * 0.27f, 0.02f, 0};
        rod(engine, look, name + (left ? "ArmLeft" : "ArmRight"), at(shoulder), at(grip), 0.12f,
            colours.jersey, "arm");
        const Vec3 hip{side * 0.12f, 1.02f, -0.18f};
        const Vec3 knee{side * 0.16f, 0.86f, 0.22f};
        // The left foot is 0.1 ahead of the pedals' centre and the right one 0.1 behind.
        const Vec3 pedal = kPedals + Vec3{side * 0.2f, 0.02f, left ? 0.1f : -0.1f};
        rod(engine, look, name + (left ? "ThighLeft" : "ThighRight"), at(hip), at(knee), 0.16f,
            colours.trousers, "leg");
        rod(engine, look, name + (left ? "ShinLeft" : "ShinRight"), at(knee), at(pedal), 0.13f,
            colours.trousers, "leg");
    }
}

}  // namespace bc::scenes::models
