#pragma once
// Stands in for the attribution SDK: each tracked record goes to the event log as sdk
// "attribution", call "track_ad_revenue", with "source", "revenue", "currency" and, when the
// record sets them, "network" and "unit".

#include "platform/sdk/attribution.h"
#include "platform/sdk/event_log.h"

namespace bc {

class AttributionSandbox : public Attribution {
public:
    static constexpr const char* kSdk = "attribution";

    explicit AttributionSandbox(EventLog& log) : log_(log) {}

    void trackAdRevenue(const AdRevenueRecord& record) override;

private:
    EventLog& log_;
};

}  // namespace bc
