#include "platform/engine/math.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/engine/portable_math.h"

namespace bc {

namespace {

// A turn about a unit axis (a unit axis normalizes to itself, bit for bit).
Quat turnAbout(float degrees, Vec3 unit) {
    const float h = degrees * kDegToRad * 0.5f;
    // Most turns in a pose are about one axis: the other two come as zero, whose sine is the
    // zero itself (sign kept) and whose cosine is 1, so no series is summed for them.
    if (h == 0) return {unit.x * h, unit.y * h, unit.z * h, 1};
    const portable::SinCos half = portable::sinCos(h);
    return {unit.x * half.sin, unit.y * half.sin, unit.z * half.sin, half.cos};
}

uint32_t bitsOf(float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// Z first, then X, then Y: q = qy * qx * qz.
Quat composed(float xDeg, float yDeg, float zDeg) {
    return turnAbout(yDeg, Vec3::up()) * turnAbout(xDeg, Vec3::right()) *
           turnAbout(zDeg, Vec3::forward());
}

}  // namespace

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    return turnAbout(degrees, axis.normalized());
}

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    // Most poses turn about one axis with the other two angles a plain (positive) zero. Their
    // unit turns then add only zero products, which leave a finite non-zero sine and cosine as
    // they are and sum to +0 where the turn has zeros: the turn about the one axis is the
    // answer, bit for bit, and the two products are skipped. Anything else (a zero of the
    // other sign, NaN, infinities, a sine or cosine that came out zero or overflowed far out)
    // takes the full composition.
    const uint32_t x = bitsOf(xDeg), y = bitsOf(yDeg), z = bitsOf(zDeg);
    int axis = 0;
    float degrees = 0;
    if ((y | z) == 0) {
        if (x == 0) return identity();
        axis = 0, degrees = xDeg;
    } else if ((x | z) == 0) {
        axis = 1, degrees = yDeg;
    } else if ((x | y) == 0) {
        axis = 2, degrees = zDeg;
    } else {
        return composed(xDeg, yDeg, zDeg);
    }
    const portable::SinCos half = portable::sinCos(degrees * kDegToRad * 0.5f);
    // Finite and not zero, both of them (a product that underflows only sends it the long way).
    const float both = std::fabs(half.sin * half.cos);
    if (!(both > 0 && both <= std::numeric_limits<float>::max())) {
        return composed(xDeg, yDeg, zDeg);
    }
    switch (axis) {
        case 0:
            return {half.sin, 0, 0, half.cos};
        case 1:
            return {0, half.sin, 0, half.cos};
        default:
            return {0, 0, half.sin, half.cos};
    }
}

namespace {

float wrapDegrees(float d) {
    // Within a turn either way the remainder is the angle itself, zeros' signs included.
    if (!(std::fabs(d) < 360.0f)) d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 359.9995f) d = 0;
    return d;
}

// The x and y Euler angles in radians, before wrapping; `locked` at the gimbal lock, where the
// roll is folded into the yaw.
struct PitchYaw {
    float ex, ey;
    bool locked;
};

PitchYaw pitchYawOf(const Quat& q) {
    // Inverse of euler(): rotation matrix R = Ry * Rx * Rz.
    const float sinX = clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    const bool locked = std::fabs(sinX) > 0.99999f;
    const float ex = portable::asin(sinX);
    const float ey = locked ? portable::atan2(-2.0f * (q.x * q.z - q.w * q.y),
                                              1.0f - 2.0f * (q.y * q.y + q.z * q.z))
                            : portable::atan2(2.0f * (q.x * q.z + q.w * q.y),
                                              1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    return {ex, ey, locked};
}

}  // namespace

Vec3 Quat::eulerAngles() const {
    const PitchYaw py = pitchYawOf(*this);
    const float ez =
        py.locked ? 0 : portable::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    return {wrapDegrees(py.ex * kRadToDeg), wrapDegrees(py.ey * kRadToDeg),
            wrapDegrees(ez * kRadToDeg)};
}

Vec2 Quat::pitchAndYaw() const {
    const PitchYaw py = pitchYawOf(*this);
    return {wrapDegrees(py.ex * kRadToDeg), wrapDegrees(py.ey * kRadToDeg)};
}

Quat Quat::normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-9f) return identity();
    return {x / l, y / l, z / l, w / l};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalized();
    if (f.sqrLength() < 1e-12f) return identity();
    Vec3 r = cross(up, f);
    if (r.sqrLength() < 1e-12f) r = cross(Vec3::forward(), f);  // looking straight up or down
    r = r.normalized();
    Vec3 u = cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

float angle(Quat a, Quat b) {
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * portable::acos(clamp(d, 0.0f, 1.0f)) * kRadToDeg;
}

Quat slerp(Quat a, Quat b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) {
        Quat q{lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t), lerp(a.w, b.w, t)};
        return q.normalized();
    }
    float th = portable::acos(d);
    float sa = portable::sin((1 - t) * th) / portable::sin(th);
    float sb = portable::sin(t * th) / portable::sin(th);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

}  // namespace bc
