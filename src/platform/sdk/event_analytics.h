#pragma once
// The event-analytics SDK, reduced to what the game asks of it: log an event by name, with or
// without parameters. Components find it as an engine service and never talk to a vendor
// library directly; the sandbox below stands in for it in tests and headless runs.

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
};

}  // namespace bc
