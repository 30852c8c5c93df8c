#pragma once
// Which addresses the game may open in a new tab. The addresses come from settings and content,
// and a page that opens whatever it is handed can be made to run script in its own origin
// ("javascript:") or to open local files: only plain web addresses are let through.

#include <string>
#include <string_view>

namespace bc::web {

// True for an "http://" or "https://" address (scheme in any case) with a host and no
// whitespace or control characters.
bool isOpenableAddress(std::string_view address);

}  // namespace bc::web
