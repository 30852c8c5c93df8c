/*
 * Maps a pack kind to its counter key and its name by using the enumerator's number as an index
 * into two parallel tables. A number outside the tables yields an empty view, which callers must
 * test for.
 */
#include "data/pack_type.h"

#include <array>

namespace bc {

namespace {

// Entries must stay in enumerator order: Cash_2 is 7, so it reads the eighth entry.
constexpr std::array<std::string_view, kPackTypeCount> kNames{
    "Gold_1", "Gold_2", "Gold_3", "Gold_4", "Gold_5", "Gold_6",   "Cash_1",
    "Cash_2", "Cash_3", "Cash_4", "Cash_5", "Cash_6", "DirtBike", "PizzaGirl"};

// The two look packs count under their bare names: the same keys as the rider flags.
constexpr std::array<std::string_view, kPackTypeCount> kAdCounterKeys{
    "Gold_1_AdCounter", "Gold_2_AdCounter", "Gold_3_AdCounter", "Gold_4_AdCounter",
    "Gold_5_AdCounter", "Gold_6_AdCounter", "Cash_1_AdCounter", "Cash_2_AdCounter",
    "Cash_3_AdCounter", "Cash_4_AdCounter", "Cash_5_AdCounter", "Cash_6_AdCounter",
    "DirtBike",         "PizzaGirl"};

// An enum can hold any cast integer, so this check has to precede each table access.
bool inRange(PackType type) {
    const int value = static_cast<int>(type);
    return value >= 0 && value < kPackTypeCount;
}

}  // namespace

std::string_view AdCounterKey(PackType type) {
    return inRange(type) ? kAdCounterKeys[static_cast<size_t>(type)] : std::string_view();
}

std::string_view PackTypeName(PackType type) {
    return inRange(type) ? kNames[static_cast<size_t>(type)] : std::string_view();
}

}  // namespace bc
