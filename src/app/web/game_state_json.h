#pragma once
// What the game shows and holds right now, as one JSON object: the page's window.gameState()
// hands it to tests so they can check what the game saw without reading pixels.
//
//   scene      the active scene's name
//   time       real and game seconds, frame count
//   rider      name, world position, speed (null without a rider)
//   camera     the camera drawn from: its object's name and position (null without one)
//   canvases   the active canvases' names, bottom first
//   panels     active UI objects whose name says they are a panel
//   elements   active UI objects that show text or take the pointer, with their rectangles on
//              the logical screen, texts and buttons' interactable state
//   level      the stored level counters (null where nothing is stored yet)
//   opened     every address the game asked to open, in order
//   audio      the listener's volume and the voices sounding (null without a mixer)
//   quit       whether the game has quit

#include <string>

namespace bc {
class Engine;
}

namespace bc::web {

class RiderTracker;

inline constexpr const char* kLevelIndexKey = "BrindlecourtCurrentLevel";
inline constexpr const char* kLevelMultiplierKey = "BrindlecourtLevelMultiplier";

std::string gameStateJson(Engine& engine, const RiderTracker& rider);

}  // namespace bc::web
