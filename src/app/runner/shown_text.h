#pragma once
// Text from the command line or a script, made fit to quote in an error line: control bytes
// escaped (a newline cannot split or forge a line) and long text cut, so a megabyte of bad input
// does not come back as a megabyte of error.

#include <string>
#include <string_view>

namespace bc::app {

inline constexpr size_t kShownTextLimit = 80;

std::string shownText(std::string_view text);

}  // namespace bc::app
