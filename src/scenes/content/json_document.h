#pragma once
// Reading one content file into a JSON document without exceptions (the web build has them
// off): a missing, unreadable, oversized or malformed file becomes one fault line, the last
// with the parser's line and column.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "scenes/content/fault_list.h"

namespace bc::content {

// Content files are small; anything past this is a mistake (a wrong file copied in), and
// refusing it keeps a check from reading gigabytes.
inline constexpr std::uintmax_t kMaxContentFileBytes = 4u << 20;

std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& path,
                                           std::string_view displayName, FaultList& faults);

// Parses text; on failure records "<displayName>: invalid JSON at line L, column C: ...".
std::optional<nlohmann::json> parseJsonText(const std::string& text, std::string_view displayName,
                                            FaultList& faults);

}  // namespace bc::content
