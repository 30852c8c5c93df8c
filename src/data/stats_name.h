#pragma once
// The statistic counters of the profile. Each counter is stored under the value's own name.

#include <string_view>

namespace bc {

enum class StatsName {
    Battles = 0,
    Victories,
    Losses,
    Kills,
    Scores,
    Time,
    Hit,
    Assist,
    Headshot,
    Death,
    MaxKills,
    Shots,
    DoubleKills,
};

inline constexpr int kStatsNameCount = 13;

// The counter's preference key ("Battles", "Kills"...), or empty outside the enumeration.
std::string_view StatsKey(StatsName stats);

}  // namespace bc
