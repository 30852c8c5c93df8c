#pragma once
// How long each hazard of a level is on the screen before it reaches the rider's lane, measured
// on the shipped scene itself: a headless session rides the level holding the screen all the
// way, and every frame the current camera's view (the game's own screen maths, 390 x 844) is
// asked whether the mover's body shows. A crash would end the ride at the first hazard, so the
// measuring ride passes through traffic: the movers lose their "Traffic" tag and the combat
// stretches' shoot-down zones are switched off. Nothing else about the level changes.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "scenes/content/content.h"

namespace bc::app {

// The shortest warning a player gets: a hazard shows at least this long before it is in the
// rider's way.
inline constexpr double kMinimumSightSeconds = 1.5;

struct HazardSighting {
    std::string source;  // the mover in its level file: "/traffic/0", "/trains/1"
    float routeAt = 0;   // route distance of the meeting point
    // Each time the mover came into the rider's lane before the riding rider had passed, the
    // seconds it had been on screen by then (0 when it was not on screen at all); empty when it
    // never reached the lane in time to meet the rider.
    std::vector<double> leads;

    std::optional<double> shortestLead() const;
};

struct LevelSight {
    int levelIndex = 0;
    std::vector<HazardSighting> hazards;
    std::string error;  // the ride could not be measured (the session's own words)
};

// Rides level `levelIndex` of `content` in a fresh profile under `dataFolder`.
LevelSight measureLevelSight(const content::Content& content, int levelIndex,
                             const std::filesystem::path& dataFolder);

}  // namespace bc::app
