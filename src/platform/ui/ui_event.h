#pragma once
// The listener list of a widget event (a button's click, a slider's change). Listeners may be
// tied to an owner: once the owner is destroyed the listener is dropped instead of being
// called on something that is gone. Listeners added or removed while the event runs take
// effect from its next run.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/ref.h"

namespace bc {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for removeListener.
    int addListener(Listener listener) { return add(std::move(listener), nullptr); }
    int addListener(Object& owner, Listener listener) { return add(std::move(listener), &owner); }
    // False when no listener has that id.
    bool removeListener(int id) {
        const auto before = entries_.size();
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
        return entries_.size() != before;
    }
    void removeAllListeners() { entries_.clear(); }
    int listenerCount() const {
        return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                              [](const Entry& e) { return e.live(); }));
    }

    void invoke(Args... args) {
        std::erase_if(entries_, [](const Entry& e) { return !e.live(); });
        std::vector<int> ids;
        for (auto& e : entries_) ids.push_back(e.id);
        for (int id : ids) {
            auto it = std::find_if(entries_.begin(), entries_.end(),
                                   [id](const Entry& e) { return e.id == id; });
            if (it == entries_.end() || !it->live()) continue;
            auto listener = it->listener;  // the call may remove the entry
            (*listener)(args...);
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> listener;
        bool owned;
        Ref<Object> owner;
        bool live() const { return !owned || static_cast<bool>(owner); }
    };
    int add(Listener listener, Object* owner) {
        if (!listener) return 0;
        entries_.push_back(Entry{nextId_, std::make_shared<Listener>(std::move(listener)),
                                 owner != nullptr, Ref<Object>(owner)});
        return nextId_++;
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace bc
