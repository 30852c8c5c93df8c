#pragma once
// Sine, cosine, their inverses and powers that give the same bits with every compiler and
// standard library the game is built with. The C library's versions differ in their last
// bits between glibc (g++ and clang++ builds) and the browser build's libc, and a rotation a
// bit off changes where the rider is a few hundred frames later, so a recording would not
// replay. These use only IEEE arithmetic (+, -, *, / and sqrt, exactly rounded everywhere)
// in a fixed order, in double precision, rounded once to float at the end.

namespace bc::portable {

float sin(float radians);
float cos(float radians);
// {sin, cos} of one angle, bit for bit as the two calls give them, for one reduction.
struct SinCos {
    float sin, cos;
};
SinCos sinCos(float radians);
float asin(float x);  // NaN outside [-1, 1]
float acos(float x);
float atan2(float y, float x);
// NaN for a negative base with an exponent that is not a whole number.
float pow(float base, float exponent);

}  // namespace bc::portable
