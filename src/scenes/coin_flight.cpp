/*
 * Builds the coins in a grid under one flight object, each with a `SaveCoinStartingPos`, then adds
 * the `CashCollectionControll` that is given the target, and returns the flight switched off.
 */
#include "scenes/coin_flight.h"

#include "level/cash_collection_controll.h"
#include "level/save_coin_starting_pos.h"
#include "platform/ui/image.h"
#include "scenes/ui_builder.h"

namespace bc::scenes {

namespace {

constexpr Colour kCoinColour{1.0f, 0.80f, 0.20f, 1};

}  // namespace

GameObject& buildCoinFlight(UiBuilder& ui, Transform& parent, const std::string& name,
                            GameObject& target) {
    GameObject& flight = ui.box(parent, name, kCentre, {0, 0}, {300, 200});
    for (int i = 0; i < kCoinFlightCoins; ++i) {
        // Two rows of five, 50 apart: coin 0 sits at (-100, -30), coin 4 at (100, -30), and coin 5
        // starts the second row at (-100, 30).
        const float x = -100.0f + 50.0f * static_cast<float>(i % 5);
        const float y = i < 5 ? -30.0f : 30.0f;
        Image& coin = ui.image(flight.transform(), str("Coin", i + 1), "coin", kCoinColour, kCentre,
                               {x, y}, {30, 30});
        coin.gameObject().addComponent<SaveCoinStartingPos>();
        // Hidden and flat until the flight shows them and pops them up.
        coin.gameObject().transform().setLocalScale(Vec3::zero());
        coin.gameObject().setActive(false);
    }
    CashCollectionControll& control = flight.addComponent<CashCollectionControll>();
    control.TargetPosition = target;
    flight.setActive(false);
    return flight;
}

}  // namespace bc::scenes
