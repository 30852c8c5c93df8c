/*
 * Turns progress into eased progress for one named curve. evaluateEase settles both ends itself,
 * then splits the enum value into a curve group and a direction; each group supplies an "in"
 * formula and family derives the other two directions from it. The arithmetic depends on the order
 * of Ease: Linear first, then triples in the order of the switch.
 */
#include "platform/engine/ease.h"

#include <cmath>

#include "platform/engine/math.h"
#include "platform/engine/portable_math.h"

namespace bc {

namespace {

float outBounce(float t) {
    // n equals d * d, so the arcs meet at 1: at t = 1 / d the first gives 1, and at 2 / d the
    // second gives 0.25 + 0.75.
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

// In, Out and InOut built from one "in" curve.
template <class In>
float family(int kind, float t, In in) {
    switch (kind) {
        case 0:
            return in(t);
        case 1:
            return 1 - in(1 - t);
        default:
            // With in(x) = x * x, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 =
            // 0.875.
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace

float evaluateEase(Ease ease, float t) {
    t = clamp01(t);
    // The ends are exact only because of these returns: the elastic formula gives about -0.0005 at
    // 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // OutCubic is 8, so index 7, group 2, kind 1.
    const int index = static_cast<int>(ease) - 1;
    const int group = index / 3;
    const int kind = index % 3;  // 0 in, 1 out, 2 in-out
    switch (group) {
        case 0:
            return family(kind, t, [](float x) { return 1 - portable::cos(x * kPi / 2); });
        case 1:
            return family(kind, t, [](float x) { return power(x, 2); });
        case 2:
            return family(kind, t, [](float x) { return power(x, 3); });
        case 3:
            return family(kind, t, [](float x) { return power(x, 4); });
        case 4:
            return family(kind, t, [](float x) { return power(x, 5); });
        case 5:
            return family(kind, t,
                          [](float x) { return x <= 0 ? 0 : portable::pow(2.0f, 10 * x - 10); });
        case 6:
            return family(kind, t, [](float x) { return 1 - std::sqrt(1 - x * x); });
        case 7: {
            const float s = 1.70158f;
            return family(kind, t, [s](float x) { return x * x * ((s + 1) * x - s); });
        }
        case 8:
            return family(kind, t, [](float x) {
                return -portable::pow(2.0f, 10 * x - 10) *
                       portable::sin((x * 10 - 10.75f) * (2 * kPi / 3));
            });
        case 9:
            return family(kind, t, [](float x) { return 1 - outBounce(1 - x); });
        default:
            return t;
    }
}

}  // namespace bc
