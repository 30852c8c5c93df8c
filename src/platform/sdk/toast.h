#pragma once
// The platform's short message at the bottom of the screen. The sandbox writes every toast to
// the event log (sdk "toast", call "show", "text", "duration") and keeps the one on screen so a
// front end can draw it.

#include <string>
#include <string_view>

#include "platform/engine/engine_system.h"

namespace bc {

class EventLog;
class Time;

enum class ToastDuration { Short, Long };

class Toast : public EngineSystem {
public:
    virtual void show(std::string_view text, ToastDuration duration) = 0;
};

class ToastSandbox : public Toast {
public:
    static constexpr const char* kSdk = "toast";
    static constexpr double kShortSeconds = 2.0;
    static constexpr double kLongSeconds = 3.5;

    ToastSandbox(EventLog& log, const Time& time) : log_(log), time_(time) {}

    void show(std::string_view text, ToastDuration duration) override;

    // The text on screen now; empty once its time is up.
    std::string visibleText() const;

private:
    EventLog& log_;
    const Time& time_;
    std::string text_;
    double until_ = 0;
};

}  // namespace bc
