/*
 * Holds callbacks until their delay has passed and a later frame has begun, then runs them by due
 * time, with ties in the order they were queued.
 */
#include "platform/sdk/pending_completions.h"

#include <algorithm>

#include "platform/engine/time.h"

namespace bc {

void PendingCompletions::after(double seconds, std::function<void()> completion) {
    // Never due in the frame that queued it, even with a zero delay.
    const double due = time_.unscaledTimeExact() + std::max(seconds, 0.0);
    pending_.push_back({due, time_.frameCount(), nextOrder_++, std::move(completion)});
}

void PendingCompletions::deliverDue() {
    const double now = time_.unscaledTimeExact();
    const int64_t frame = time_.frameCount();
    std::vector<Pending> due;
    auto split = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) {
        return !(p.due <= now && p.frame < frame);
    });
    std::move(split, pending_.end(), std::back_inserter(due));
    // Due entries leave the queue before they run, so a completion may call after() without
    // disturbing the loop.
    pending_.erase(split, pending_.end());
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& p : due) p.completion();
}

}  // namespace bc
