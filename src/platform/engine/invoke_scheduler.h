#pragma once
// Named invokes: an action scheduled on a component after a delay in game time, optionally
// repeating. A min-heap keyed on the due time keeps each frame's check O(due invokes).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class InvokeScheduler {
public:
    void schedule(Component& owner, std::string name, double due, double repeat,
                  std::function<void()> action);
    void cancel(const Component& owner, std::string_view name);
    void cancelAll(const Component& owner);
    bool isInvoking(const Component& owner, std::string_view name) const;
    bool isInvoking(const Component& owner) const;

    // Runs every invoke due at `now`. An invoke scheduled while this runs waits for the next
    // call even when it is already due, so a zero delay cannot spin.
    void runDue(double now);
    size_t pendingCount() const { return heap_.size(); }

private:
    struct Entry {
        double due;
        uint64_t sequence;
        const Component* ownerIdentity;  // compared only, never dereferenced
        Ref<Component> owner;
        std::string name;
        double repeat;
        std::function<void()> action;
        bool cancelled;
    };
    static bool later(const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
    }
    void push(Entry entry);

    std::vector<Entry> heap_;
    uint64_t nextSequence_ = 1;
};

}  // namespace bc
