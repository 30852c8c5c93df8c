#pragma once
// The asynchronous side of a sandbox: a completion handed back to the game after a delay in
// real time, at the start of a frame, on the main thread. A delay of zero still waits for the
// next frame, as a real task never completes inside the call that started it.

#include <cstdint>
#include <functional>
#include <vector>

namespace bc {

class Time;

class PendingCompletions {
public:
    explicit PendingCompletions(const Time& time) : time_(time) {}

    void after(double seconds, std::function<void()> completion);
    // Runs every completion that is due and was asked for in an earlier frame.
    void deliverDue();
    bool empty() const { return pending_.empty(); }

private:
    struct Pending {
        double due;
        int64_t frame;  // the frame that asked
        long long order;
        std::function<void()> completion;
    };
    const Time& time_;
    std::vector<Pending> pending_;
    long long nextOrder_ = 0;
};

}  // namespace bc
