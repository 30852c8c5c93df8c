#pragma once
// The pieces a recording's lines are written in: words without spaces or control bytes
// (anything else is %XX), numbers that read back to the same bits, and the FNV-1a hash that
// names the content and seals the file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bc::replay {

std::string escapeWord(std::string_view text);
std::optional<std::string> unescapeWord(std::string_view word);

// Shortest text that reads back to the same value (nan and inf included).
std::string doubleText(double value);
std::string floatText(float value);
std::optional<double> parseDouble(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<int64_t> parseInteger(std::string_view text);
std::optional<uint64_t> parseHex(std::string_view text);
std::string hexText(uint64_t value);

std::vector<std::string_view> splitWords(std::string_view line);

class Fnv1a {
public:
    void add(std::string_view bytes);
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace bc::replay
