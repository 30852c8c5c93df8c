#pragma once
// weapons.json: the armory's five weapons, their upgrade prices and the overall level at which
// each can be equipped. Guns (0-2) share one price table, launchers (3-4) the other; entry n
// is the price of going from upgrade level n to n + 1.

#include <string>
#include <vector>

namespace bc::content {

struct Weapons {
    std::vector<std::string> GunName;  // five display names
    std::vector<int> GunUpgradedVal;   // at least nine prices
    std::vector<int> LauncherUpdateVal;
    std::vector<int> GunsUnlockLevel;  // five entries
};

}  // namespace bc::content
