/*
 * Flattens an ad-revenue record into one event-log entry, with the optional arguments last.
 */
#include "platform/sdk/attribution_sandbox.h"

namespace bc {

void AttributionSandbox::trackAdRevenue(const AdRevenueRecord& record) {
    std::vector<EventArgument> arguments{arg("source", std::string_view(record.source)),
                                         arg("revenue", record.revenue),
                                         arg("currency", std::string_view(record.currency))};
    // Tests presence, not content: a network set to an empty string is still logged, an unset one
    // adds no argument.
    if (record.network) arguments.push_back(arg("network", std::string_view(*record.network)));
    if (record.unit) arguments.push_back(arg("unit", std::string_view(*record.unit)));
    log_.record(kSdk, "track_ad_revenue", std::move(arguments));
}

}  // namespace bc
