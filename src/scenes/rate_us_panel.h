#pragma once
// The five-star rate-us panel that the cash unloading opens at the end of the second level:
// five star controls "EnableStars0".."EnableStars4", each holding its lit star "stars0".."stars4"
// (the listener's `stars`), and a close button "OnCrossClick". It starts hidden; the registry
// holds it as `rateUsPanel`.

namespace bc {
class GameObject;
}

namespace bc::scenes {

class UiBuilder;

GameObject& buildRateUsPanel(UiBuilder& ui);

}  // namespace bc::scenes
