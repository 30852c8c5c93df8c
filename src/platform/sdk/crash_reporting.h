#pragma once
// The backend's crash reporting, reduced to the one option the game sets.

#include "platform/engine/engine_system.h"
#include "platform/sdk/event_log.h"

namespace bc {

class CrashReporting : public EngineSystem {
public:
    virtual void setReportUncaughtExceptionsAsFatal(bool fatal) = 0;
};

// Stands in for it: sdk "crash-reporting", call "report_uncaught_exceptions_as_fatal".
class CrashReportingSandbox : public CrashReporting {
public:
    static constexpr const char* kSdk = "crash-reporting";

    explicit CrashReportingSandbox(EventLog& log) : log_(log) {}

    void setReportUncaughtExceptionsAsFatal(bool fatal) override {
        fatal_ = fatal;
        log_.record(kSdk, "report_uncaught_exceptions_as_fatal", {arg("fatal", fatal)});
    }
    bool reportsUncaughtExceptionsAsFatal() const { return fatal_; }

private:
    EventLog& log_;
    bool fatal_ = false;
};

}  // namespace bc
