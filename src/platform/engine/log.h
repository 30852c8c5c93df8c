#pragma once
// Developer log with levels. Lines go to every sink; tests attach a MemoryLogSink and read it.

#include <charconv>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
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

namespace detail {

// One part of str(), appended the way `std::ostream <<` writes it. Text, characters, integers
// and floating point go straight into the string: names built while a scene loads (thousands
// of them) would otherwise each pay for a stream and its locale. Anything else is streamed.
template <class T>
bool appendPart(std::string& out, const T& part) {
    using Part = std::decay_t<T>;
    if constexpr (std::is_same_v<T, char*> || std::is_same_v<T, const char*>) {
        if (!part) return false;  // a stream stops writing after a null text
        out += part;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out += std::string_view(part);
    } else if constexpr (std::is_same_v<Part, bool>) {
        out += part ? '1' : '0';
    } else if constexpr (std::is_same_v<Part, char> || std::is_same_v<Part, signed char> ||
                         std::is_same_v<Part, unsigned char>) {
        out += static_cast<char>(part);
    } else if constexpr (std::is_integral_v<Part>) {
        // Written in place at the end: copying from a local buffer trips a false alarm of
        // the optimiser's overlap check.
        const size_t at = out.size();
        out.resize(at + 24);
        const auto written = std::to_chars(out.data() + at, out.data() + out.size(), part);
        out.resize(static_cast<size_t>(written.ptr - out.data()));
    } else if constexpr (std::is_same_v<Part, float> || std::is_same_v<Part, double>) {
        // A stream's default format: six significant digits, like printf's %g.
        const size_t at = out.size();
        out.resize(at + 32);
        const int n = std::snprintf(out.data() + at, 32, "%g", static_cast<double>(part));
        out.resize(at + static_cast<size_t>(n > 0 && n < 32 ? n : 0));
    } else {
        std::ostringstream stream;
        stream << part;
        out += stream.str();
    }
    return true;
}

}  // namespace detail

// Concatenates anything streamable: str("level ", 3, " of ", 10).
template <class... Parts>
std::string str(const Parts&... parts) {
    std::string out;
    (detail::appendPart(out, parts) && ...);
    return out;
}

}  // namespace bc
