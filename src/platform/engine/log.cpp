/*
 * Passes each line that reaches the minimum level to the sinks in the order they were added, and
 * provides a sink that keeps its lines in memory for searching.
 */
#include "platform/engine/log.h"

#include <algorithm>

namespace bc {

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

int Log::addSink(Sink sink) {
    sinks_.push_back({nextId_, std::move(sink)});
    return nextId_++;
}

void Log::removeSink(int id) {
    std::erase_if(sinks_, [id](const Entry& e) { return e.id == id; });
}

void Log::write(LogLevel level, std::string text) {
    // Relies on LogLevel running from Debug up to Error: a minimum of Warning drops Debug and
    // Info.
    if (level < minimum_) return;
    LogLine line{level, std::move(text)};
    for (auto& entry : sinks_) entry.sink(line);
}

// The registered sink captures this object's address, so the destructor must remove it and the log
// must outlive this object.
MemoryLogSink::MemoryLogSink(Log& log)
    : log_(log), id_(log.addSink([this](const LogLine& line) { lines_.push_back(line); })) {}

MemoryLogSink::~MemoryLogSink() {
    log_.removeSink(id_);
}

bool MemoryLogSink::contains(std::string_view fragment) const {
    return count(fragment) > 0;
}

int MemoryLogSink::count(std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace bc
