/*
 * Copies text while leaving out recognised markup. At each '<' the scan asks for the length of a
 * tag starting there and jumps over it; a length of 0 means the character is ordinary text and is
 * copied. Tags are judged singly, so an unpaired one is removed too.
 */
#include "platform/ui/rich_text.h"

#include <array>
#include <cctype>

namespace bc {

namespace {

bool sameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter because std::tolower is undefined for negative char values, as in UTF-8
        // bytes.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The length of the tag at the start of `text` when it is a recognised one, else 0.
size_t tagLength(std::string_view text) {
    static constexpr std::array<std::string_view, 5> kTags = {"color", "b", "i", "size",
                                                              "material"};
    const size_t close = text.find('>');
    if (close == std::string_view::npos) return 0;
    std::string_view inside = text.substr(1, close - 1);
    // In "<<b>" the first '<' is therefore kept as text, and the scan then strips "<b>" from the
    // next character.
    if (inside.find('<') != std::string_view::npos) return 0;
    const bool closing = !inside.empty() && inside.front() == '/';
    if (closing) inside.remove_prefix(1);
    const size_t equals = inside.find('=');
    const std::string_view name = inside.substr(0, equals);
    if (closing && equals != std::string_view::npos) return 0;
    // An opening tag with nothing after '=' stays visible, such as "<color=>".
    if (!closing && equals != std::string_view::npos && equals + 1 >= inside.size()) return 0;
    for (auto tag : kTags) {
        if (sameWord(name, tag)) return close + 1;
    }
    return 0;
}

}  // namespace

std::string stripRichText(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (size_t length = tagLength(text.substr(i))) {
                i += length;
                continue;
            }
        }
        plain += text[i++];
    }
    return plain;
}

}  // namespace bc
