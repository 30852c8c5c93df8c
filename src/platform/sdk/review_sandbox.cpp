/*
 * Plays the two review steps as delayed completions: a client logs the call, fixes its outcome and
 * queues the callback on async_, which frameStart() delivers. Clients share the sandbox's error
 * settings and flow counter.
 */
#include "platform/sdk/review_sandbox.h"

namespace bc {

class ReviewSandbox::Client : public ReviewClient {
public:
    explicit Client(ReviewSandbox& sandbox) : sandbox_(sandbox) {}

    void requestReviewFlow(std::function<void(int, ReviewInfo)> done) override {
        sandbox_.log_.record(kSdk, "request_flow");
        // Read at the call, so a later setRequestError() affects only later requests.
        const int error = sandbox_.requestError_;
        const ReviewInfo info{++sandbox_.flows_};
        // The completion captures the log and the callback but not the client, so the caller may
        // drop the client while it waits.
        sandbox_.async_.after(kRequestSeconds,
                              [log = &sandbox_.log_, error, info, done = std::move(done)] {
                                  log->record(kSdk, "flow_requested", {arg("error", error)});
                                  done(error, info);
                              });
    }

    void launchReviewFlow(const ReviewInfo& info, std::function<void(int)> done) override {
        sandbox_.log_.record(kSdk, "launch_flow", {arg("flow", info.flow)});
        const int error = sandbox_.launchError_;
        sandbox_.async_.after(kLaunchSeconds,
                              [log = &sandbox_.log_, error, done = std::move(done)] {
                                  log->record(kSdk, "flow_done", {arg("error", error)});
                                  done(error);
                              });
    }

private:
    // A plain reference: the sandbox must outlive its clients.
    ReviewSandbox& sandbox_;
};

std::shared_ptr<ReviewClient> ReviewSandbox::createClient() {
    log_.record(kSdk, "create_client");
    return std::make_shared<Client>(*this);
}

}  // namespace bc
