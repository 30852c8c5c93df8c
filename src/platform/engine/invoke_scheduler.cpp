/*
 * Keeps scheduled actions in a heap ordered by due time and runs the due ones from runDue().
 * Cancelling only marks entries; runDue() discards them when they surface, as it does entries
 * whose owner is gone. The sequence number settles ties and tells runDue() which entries were
 * queued during its own pass.
 */
#include "platform/engine/invoke_scheduler.h"

#include <algorithm>

namespace bc {

void InvokeScheduler::push(Entry entry) {
    heap_.push_back(std::move(entry));
    // With later() as the comparison the earliest due time sits in front, and equal times keep
    // their scheduling order.
    std::push_heap(heap_.begin(), heap_.end(), later);
}

void InvokeScheduler::schedule(Component& owner, std::string name, double due, double repeat,
                               std::function<void()> action) {
    push(Entry{due, nextSequence_++, &owner, Ref<Component>(owner), std::move(name), repeat,
               std::move(action), false});
}

void InvokeScheduler::cancel(const Component& owner, std::string_view name) {
    for (auto& e : heap_) {
        // Marked, not erased, which would disturb the heap order; pendingCount() includes it until
        // it is popped.
        if (e.ownerIdentity == &owner && e.name == name) e.cancelled = true;
    }
}

void InvokeScheduler::cancelAll(const Component& owner) {
    for (auto& e : heap_) {
        if (e.ownerIdentity == &owner) e.cancelled = true;
    }
}

bool InvokeScheduler::isInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(heap_.begin(), heap_.end(), [&](const Entry& e) {
        return !e.cancelled && e.ownerIdentity == &owner && e.name == name && e.owner;
    });
}

bool InvokeScheduler::isInvoking(const Component& owner) const {
    return std::any_of(heap_.begin(), heap_.end(), [&](const Entry& e) {
        return !e.cancelled && e.ownerIdentity == &owner && e.owner;
    });
}

void InvokeScheduler::runDue(double now) {
    const uint64_t firstNew = nextSequence_;
    std::vector<Entry> deferred;
    while (!heap_.empty() && heap_.front().due <= now) {
        std::pop_heap(heap_.begin(), heap_.end(), later);
        Entry entry = std::move(heap_.back());
        heap_.pop_back();
        if (entry.cancelled || !entry.owner) continue;
        if (entry.sequence >= firstNew) {
            // Held outside the heap, or the loop would pop it again at once.
            deferred.push_back(std::move(entry));
            continue;
        }
        if (entry.repeat > 0) {
            // Queue the next run before acting, so the action can cancel its own repetition.
            // A repetition counts as new: at most one run per invoke per frame.
            Entry next = entry;
            // Counted from the due time, not from now: due 1, repeat 2, now 6 runs once and queues
            // 3, which waits for the next call.
            next.due += entry.repeat;
            next.sequence = nextSequence_++;
            push(std::move(next));
        }
        entry.action();
    }
    for (auto& e : deferred) push(std::move(e));
}

}  // namespace bc
