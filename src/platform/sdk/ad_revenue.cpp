#include "platform/sdk/ad_revenue.h"

#include <cstdio>

namespace bc {

std::string AdImpressionInfo::toString() const {
    char amount[32];
    std::snprintf(amount, sizeof amount, "%.17g", revenue);
    return "revenue " + std::string(amount) + " USD, network '" + networkName + "', unit '" +
           adUnitIdentifier + "', format '" + adFormat + "', placement '" + placement + "'";
}

}  // namespace bc
