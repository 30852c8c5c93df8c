#pragma once
// A coin flight: ten coin pictures, hidden and flat, that `CashCollectionControll` pops up and
// sends one after the other to `target` each time the flight object is shown (the target's
// parent pulses on each arrival). The win panel's reward and the menu's currency exchange use
// one each.

#include <string>

namespace bc {
class GameObject;
class Transform;
}  // namespace bc

namespace bc::scenes {

class UiBuilder;

inline constexpr int kCoinFlightCoins = 10;

// The flight object, hidden, named `name`, centred on `parent`.
GameObject& buildCoinFlight(UiBuilder& ui, Transform& parent, const std::string& name,
                            GameObject& target);

}  // namespace bc::scenes
