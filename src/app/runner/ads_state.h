#pragma once
// What the sandbox ad networks show over the game, as JSON for `dump screen` and the page's
// state report: the full-screen ad on the stage (its network, format and whether it pays a
// reward) or null, which banners are up, and the toast's text or null.

#include <nlohmann/json.hpp>

namespace bc {
class Engine;
}

namespace bc::app {

nlohmann::ordered_json adsState(const Engine& engine);

}  // namespace bc::app
