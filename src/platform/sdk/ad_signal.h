#pragma once
// An SDK event that several listeners subscribe to, as the ad SDKs' class-wide events are.
// Raising copies the list first, so a listener may subscribe another while it runs.

#include <functional>
#include <utility>
#include <vector>

namespace bc {

template <class... Args>
class AdSignal {
public:
    using Listener = std::function<void(Args...)>;

    void operator+=(Listener listener) { listeners_.push_back(std::move(listener)); }
    void raise(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& l : listeners) l(args...);
    }
    size_t size() const { return listeners_.size(); }

private:
    std::vector<Listener> listeners_;
};

}  // namespace bc
