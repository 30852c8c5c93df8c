/*
 * Copies text byte by byte into a bounded, quotable string, spelling control bytes as \x and two
 * hex digits, so a newline becomes \x0a.
 */
#include "app/runner/shown_text.h"

namespace bc::app {

std::string shownText(std::string_view text) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Tested on the output before each byte, so an escape begun at 79 characters still
        // finishes at 83; the note giving the input's full size comes on top.
        if (out.size() >= kShownTextLimit) {
            out += "... (" + std::to_string(text.size()) + " bytes)";
            break;
        }
        const auto u = static_cast<unsigned char>(text[i]);
        if (u < 0x20 || u == 0x7f) {
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace bc::app
