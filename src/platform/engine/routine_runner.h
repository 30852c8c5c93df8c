#pragma once
// Keeps the started routines and resumes each one when its wait is over.

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace bc {

class Time;

class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time) : time_(time) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine up to its first wait; returns a zero handle if it finished there.
    RoutineHandle start(Component& owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopAll(const Component& owner);

    // The resume points of the frame.
    void resumeAfterFixedStep();
    void resumeAfterUpdate();  // next-frame, game-time, real-time and condition waits
    void resumeAtEndOfFrame();

    size_t runningCount() const;

private:
    struct Slot {
        uint64_t id;
        const Component* ownerIdentity;
        Ref<Component> owner;
        Routine::Handle handle;
        WaitKind wait = WaitKind::None;
        double dueAt = 0;
        int64_t suspendedFrame = 0;
        bool running = false;  // inside resume(): destroying must wait until it suspends
        bool stopped = false;
    };

    void resume(Slot& slot);
    void noteWait(Slot& slot);
    bool ready(const Slot& slot, WaitKind phase) const;
    void resumePhase(WaitKind phase);
    void compact();

    const Time& time_;
    std::vector<Slot> slots_;
    uint64_t nextId_ = 1;
    int depth_ = 0;  // nested resumes (a routine starting another)
};

}  // namespace bc
