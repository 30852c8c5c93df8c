#pragma once
// One store pack as authored in the profile's pack list: what it grants and how it is paid.
// The store screen reads these; the profile only carries the list across scenes.

#include <string>

#include "data/pack_type.h"

namespace bc {

enum class PriceType {
    Cash = 0,
    Gold = 1,
    Ad = 3,
};

struct Pack {
    std::string Name;  // given to the pack entry's object as its name
    int ID = 0;        // position of the pack's entry on the store screen
    float Value = 0;   // coins granted (also with a look unlock)
    float Price = 0;   // price; for a video-priced pack the number of videos
    PriceType PriceID = PriceType::Cash;
    PackType Type = PackType::Gold_1;

    PriceType GetPriceType() const { return PriceID; }
};

}  // namespace bc
