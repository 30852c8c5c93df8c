#pragma once
// Small vector and rotation types with the conventions of a left-handed, Y-up game world:
// Euler angles are degrees, applied Z, then X, then Y (roll, pitch, yaw).

#include <cmath>
#include <cstdint>
#include <cstring>

namespace bc {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

inline float clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float clamp01(float v) {
    return clamp(v, 0.0f, 1.0f);
}
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }

    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    friend Vec3 operator+(Vec3 a, Vec3 b) { return a += b; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return a -= b; }
    friend Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return a *= s; }
    friend Vec3 operator*(float s, Vec3 a) { return a *= s; }
    friend Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrLength() const { return x * x + y * y + z * z; }
    Vec3 normalized() const {
        float l = length();
        return l > 1e-6f ? *this / l : Vec3{};
    }
};

inline float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vec3 scaled(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
inline float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quat identity() { return {0, 0, 0, 1}; }
    static Quat angleAxis(float degrees, Vec3 axis);
    static Quat euler(float xDeg, float yDeg, float zDeg);
    static Quat euler(Vec3 deg) { return euler(deg.x, deg.y, deg.z); }
    // Rotation that looks along `forward` with `up` as the up hint.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());

    Vec3 eulerAngles() const;  // degrees, each in [0, 360)
    // eulerAngles().x and .y alone, for one that sets the roll about z anew.
    Vec2 pitchAndYaw() const;
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;

    friend bool operator==(Quat a, Quat b) = default;
};

// Inline: poses and placements multiply rotations many times a frame. Every build keeps the
// order of the arithmetic as written (no fused or reordered operations), so the bits are the
// same wherever it is inlined.
inline Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

inline Vec3 operator*(Quat q, Vec3 v) {
    Vec3 u{q.x, q.y, q.z};
    Vec3 t = 2.0f * cross(u, v);
    return v + q.w * t + cross(u, t);
}

float angle(Quat a, Quat b);  // degrees between two rotations
Quat slerp(Quat a, Quat b, float t);

// Bit for bit, so a zero's sign counts (the browser build's library has no std::bit_cast
// yet). As two words: x and y together, then z, straight from the registers they come in.
inline bool sameBits(Vec3 a, Vec3 b) {
    uint64_t aXY = 0, bXY = 0;
    uint32_t aZ = 0, bZ = 0;
    std::memcpy(&aXY, &a, sizeof aXY);
    std::memcpy(&bXY, &b, sizeof bXY);
    std::memcpy(&aZ, &a.z, sizeof aZ);
    std::memcpy(&bZ, &b.z, sizeof bZ);
    return aXY == bXY && aZ == bZ;
}

// Quat::euler of the angles last asked for, worked out again only when their bits change: for
// a script that turns by the same angles frame after frame.
class EulerTurn {
public:
    const Quat& of(Vec3 degrees) {
        if (!known_ || !sameBits(degrees, angles_)) {
            angles_ = degrees;
            turn_ = Quat::euler(degrees);
            known_ = true;
        }
        return turn_;
    }

private:
    Vec3 angles_;
    Quat turn_;
    bool known_ = false;
};

}  // namespace bc
