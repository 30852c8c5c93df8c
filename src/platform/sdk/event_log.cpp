/*
 * Keeps SDK calls in memory and turns them into JSON lines. EventLog::record stamps the call with
 * the real time and stores it, then hands the same line from toJson to each writer in the order
 * added. Text passes through jsonQuote and other values through valueText, while find searches the
 * stored records.
 */
#include "platform/sdk/event_log.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/time.h"

namespace bc {

std::string jsonQuote(std::string_view text) {
    std::string out = "\"";
    for (char ch : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass the test for
        // control characters below. As unsigned it is copied unchanged.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}

namespace {
std::string numberText(double v) {
    if (!std::isfinite(v)) return "null";  // JSON has no NaN or infinity
    char buf[32];
    // Seventeen significant digits let a double be read back exactly, so 0.1 appears as
    // 0.10000000000000001.
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

std::string valueText(const EventValue& value) {
    struct Visitor {
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return numberText(v); }
        std::string operator()(const std::string& v) const { return jsonQuote(v); }
    };
    return std::visit(Visitor{}, value);
}
}  // namespace

const EventValue* EventRecord::argument(std::string_view name) const {
    // If a name occurs twice, the first one is found.
    for (auto& a : arguments) {
        if (a.name == name) return &a.value;
    }
    return nullptr;
}

std::string EventRecord::toJson() const {
    char t3[32];
    // Only the JSON line is rounded to milliseconds; the record keeps the full time.
    std::snprintf(t3, sizeof t3, "%.3f", t);
    std::string out = "{\"t\":";
    out += t3;
    out += ",\"sdk\":" + jsonQuote(sdk) + ",\"call\":" + jsonQuote(call);
    for (auto& a : arguments) {
        // The three fixed fields cannot be overwritten by an argument of the same name.
        if (a.name == "t" || a.name == "sdk" || a.name == "call") {
            out += "," + jsonQuote("arg_" + a.name) + ":" + valueText(a.value);
        } else {
            out += "," + jsonQuote(a.name) + ":" + valueText(a.value);
        }
    }
    return out + "}";
}

void EventLog::record(std::string sdk, std::string call, std::vector<EventArgument> arguments) {
    records_.push_back(EventRecord{time_.unscaledTimeExact(), std::move(sdk), std::move(call),
                                   std::move(arguments)});
    // With no writers the JSON is never built.
    if (writers_.empty()) return;
    // Built from the stored record, because the parameters have been moved from.
    const std::string line = records_.back().toJson();
    for (auto& w : writers_) w(line);
}

std::vector<const EventRecord*> EventLog::find(std::string_view sdk, std::string_view call) const {
    std::vector<const EventRecord*> found;
    for (auto& r : records_) {
        // These pointers lead into records_. A later record() may reallocate the vector and
        // clear() empties it, so use them before either call.
        if (r.sdk == sdk && r.call == call) found.push_back(&r);
    }
    return found;
}

}  // namespace bc
