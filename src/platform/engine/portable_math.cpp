#include "platform/engine/portable_math.h"

#include <cmath>
#include <limits>

namespace bc::portable {

namespace {

constexpr double kPi = 3.141592653589793238462643383279502884;
constexpr double kHalfPi = kPi / 2;
// pi/2 split so that k * kHalfPiHigh is exact for the k a game's angles need.
constexpr double kHalfPiHigh = 1.5707963267341256e+00;
constexpr double kHalfPiLow = 6.0771005065061922e-11;
constexpr double kLn2 = 0.6931471805599453094172321214581766;
constexpr double kLn2High = 6.93147180369123816490e-01;
constexpr double kLn2Low = 1.90821492927058770002e-10;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Taylor series on |r| <= pi/4 to the 17th power, far past float precision, summed by Horner's
// rule with the coefficients folded at compile time (exactly rounded on every compiler), so a
// call costs multiplies and adds only.
constexpr double kS3 = -1.0 / 6, kS5 = 1.0 / 120, kS7 = -1.0 / 5040, kS9 = 1.0 / 362880,
                 kS11 = -1.0 / 39916800, kS13 = 1.0 / 6227020800.0, kS15 = -1.0 / 1307674368000.0,
                 kS17 = 1.0 / 355687428096000.0;
constexpr double kC2 = -1.0 / 2, kC4 = 1.0 / 24, kC6 = -1.0 / 720, kC8 = 1.0 / 40320,
                 kC10 = -1.0 / 3628800, kC12 = 1.0 / 479001600, kC14 = -1.0 / 87178291200.0,
                 kC16 = 1.0 / 20922789888000.0;

double sinNear(double r) {
    const double r2 = r * r;
    const double tail =
        kS3 +
        r2 * (kS5 + r2 * (kS7 + r2 * (kS9 + r2 * (kS11 + r2 * (kS13 + r2 * (kS15 + r2 * kS17))))));
    return r + r * r2 * tail;
}

double cosNear(double r) {
    const double r2 = r * r;
    return 1 + r2 * (kC2 +
                     r2 * (kC4 +
                           r2 * (kC6 + r2 * (kC8 + r2 * (kC10 +
                                                         r2 * (kC12 + r2 * (kC14 + r2 * kC16)))))));
}

// The quarter turn the angle lies nearest and what is left over.
int reduce(double x, double& rest) {
    // Within an eighth of a turn the nearest quarter is 0 and nothing is taken off (+ 0 gives a
    // zero the sign the subtractions below give it).
    if (std::fabs(x) < 0.78) {
        rest = x + 0.0;
        return 0;
    }
    const double k = std::nearbyint(x / kHalfPi);
    rest = (x - k * kHalfPiHigh) - k * kHalfPiLow;
    // k is a whole number: below 2^62 its last two bits are its place in the turn (two's
    // complement gives 3 for -1, as the remainder of a floored division would).
    if (std::fabs(k) < 0x1p62) return static_cast<int>(static_cast<long long>(k) & 3);
    const double quarter = std::fmod(k, 4.0);
    return static_cast<int>(quarter < 0 ? quarter + 4 : quarter);
}

double sinExact(double x) {
    if (!std::isfinite(x)) return kNaN;
    if (x == 0) return x;  // keeps the sign of a zero, as the C library does
    double r = 0;
    switch (reduce(x, r)) {
        case 0:
            return sinNear(r);
        case 1:
            return cosNear(r);
        case 2:
            return -sinNear(r);
        default:
            return -cosNear(r);
    }
}

double cosExact(double x) {
    if (!std::isfinite(x)) return kNaN;
    double r = 0;
    switch (reduce(x, r)) {
        case 0:
            return cosNear(r);
        case 1:
            return -sinNear(r);
        case 2:
            return -cosNear(r);
        default:
            return sinNear(r);
    }
}

// Both from one reduction: the same values as sinExact and cosExact.
void sinCosExact(double x, double& s, double& c) {
    if (!std::isfinite(x)) {
        s = c = kNaN;
        return;
    }
    double r = 0;
    const int quarter = reduce(x, r);
    const double sr = sinNear(r), cr = cosNear(r);
    switch (quarter) {
        case 0:
            s = sr, c = cr;
            break;
        case 1:
            s = cr, c = -sr;
            break;
        case 2:
            s = -sr, c = -cr;
            break;
        default:
            s = -cr, c = sr;
            break;
    }
    if (x == 0) s = x;  // keeps the sign of a zero
}

// atan for x >= 0: halving the angle twice (atan x = 2 atan(x / (1 + sqrt(1 + x²)))) brings
// any x below 0.42, where the series converges fast.
double atanPositive(double x) {
    if (x > 1) return kHalfPi - atanPositive(1 / x);
    for (int i = 0; i < 2; ++i) x = x / (1 + std::sqrt(1 + x * x));
    const double x2 = x * x;
    double power = x, sum = x;
    for (int n = 1; n <= 22; ++n) {
        power = -power * x2;
        sum += power / static_cast<double>(2 * n + 1);
    }
    return 4 * sum;
}

double atan2Exact(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return kNaN;
    // On the x axis the series sums to zero: the angle is 0 or pi with the zero's sign, as
    // below. The arc sine of 0 and the Euler angles of a turn about one axis come here.
    if (y == 0 && x > 0) return y;
    if (y == 0 && x < 0) return std::copysign(kPi, y);
    if (std::isinf(x) || std::isinf(y)) {
        const double ax = std::isinf(x) ? (x > 0 ? 1 : -1) : 0;
        const double ay = std::isinf(y) ? (y > 0 ? 1 : -1) : 0;
        if (ax != 0 && ay != 0) return atan2Exact(ay, ax);
        if (ay != 0) return std::copysign(kHalfPi, y);
        return x > 0 ? std::copysign(0.0, y) : std::copysign(kPi, y);
    }
    if (x == 0 && y == 0) return std::signbit(x) ? std::copysign(kPi, y) : std::copysign(0.0, y);
    if (x == 0) return std::copysign(kHalfPi, y);
    const double a = atanPositive(std::fabs(y) / std::fabs(x));
    const double angle = x > 0 ? a : kPi - a;
    return std::copysign(angle, y);
}

// ln x for finite x > 0: x = m · 2^e with m in [sqrt(1/2), sqrt(2)), ln m by the series of
// atanh((m - 1) / (m + 1)).
double logPositive(double x) {
    int e = 0;
    double m = std::frexp(x, &e);  // m in [0.5, 1)
    if (m < 0.70710678118654752440) {
        m *= 2;
        --e;
    }
    const double s = (m - 1) / (m + 1);
    const double s2 = s * s;
    double power = s, sum = s;
    for (int n = 1; n <= 14; ++n) {
        power *= s2;
        sum += power / static_cast<double>(2 * n + 1);
    }
    return 2 * sum + e * kLn2High + e * kLn2Low;
}

double expExact(double x) {
    if (std::isnan(x)) return kNaN;
    if (x > 709.8) return std::numeric_limits<double>::infinity();
    if (x < -745.2) return 0;
    const double k = std::nearbyint(x / kLn2);
    const double r = (x - k * kLn2High) - k * kLn2Low;
    double term = 1, sum = 1;
    for (int n = 1; n <= 17; ++n) {
        term = term * r / static_cast<double>(n);
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

double powExact(double base, double exponent) {
    if (exponent == 0) return 1;
    if (std::isnan(base) || std::isnan(exponent)) return kNaN;
    const bool whole = std::isfinite(exponent) && std::nearbyint(exponent) == exponent;
    if (base < 0) {
        if (!whole) return kNaN;
        const bool odd = std::fabs(std::fmod(exponent, 2.0)) == 1.0;
        const double magnitude = powExact(-base, exponent);
        return odd ? -magnitude : magnitude;
    }
    if (base == 0) return exponent > 0 ? 0.0 : std::numeric_limits<double>::infinity();
    if (base == 1) return 1;
    if (std::isinf(base)) return exponent > 0 ? base : 0.0;
    if (std::isinf(exponent))
        return (base > 1) == (exponent > 0) ? std::numeric_limits<double>::infinity() : 0.0;
    return expExact(exponent * logPositive(base));
}

}  // namespace

float sin(float radians) {
    return static_cast<float>(sinExact(radians));
}

float cos(float radians) {
    return static_cast<float>(cosExact(radians));
}

SinCos sinCos(float radians) {
    double s = 0, c = 0;
    sinCosExact(radians, s, c);
    return {static_cast<float>(s), static_cast<float>(c)};
}

float asin(float x) {
    if (!(x >= -1 && x <= 1)) return static_cast<float>(kNaN);
    const double d = x;
    return static_cast<float>(atan2Exact(d, std::sqrt((1 - d) * (1 + d))));
}

float acos(float x) {
    if (!(x >= -1 && x <= 1)) return static_cast<float>(kNaN);
    const double d = x;
    return static_cast<float>(atan2Exact(std::sqrt((1 - d) * (1 + d)), d));
}

float atan2(float y, float x) {
    return static_cast<float>(atan2Exact(y, x));
}

float pow(float base, float exponent) {
    return static_cast<float>(powExact(base, exponent));
}

}  // namespace bc::portable
