/*
 * Converts between values and the single words of a recording's lines, and holds the splitter and
 * the running hash. Each writer has a reader that undoes it, and the readers give nullopt unless
 * the whole word fits. `splitWords` drops empty words, which is why `escapeWord` needs a mark for
 * empty text.
 */
#include "app/replay/recording_text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace bc::replay {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// strtod and friends read the C locale's numbers, which the game never changes; they are the
// one reader of "nan" and "inf" every standard library here has.
template <class T, class Read>
std::optional<T> parseReal(std::string_view text, Read read) {
    // Empty text has to be refused here: the reader would consume nothing, stop at the end of the
    // text, and pass the check below as 0.
    if (text.empty() || text.size() > 64) return std::nullopt;
    // A string_view need not end in a zero byte, which strtod and strtof rely on.
    const std::string copy(text);
    char* end = nullptr;
    const T value = read(copy.c_str(), &end);
    // Trailing characters refuse the word, as in "1.5x".
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string escapeWord(std::string_view text) {
    // A lone `%` cannot be mistaken for a percent sign, which is written `%25`.
    if (text.empty()) return "%";
    std::string out;
    for (char c : text) {
        // A plain char may be negative, which would break the comparisons and the index into the
        // digits.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f || c == '%') {
            out += '%';
            out += kHexDigits[u >> 4];
            out += kHexDigits[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> unescapeWord(std::string_view word) {
    if (word == "%") return std::string();
    std::string out;
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%') {
            out += word[i];
            continue;
        }
        // Both digits must be there: "%4" is refused.
        if (i + 2 >= word.size()) return std::nullopt;
        const int hi = hexValue(word[i + 1]), lo = hexValue(word[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        // Skips the two digits; the loop's own step passes the `%`.
        i += 2;
    }
    return out;
}

std::string doubleText(double value) {
    char buffer[40];
    // 17 significant digits identify any finite double, and 9 do for a float: 0.1 is written
    // 0.10000000000000001.
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

std::string floatText(float value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

std::optional<double> parseDouble(std::string_view text) {
    return parseReal<double>(text, [](const char* s, char** e) { return std::strtod(s, e); });
}

std::optional<float> parseFloat(std::string_view text) {
    return parseReal<float>(text, [](const char* s, char** e) { return std::strtof(s, e); });
}

std::optional<int64_t> parseInteger(std::string_view text) {
    int64_t value = 0;
    // Takes no leading space or plus sign; a number too large for 64 bits sets `ec`.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<uint64_t> parseHex(std::string_view text) {
    uint64_t value = 0;
    // Leading zeros are required, as `hexText` writes them.
    if (text.size() != 16) return std::nullopt;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string hexText(uint64_t value) {
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4) out[static_cast<size_t>(i)] = kHexDigits[value & 15];
    return out;
}

// The words are views into `line` and last no longer than its text. Runs of spaces count as one.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The state carries over between calls, so adding "a" and then "b" equals adding "ab".
void Fnv1a::add(std::string_view bytes) {
    for (char c : bytes) {
        hash_ ^= static_cast<unsigned char>(c);
        hash_ *= 1099511628211ull;
    }
}

}  // namespace bc::replay
