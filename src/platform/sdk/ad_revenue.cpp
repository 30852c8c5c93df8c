#include "platform/sdk/ad_revenue.h"

#include <cstdio>

namespace bc {

std::string AdImpressionInfo::toString() const {
    char amount[32];
    std::snprintf(amount, sizeof amount, "%.17g", revenue);
    // The ad unit is a setting of the build and stays out of the developer log.
    return "revenue " + std::string(amount) + " USD, network '" + networkName + "', format '" +
           adFormat + "', placement '" + placement + "'";
}

}  // namespace bc
