#pragma once
// The 4 x 4 matrices a GPU backend needs, column-major as OpenGL ES takes them: an object's
// placement, the camera's view and its projection. The projection matches CameraProjection
// exactly (the vertical field of view spans the logical screen's 844 units), so what the GPU
// draws lands where the game's own screen maths says it does.

#include <array>

#include "platform/engine/math.h"

namespace bc {

struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int column) { return m[static_cast<size_t>(column * 4 + row)]; }
    float at(int row, int column) const { return m[static_cast<size_t>(column * 4 + row)]; }

    // The point with w = 1, before any perspective divide.
    std::array<float, 4> apply(Vec3 p) const;
    friend Mat4 operator*(const Mat4& a, const Mat4& b);

    // Scale, then rotation, then translation.
    static Mat4 placement(Vec3 position, Quat rotation, Vec3 size);
    // World to view space (x right, y up, z the distance ahead).
    static Mat4 view(Vec3 eye, Quat rotation);
    // View space to clip space; depth runs from -1 at the near plane to 1 at the far one.
    static Mat4 perspective(float fieldOfViewDegrees, float aspect, float nearClip, float farClip);
};

// The 3 x 3 that turns an object's normals into world space (the inverse transpose of its
// placement without the translation), column-major; a flattened axis gives a zero normal
// rather than a division by zero.
std::array<float, 9> normalMatrix(Quat rotation, Vec3 size);

}  // namespace bc
