/*
 * Turns each analytics call into one event-log record straight away. Nothing is held back or
 * filtered: switching collection off is itself only logged, and later events are still recorded.
 */
#include "platform/sdk/event_analytics_sandbox.h"

namespace bc {

void EventAnalyticsSandbox::logEvent(std::string_view name) {
    log_.record(kSdk, "log_event", {arg("name", name)});
}

void EventAnalyticsSandbox::logEvent(std::string_view name,
                                     const std::vector<AnalyticsParameter>& parameters) {
    std::vector<EventArgument> arguments;
    // One extra place for the event's name, which goes first.
    arguments.reserve(parameters.size() + 1);
    arguments.push_back(arg("name", name));
    for (const auto& p : parameters) {
        // get_if gives null when the value is a number; with only two alternatives, the std::get
        // below then cannot throw.
        if (const auto* text = std::get_if<std::string>(&p.value)) {
            arguments.push_back(arg(p.name, std::string_view(*text)));
        } else {
            arguments.push_back(arg(p.name, std::get<double>(p.value)));
        }
    }
    log_.record(kSdk, "log_event", std::move(arguments));
}

void EventAnalyticsSandbox::setAnalyticsCollectionEnabled(bool enabled) {
    log_.record(kSdk, "collection_enabled", {arg("enabled", enabled)});
}

void EventAnalyticsSandbox::setUserProperty(std::string_view name, std::string_view value) {
    log_.record(kSdk, "user_property", {arg("name", name), arg("value", value)});
}

}  // namespace bc
