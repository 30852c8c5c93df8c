#pragma once
// Developer log with levels. Lines go to every sink; tests attach a MemoryLogSink and read it.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace bc {

enum class LogLevel { Debug, Info, Warning, Error };

const char* logLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    int addSink(Sink sink);
    void removeSink(int id);
    void setMinimumLevel(LogLevel level) { minimum_ = level; }

    void write(LogLevel level, std::string text);
    void debug(std::string text) { write(LogLevel::Debug, std::move(text)); }
    void info(std::string text) { write(LogLevel::Info, std::move(text)); }
    void warn(std::string text) { write(LogLevel::Warning, std::move(text)); }
    void error(std::string text) { write(LogLevel::Error, std::move(text)); }

private:
    struct Entry {
        int id;
        Sink sink;
    };
    std::vector<Entry> sinks_;
    int nextId_ = 1;
    LogLevel minimum_ = LogLevel::Debug;
};

// Collects lines in memory; the usual sink of tests.
class MemoryLogSink {
public:
    explicit MemoryLogSink(Log& log);
    ~MemoryLogSink();
    MemoryLogSink(const MemoryLogSink&) = delete;
    MemoryLogSink& operator=(const MemoryLogSink&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    int count(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    Log& log_;
    int id_;
    std::vector<LogLine> lines_;
};

// Concatenates anything streamable: str("level ", 3, " of ", 10).
template <class... Parts>
std::string str(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

}  // namespace bc
