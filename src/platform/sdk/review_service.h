#pragma once
// The app store's in-app review service: a client per request, which requests the review flow
// and then launches it. Both steps end later, on the main thread, with an error code (0 is no
// error); the game learns nothing about the rating itself.

#include <functional>
#include <memory>

#include "platform/engine/engine_system.h"

namespace bc {

struct ReviewInfo {
    int flow = 0;  // which requested flow this is
};

class ReviewClient {
public:
    virtual ~ReviewClient() = default;
    virtual void requestReviewFlow(std::function<void(int error, ReviewInfo info)> done) = 0;
    virtual void launchReviewFlow(const ReviewInfo& info, std::function<void(int error)> done) = 0;
};

class ReviewService : public EngineSystem {
public:
    virtual std::shared_ptr<ReviewClient> createClient() = 0;
};

}  // namespace bc
