#pragma once
// What the two ad networks report when an ad earns money: the primary network's paid-event
// value (millionths of a currency unit and the currency code) and the mediation network's
// impression record (revenue in US dollars and where it came from). The ad-network interfaces
// hand these to the analytics fan-out unchanged.

#include <cstdint>
#include <string>

namespace bc {

struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

struct AdImpressionInfo {
    double revenue = 0;  // US dollars
    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string placement;         // not read by the game
    std::string networkPlacement;  // not read by the game
    std::string revenuePrecision;  // not read by the game

    // One line for the developer log (without the ad unit).
    std::string toString() const;
};

}  // namespace bc
