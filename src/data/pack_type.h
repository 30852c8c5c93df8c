#pragma once
// The kinds of store pack. Each kind has its own watched-video counter in the profile; the two
// look packs share their counter keys with the rider flags, so watching toward the dirt bike and
// owning it read the same stored number.

#include <string_view>

namespace bc {

enum class PackType {
    Gold_1 = 0,
    Gold_2 = 1,
    Gold_3 = 2,
    Gold_4 = 3,
    Gold_5 = 4,
    Gold_6 = 5,
    Cash_1 = 6,
    Cash_2 = 7,
    Cash_3 = 8,
    Cash_4 = 9,
    Cash_5 = 10,
    Cash_6 = 11,
    DirtBike = 12,
    PizzaGirl = 13,
};

inline constexpr int kPackTypeCount = 14;

// The preference key of a pack kind's ad counter, or empty for a value outside the enumeration.
std::string_view AdCounterKey(PackType type);

// The kind's own name ("Gold_1", "DirtBike"), or empty outside the enumeration. Store
// placements are built from it.
std::string_view PackTypeName(PackType type);

}  // namespace bc
