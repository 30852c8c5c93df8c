#pragma once
// Smooth, repeatable pseudo-random values over the plane, for camera shake and anything else
// that should wander without jittering. The same (x, y) gives the same value on every run,
// compiler and platform.

namespace bc {

// Two-dimensional gradient noise in [0, 1]. It is 0.5 at every whole-number point and varies
// smoothly between them; it repeats every 256 units along each axis. Coordinates that are not
// finite give 0.5.
float perlinNoise(float x, float y);

}  // namespace bc
