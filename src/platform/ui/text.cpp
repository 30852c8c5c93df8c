/*
 * Derives the readable text anew on each call, caching nothing.
 */
#include "platform/ui/text.h"

#include "platform/ui/rich_text.h"

namespace bc {

std::string Text::plainText() const {
    return stripRichText(text);
}

}  // namespace bc
