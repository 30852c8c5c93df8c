#pragma once
// The components that take part in one frame phase (Start, Update, FixedUpdate, LateUpdate),
// in registration order. The engine visits only these instead of every component it owns, so
// a frame costs what runs in it, not what exists.
//
// Components come and go while a phase runs (an Update switches another object on or off).
// The list then behaves exactly as one pass over every component in registration order would:
// a component joining behind the one being visited is visited in this pass, one joining ahead
// of it waits for the next pass, and one leaving is skipped from then on. Components registered
// after the pass began wait for the next pass.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/component.h"

namespace bc {

class PhaseList {
public:
    // Adding twice, or removing what is not there, changes nothing.
    void add(Component& c, uint64_t order) {
        auto it = find(order);
        if (it != entries_.end() && it->order == order) {
            it->component = &c;
            return;
        }
        const auto at = static_cast<size_t>(it - entries_.begin());
        entries_.insert(it, {order, &c});
        if (running_ && at <= cursor_) ++cursor_;
    }

    void remove(uint64_t order) {
        auto it = find(order);
        if (it == entries_.end() || it->order != order || !it->component) return;
        it->component = nullptr;
        holes_ = true;
    }

    // Calls `visit` for each component registered before `orderLimit`, in order.
    template <class Visit>
    void run(uint64_t orderLimit, Visit&& visit) {
        running_ = true;
        for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
            // Components live wherever the heap put them: ask for the one a few steps ahead
            // while this one runs, so the visit does not wait on memory.
            if (cursor_ + kPrefetchAhead < entries_.size()) {
                __builtin_prefetch(entries_[cursor_ + kPrefetchAhead].component);
            }
            const Entry entry = entries_[cursor_];
            if (entry.order >= orderLimit) break;
            if (entry.component) visit(*entry.component);
        }
        running_ = false;
        compact();
    }

    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

private:
    static constexpr size_t kPrefetchAhead = 8;

    struct Entry {
        uint64_t order;
        Component* component;
    };

    std::vector<Entry>::iterator find(uint64_t order) {
        return std::lower_bound(entries_.begin(), entries_.end(), order,
                                [](const Entry& e, uint64_t o) { return e.order < o; });
    }

    void compact() {
        if (!holes_) return;
        std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
        holes_ = false;
    }

    std::vector<Entry> entries_;
    size_t cursor_ = 0;
    bool running_ = false;
    bool holes_ = false;
};

}  // namespace bc
