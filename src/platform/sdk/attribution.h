#pragma once
// The attribution SDK, reduced to what the game asks of it: build an ad-revenue record for a
// source and track it. Network and unit are optional, so a report that never sets them is told
// apart from one that sets them empty.

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/engine_system.h"

namespace bc {

struct AdRevenueRecord {
    explicit AdRevenueRecord(std::string source) : source(std::move(source)) {}

    void setRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }
    void setAdRevenueNetwork(std::string name) { network = std::move(name); }
    void setAdRevenueUnit(std::string name) { unit = std::move(name); }

    std::string source;
    double revenue = 0;
    std::string currency;
    std::optional<std::string> network;
    std::optional<std::string> unit;
};

class Attribution : public EngineSystem {
public:
    virtual void trackAdRevenue(const AdRevenueRecord& record) = 0;
};

}  // namespace bc
