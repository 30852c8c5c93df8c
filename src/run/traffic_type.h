#pragma once
// The kinds of traffic, each with its own reaction to being hit.

namespace bc {

enum class TrafficType { Car = 0, Human = 1, Animal = 2, Train = 3 };

}  // namespace bc
