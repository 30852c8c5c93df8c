#pragma once
// The record of every call an SDK sandbox receives: one JSON object a line, with the real time
// since start (`t`), the SDK (`sdk`), the call (`call`) and the call's arguments by name. Tests
// and scenario scripts read it to see what the game told the outside world.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/engine_system.h"

namespace bc {

class Time;

using EventValue = std::variant<bool, int64_t, double, std::string>;

struct EventArgument {
    std::string name;
    EventValue value;
};

struct EventRecord {
    double t = 0;
    std::string sdk;
    std::string call;
    std::vector<EventArgument> arguments;

    // The argument's value, or nullptr when the call has no such argument.
    const EventValue* argument(std::string_view name) const;
    std::string toJson() const;
};

// Helpers to build argument lists without spelling out the variant.
inline EventArgument arg(std::string name, std::string_view v) {
    return {std::move(name), std::string(v)};
}
inline EventArgument arg(std::string name, const char* v) {
    return {std::move(name), std::string(v)};
}
inline EventArgument arg(std::string name, bool v) {
    return {std::move(name), v};
}
inline EventArgument arg(std::string name, int v) {
    return {std::move(name), static_cast<int64_t>(v)};
}
inline EventArgument arg(std::string name, int64_t v) {
    return {std::move(name), v};
}
inline EventArgument arg(std::string name, double v) {
    return {std::move(name), v};
}

class EventLog : public EngineSystem {
public:
    explicit EventLog(const Time& time) : time_(time) {}

    void record(std::string sdk, std::string call, std::vector<EventArgument> arguments = {});

    const std::vector<EventRecord>& records() const { return records_; }
    // The records of one SDK and call, in order.
    std::vector<const EventRecord*> find(std::string_view sdk, std::string_view call) const;
    void clear() { records_.clear(); }

    // Each record also goes, as a JSON line, to every writer (a file, the console).
    using Writer = std::function<void(const std::string& jsonLine)>;
    void addWriter(Writer writer) { writers_.push_back(std::move(writer)); }

private:
    const Time& time_;
    std::vector<EventRecord> records_;
    std::vector<Writer> writers_;
};

// Quotes and escapes text for JSON.
std::string jsonQuote(std::string_view text);

}  // namespace bc
