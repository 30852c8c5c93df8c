#pragma once
// Timed routines: C++20 coroutines that a component starts and the engine resumes.
//
//   Routine Blink() {
//       while (true) {
//           co_await WaitForSeconds{0.5};        // game time
//           co_await WaitForSecondsRealtime{1};   // real time
//           co_await NextFrame{};
//       }
//   }
//   startCoroutine(Blink());
//
// A started routine runs at once up to its first wait. It stops when its object is
// deactivated or destroyed, or when stopped by hand.

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/engine/coroutine.h"

namespace bc {

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, FixedStep, Until };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double seconds = 0;
        std::function<bool()> condition;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, nullptr); }

private:
    Handle handle_;
};

// Identifies a started routine, for stopping it. Zero means "none".
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits in game time (stops while the time scale is 0). A wait never ends in the frame it began.
struct WaitForSeconds : detail::WaitBase {
    double seconds;
    explicit WaitForSeconds(double s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::GameSeconds;
        h.promise().seconds = seconds;
    }
};

// Waits in real time, ignoring the time scale.
struct WaitForSecondsRealtime : detail::WaitBase {
    double seconds;
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::RealSeconds;
        h.promise().seconds = seconds;
    }
};

// Resumes in the next frame, after Update.
struct NextFrame : detail::WaitBase {
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::NextFrame; }
};

// Resumes at the end of the current frame.
struct WaitForEndOfFrame : detail::WaitBase {
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitKind::EndOfFrame;
    }
};

// Resumes after the next fixed step's physics.
struct WaitForFixedUpdate : detail::WaitBase {
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::FixedStep; }
};

// Resumes in the first frame (after this one) in which the condition holds.
struct WaitUntil : detail::WaitBase {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = WaitKind::Until;
        h.promise().condition = condition;
    }
};

}  // namespace bc
