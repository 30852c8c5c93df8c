#pragma once
// Spins the rider's wheels while the bike rides. The rider's look hands it the wheels of
// whichever bike is shown (through the wheel slots it inherits), so it never needs to know
// which model is on screen.

#include "data/bike_wheels.h"

namespace bc {

class BikeController : public BikeWheels {
public:
    // Degrees each wheel turns per physics step while riding.
    static constexpr float kDegreesPerStep = 10;

    // `tireSpeed` is handed over by the rider but the spin is a fixed step.
    void TireMovement(bool isMoving, float tireSpeed);
};

}  // namespace bc
