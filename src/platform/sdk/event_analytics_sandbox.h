#pragma once
// Stands in for the event-analytics SDK: every event goes to the event log as sdk
// "event-analytics", call "log_event", argument "name", then each parameter under its own name
// in the order given; "collection_enabled" ("enabled") and "user_property" ("name", "value").

#include "platform/sdk/event_analytics.h"
#include "platform/sdk/event_log.h"

namespace bc {

class EventAnalyticsSandbox : public EventAnalytics {
public:
    static constexpr const char* kSdk = "event-analytics";

    explicit EventAnalyticsSandbox(EventLog& log) : log_(log) {}

    void logEvent(std::string_view name) override;
    void logEvent(std::string_view name,
                  const std::vector<AnalyticsParameter>& parameters) override;
    void setAnalyticsCollectionEnabled(bool enabled) override;
    void setUserProperty(std::string_view name, std::string_view value) override;

private:
    EventLog& log_;
};

}  // namespace bc
