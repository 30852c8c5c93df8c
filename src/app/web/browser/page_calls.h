#pragma once
// The few things the game asks of the page itself: open an address in a new tab, write a line
// to the browser console, buzz the phone.

#include <string_view>

namespace bc::web {

enum class ConsoleLevel { Debug, Info, Warning, Error };

// Opens the address in a new tab that cannot reach back into the game's page. Only addresses
// that pass isOpenableAddress should get here; the page refuses others again all the same.
void openInNewTab(std::string_view address);

void writeConsole(ConsoleLevel level, std::string_view line);

// A pulse of the phone's vibration motor, where the browser has one (the Vibration API).
void vibrate(int milliseconds);

}  // namespace bc::web
