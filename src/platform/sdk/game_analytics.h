#pragma once
// The game-analytics SDK, reduced to what the game asks of it: start-up, design events and
// progression events. The progression status is passed through as a number, so kinds the SDK
// does not name still reach it unchanged.

#include <string_view>

#include "platform/engine/engine_system.h"

namespace bc {

class GameAnalytics : public EngineSystem {
public:
    // Statuses the SDK itself names; other numbers are passed on as they are.
    static constexpr int kStart = 1;
    static constexpr int kComplete = 2;
    static constexpr int kFail = 3;

    virtual void initialize() = 0;
    virtual void newDesignEvent(std::string_view eventName) = 0;
    virtual void newProgressionEvent(int status, std::string_view progressionName) = 0;
};

}  // namespace bc
