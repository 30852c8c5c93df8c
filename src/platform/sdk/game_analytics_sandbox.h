#pragma once
// Stands in for the game-analytics SDK: each call goes to the event log as sdk
// "game-analytics" with calls "initialize", "design_event" (argument "name") and
// "progression_event" (arguments "status" and "name").

#include "platform/sdk/event_log.h"
#include "platform/sdk/game_analytics.h"

namespace bc {

class GameAnalyticsSandbox : public GameAnalytics {
public:
    static constexpr const char* kSdk = "game-analytics";

    explicit GameAnalyticsSandbox(EventLog& log) : log_(log) {}

    void initialize() override;
    void newDesignEvent(std::string_view eventName) override;
    void newProgressionEvent(int status, std::string_view progressionName) override;

private:
    EventLog& log_;
};

}  // namespace bc
