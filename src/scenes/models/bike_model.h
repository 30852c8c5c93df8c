#pragma once
// The rider's rides: a bicycle (tubes, fork, bars, saddle, pedals) or a scooter (floorboard,
// leg shield, rounded tail), both on two wheels. Each wheel is a joint on its axle carrying a
// tyre, a rim and a cross of spokes, so the wheel spinner turning the joint shows it turning.
// Built on the object's origin (the road), facing +z.

#include <string>

#include "platform/engine/engine.h"

namespace bc::scenes::models {

inline constexpr float kWheelRadius = 0.33f;
inline constexpr float kWheelBase = 1.3f;
// Where the rider's hands and feet go, in the bike's space.
inline constexpr Vec3 kHandlebar{0, 1.15f, 0.5f};
inline constexpr Vec3 kPedals{0, 0.4f, -0.05f};
inline constexpr Vec3 kSaddle{0, 1.0f, -0.22f};

struct BikeWheelJoints {
    GameObject& front;
    GameObject& back;
};

BikeWheelJoints bikeModel(Engine& engine, Transform& bike, const std::string& name, Colour paint,
                          bool scooter);

}  // namespace bc::scenes::models
