/*
 * Turns a counter into its preference key by using the enum value as a table position.
 */
#include "data/stats_name.h"

#include <array>

namespace bc {

std::string_view StatsKey(StatsName stats) {
    // Order must follow the enumeration: Kills is 3, the fourth entry.
    static constexpr std::array<std::string_view, kStatsNameCount> kKeys{
        "Battles", "Victories", "Losses", "Kills",    "Scores", "Time",       "Hit",
        "Assist",  "Headshot",  "Death",  "MaxKills", "Shots",  "DoubleKills"};
    const int value = static_cast<int>(stats);
    if (value < 0 || value >= kStatsNameCount) return {};
    return kKeys[static_cast<size_t>(value)];
}

}  // namespace bc
