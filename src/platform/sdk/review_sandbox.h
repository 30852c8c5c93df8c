#pragma once
// Stands in for the review service: sdk "review" with calls "create_client", "request_flow",
// "flow_requested", "launch_flow" and "flow_done". Tests choose the error code of either step.

#include "platform/sdk/event_log.h"
#include "platform/sdk/pending_completions.h"
#include "platform/sdk/review_service.h"

namespace bc {

class ReviewSandbox : public ReviewService {
public:
    static constexpr const char* kSdk = "review";
    static constexpr double kRequestSeconds = 0.1;
    static constexpr double kLaunchSeconds = 0.3;  // the player's time in the store's dialog

    ReviewSandbox(EventLog& log, const Time& time) : log_(log), async_(time) {}

    std::shared_ptr<ReviewClient> createClient() override;
    void frameStart() override { async_.deliverDue(); }

    void setRequestError(int error) { requestError_ = error; }
    void setLaunchError(int error) { launchError_ = error; }

private:
    class Client;
    EventLog& log_;
    PendingCompletions async_;
    int requestError_ = 0;
    int launchError_ = 0;
    int flows_ = 0;
};

}  // namespace bc
