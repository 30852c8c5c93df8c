// Any text as a scenario script: the parser answers with commands or one error line, never
// crashes, and what it accepts stays within the script language's bounds.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/runner/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bc::app::ParsedScript parsed = bc::app::parseScript(text);
    if (parsed.error && !parsed.commands.empty()) __builtin_trap();
    if (parsed.error && parsed.error->size() > 400) __builtin_trap();  // bad input quoted short
    for (const auto& c : parsed.commands) {
        if (c.seconds < 0 || c.seconds > bc::app::kMaxScriptSeconds) __builtin_trap();
        if (c.frames < 0 || c.frames > bc::app::kMaxScriptFrames) __builtin_trap();
    }
    return 0;
}
