/*
 * Builds each transform by working out where the three axes land and writing them as columns, with
 * any translation in the fourth. Products apply right to left, so perspective * view * placement
 * takes a point from object to world to view to clip space. Normals go through normalMatrix
 * instead, because a non-uniform scale would tilt them.
 */
#include "app/view/frame_matrices.h"

#include <cmath>

namespace bc {

std::array<float, 4> Mat4::apply(Vec3 p) const {
    std::array<float, 4> out{};
    for (int r = 0; r < 4; ++r)
        out[static_cast<size_t>(r)] = at(r, 0) * p.x + at(r, 1) * p.y + at(r, 2) * p.z + at(r, 3);
    return out;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.at(r, k) * b.at(k, c);
            out.at(r, c) = sum;
        }
    }
    return out;
}

Mat4 Mat4::placement(Vec3 position, Quat rotation, Vec3 size) {
    const Quat q = rotation.normalized();
    const Vec3 axes[3] = {q * Vec3{size.x, 0, 0}, q * Vec3{0, size.y, 0}, q * Vec3{0, 0, size.z}};
    Mat4 out;
    for (int c = 0; c < 3; ++c) {
        out.at(0, c) = axes[c].x;
        out.at(1, c) = axes[c].y;
        out.at(2, c) = axes[c].z;
    }
    out.at(0, 3) = position.x;
    out.at(1, 3) = position.y;
    out.at(2, 3) = position.z;
    return out;
}

// The inverse of the camera's placement: the world is turned by the opposite rotation.
Mat4 Mat4::view(Vec3 eye, Quat rotation) {
    const Quat toCamera = rotation.normalized().inverse();
    const Vec3 axes[3] = {toCamera * Vec3::right(), toCamera * Vec3::up(),
                          toCamera * Vec3::forward()};
    Mat4 out;
    for (int c = 0; c < 3; ++c) {
        out.at(0, c) = axes[c].x;
        out.at(1, c) = axes[c].y;
        out.at(2, c) = axes[c].z;
    }
    // The eye has to land on the origin, so its negation is rotated as well. An unturned camera at
    // (0, 0, -10) gives a translation of (0, 0, 10), putting the world origin 10 ahead.
    const Vec3 moved = toCamera * (-eye);
    out.at(0, 3) = moved.x;
    out.at(1, 3) = moved.y;
    out.at(2, 3) = moved.z;
    return out;
}

Mat4 Mat4::perspective(float fov, float aspect, float nearClip, float farClip) {
    // At 90 degrees f is 1, so a point 5 up and 5 ahead divides to y = 1, the top edge.
    const float f = 1 / std::tan(fov * kDegToRad / 2);
    Mat4 out;
    out.at(0, 0) = f / aspect;
    out.at(1, 1) = f;
    // View space looks along +z, so w is the distance ahead.
    out.at(2, 2) = (farClip + nearClip) / (farClip - nearClip);
    // With near 1 and far 3 the two depth terms are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3
    // gives 3 / 3 = 1.
    out.at(2, 3) = -2 * farClip * nearClip / (farClip - nearClip);
    out.at(3, 2) = 1;
    // Mat4 starts as the identity, so this 1 must be cleared or w would be z + 1.
    out.at(3, 3) = 0;
    return out;
}

std::array<float, 9> normalMatrix(Quat rotation, Vec3 size) {
    const Quat q = rotation.normalized();
    // A rotation is its own inverse transpose, so inverting the sizes is enough. The results are
    // not unit length once an object is scaled.
    auto inverted = [](float s) { return std::fabs(s) > 1e-6f ? 1 / s : 0.0f; };
    const Vec3 axes[3] = {q * Vec3{inverted(size.x), 0, 0}, q * Vec3{0, inverted(size.y), 0},
                          q * Vec3{0, 0, inverted(size.z)}};
    std::array<float, 9> out{};
    for (size_t c = 0; c < 3; ++c) {
        out[c * 3 + 0] = axes[c].x;
        out[c * 3 + 1] = axes[c].y;
        out[c * 3 + 2] = axes[c].z;
    }
    return out;
}

}  // namespace bc
