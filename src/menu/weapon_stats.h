#pragma once
// The four fixed stat texts the armory shows for each weapon. They are display only: nothing
// reads them back and upgrades do not change them. Stats 1, 3 and 4 have bars filled to their
// number out of 300; stat 2 is a duration and has none.

#include <array>
#include <string_view>

namespace bc {

inline constexpr int kWeaponStatCount = 4;
inline constexpr float kWeaponStatBarFull = 300;
// Which stats have a bar (stat 2, the duration, has none).
inline constexpr std::array<bool, kWeaponStatCount> kWeaponStatHasBar{true, false, true, true};

inline constexpr std::array<std::array<std::string_view, kWeaponStatCount>, 5> kWeaponStats{{
    {"30", "5 sec", "80", "70"},
    {"50", "7 sec", "100", "90"},
    {"70", "9 sec", "120", "110"},
    {"100", "2 sec", "200", "150"},
    {"200", "2 sec", "250", "190"},
}};

}  // namespace bc
