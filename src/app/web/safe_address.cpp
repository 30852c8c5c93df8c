/*
 * Judges an address by its text alone: first the scheme, then each byte, then the character right
 * after the scheme.
 */
#include "app/web/safe_address.h"

#include <cctype>

namespace bc::web {
namespace {

// The prefix must be given in lower case, because only the text is folded.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool isOpenableAddress(std::string_view address) {
    size_t rest = 0;
    if (startsWithNoCase(address, "https://"))
        rest = 8;
    else if (startsWithNoCase(address, "http://"))
        rest = 7;
    else
        return false;
    for (char c : address) {
        // Unsigned, so that UTF-8 bytes from 0x80 up pass instead of comparing as negative and
        // being refused.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    // A host must follow the scheme: "https:///x" and "https://" alone name nothing.
    return rest < address.size() && address[rest] != '/' && address[rest] != '?' &&
           address[rest] != '#';
}

}  // namespace bc::web
