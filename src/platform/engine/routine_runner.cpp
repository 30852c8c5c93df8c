/*
 * Drives started coroutines from slots that own their handles. start() runs a routine to its first
 * wait, noteWait() copies that wait into the slot, and the phase calls resume the slots whose wait
 * is over. A resumed routine can start or stop others, so stopping marks a slot instead of
 * removing it. Only compact(), called at depth 0, erases slots, which keeps indices stable while a
 * routine runs.
 */
#include "platform/engine/routine_runner.h"

#include <algorithm>

#include "platform/engine/time.h"

namespace bc {

RoutineRunner::~RoutineRunner() {
    for (auto& s : slots_) {
        if (s.handle) s.handle.destroy();
    }
}

RoutineHandle RoutineRunner::start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return {};
    uint64_t id = nextId_++;
    const size_t index = slots_.size();
    slots_.push_back(Slot{id, &owner, Ref<Component>(owner), handle});
    resume(slots_[index]);
    // The flag covers a routine that ran to its end as well as one stopped while it was still
    // running.
    return slots_[index].stopped ? RoutineHandle{} : RoutineHandle{id};
}

void RoutineRunner::resume(Slot& slotRef) {
    const size_t index = static_cast<size_t>(&slotRef - slots_.data());
    Routine::Handle handle = slotRef.handle;
    slotRef.running = true;
    ++depth_;
    handle.resume();
    --depth_;
    // Resuming may have started routines and moved the storage; slots are only removed at depth
    // 0, so the index still holds this slot.
    Slot& slot = slots_[index];
    slot.running = false;
    // A routine stopped from inside its own run was only marked by stop(), because a coroutine may
    // be destroyed only while suspended. Control is back here, so its frame can go now.
    if (slot.stopped || handle.done()) {
        handle.destroy();
        slot.handle = nullptr;
        slot.stopped = true;
        return;
    }
    noteWait(slot);
}

void RoutineRunner::noteWait(Slot& slot) {
    auto& promise = slot.handle.promise();
    slot.wait = promise.wait;
    slot.suspendedFrame = time_.frameCount();
    // Due times are absolute: a 0.5 s wait begun at game time 12.0 is due at 12.5 and ends in the
    // first later frame whose clock has reached that.
    if (slot.wait == WaitKind::GameSeconds) slot.dueAt = time_.timeExact() + promise.seconds;
    if (slot.wait == WaitKind::RealSeconds)
        slot.dueAt = time_.unscaledTimeExact() + promise.seconds;
    // A bare co_await of something that set no wait behaves like a one-frame wait.
    if (slot.wait == WaitKind::None) slot.wait = WaitKind::NextFrame;
}

void RoutineRunner::stop(RoutineHandle handle) {
    for (auto& s : slots_) {
        // A zero handle matches no slot, since ids start at 1; stopping a routine twice does
        // nothing.
        if (s.id != handle.id || s.stopped) continue;
        s.stopped = true;
        if (!s.running && s.handle) {
            s.handle.destroy();
            s.handle = nullptr;
        }
    }
}

void RoutineRunner::stopAll(const Component& owner) {
    for (auto& s : slots_) {
        // Compares the stored address rather than the Ref, so the routines are still found once
        // the owner's Ref reads empty.
        if (s.ownerIdentity == &owner && !s.stopped) stop(RoutineHandle{s.id});
    }
}

bool RoutineRunner::ready(const Slot& s, WaitKind phase) const {
    if (s.stopped || s.running || !s.handle) return false;
    switch (phase) {
        case WaitKind::FixedStep:
            return s.wait == WaitKind::FixedStep;
        case WaitKind::EndOfFrame:
            return s.wait == WaitKind::EndOfFrame;
        default:
            break;
    }
    // The fixed-step and end-of-frame cases returned above without this test, so those waits can
    // end in the frame they began.
    if (s.suspendedFrame >= time_.frameCount()) return false;  // never in the frame it waited
    switch (s.wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameSeconds:
            return time_.timeExact() >= s.dueAt;
        case WaitKind::RealSeconds:
            return time_.unscaledTimeExact() >= s.dueAt;
        case WaitKind::Until:
            return s.handle.promise().condition && s.handle.promise().condition();
        default:
            return false;
    }
}

void RoutineRunner::resumePhase(WaitKind phase) {
    // Only routines that were waiting when the phase began; new ones wait for the next.
    const size_t count = slots_.size();
    for (size_t i = 0; i < count && i < slots_.size(); ++i) {
        if (!slots_[i].owner) {  // owner destroyed without telling us
            stop(RoutineHandle{slots_[i].id});
            continue;
        }
        if (ready(slots_[i], phase)) resume(slots_[i]);
    }
    if (depth_ == 0) compact();
}

void RoutineRunner::resumeAfterFixedStep() {
    resumePhase(WaitKind::FixedStep);
}
void RoutineRunner::resumeAfterUpdate() {
    resumePhase(WaitKind::NextFrame);
}
void RoutineRunner::resumeAtEndOfFrame() {
    resumePhase(WaitKind::EndOfFrame);
}

void RoutineRunner::compact() {
    std::erase_if(slots_, [](const Slot& s) { return s.stopped && !s.running; });
}

size_t RoutineRunner::runningCount() const {
    return static_cast<size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.stopped; }));
}

}  // namespace bc
