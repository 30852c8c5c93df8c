/*
 * Turns each analytics call into one event-log entry and does nothing else: no call order is
 * enforced, and unnamed status numbers are logged as given.
 */
#include "platform/sdk/game_analytics_sandbox.h"

namespace bc {

void GameAnalyticsSandbox::initialize() {
    log_.record(kSdk, "initialize");
}

void GameAnalyticsSandbox::newDesignEvent(std::string_view eventName) {
    log_.record(kSdk, "design_event", {arg("name", eventName)});
}

void GameAnalyticsSandbox::newProgressionEvent(int status, std::string_view progressionName) {
    log_.record(kSdk, "progression_event", {arg("status", status), arg("name", progressionName)});
}

}  // namespace bc
