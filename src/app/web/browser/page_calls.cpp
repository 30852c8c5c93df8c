#include "app/web/browser/page_calls.h"

#include <emscripten/emscripten.h>

// Their JavaScript passes through the C preprocessor, so it keeps to double-quoted strings;
// clang-format would rewrite its operators, so it is left alone.
// clang-format off

EM_JS(void, bc_open_in_new_tab, (const char* address, int length), {
    const url = UTF8ToString(address, length);
    const lower = url.toLowerCase();
    if (!lower.startsWith("https:") && !lower.startsWith("http:")) {
        console.warn("game: refused to open " + JSON.stringify(url));
        return;
    }
    // The tab opens from the frame after the tap, still within the tap's user activation.
    const opened = window.open(url, "_blank");
    if (opened) opened.opener = null;
    else console.warn("game: the browser blocked opening " + url);
});

EM_JS(void, bc_write_console, (int level, const char* text, int length), {
    const line = UTF8ToString(text, length);
    if (level >= 3) console.error(line);
    else if (level === 2) console.warn(line);
    else if (level === 1) console.info(line);
    else console.debug(line);
});

EM_JS(void, bc_vibrate, (int milliseconds), {
    if (typeof navigator.vibrate === "function") navigator.vibrate(milliseconds);
});

// clang-format on

namespace bc::web {

void openInNewTab(std::string_view address) {
    bc_open_in_new_tab(address.data(), static_cast<int>(address.size()));
}

void writeConsole(ConsoleLevel level, std::string_view line) {
    bc_write_console(static_cast<int>(level), line.data(), static_cast<int>(line.size()));
}

void vibrate(int milliseconds) {
    bc_vibrate(milliseconds);
}

}  // namespace bc::web
