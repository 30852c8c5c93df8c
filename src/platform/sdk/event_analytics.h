#pragma once
// The event-analytics SDK, reduced to what the game asks of it: log an event by name, with or
// without parameters; switch collection on; set a user property. Components find it as an engine
// service and never talk to a vendor library directly; the sandbox below stands in for it in tests
// and headless runs.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/engine_system.h"

namespace bc {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

class EventAnalytics : public EngineSystem {
public:
    virtual void logEvent(std::string_view name) = 0;
    virtual void logEvent(std::string_view name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void setAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void setUserProperty(std::string_view name, std::string_view value) = 0;
};

// The SDK's standard names the game uses.
inline constexpr const char* kUserPropertySignUpMethod = "sign_up_method";
inline constexpr const char* kEventLevelStart = "level_start";

}  // namespace bc
