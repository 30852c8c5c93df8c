/*
 * Splits a row 360 wide into equal slots and gives each exchange a button with its own
 * `CashHandler`. The handlers share one coin flight, built once before the loop.
 */
#include "scenes/cash_exchanges.h"

#include <string>

#include "level/cash_handler.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/coin_flight.h"
#include "scenes/ui_builder.h"

namespace bc::scenes {

void buildCashExchanges(UiBuilder& ui, Transform& screen, Transform& canvas, GameObject& coinTarget,
                        const std::vector<content::CashExchange>& exchanges) {
    GameObject& coins = buildCoinFlight(ui, canvas, "ExchangeCoins", coinTarget);
    GameObject& row = ui.box(screen, "CashExchanges", kBottom, {0, -150}, {360, 70});
    // An empty list counts as one here to avoid dividing by zero; the loop then adds no slots.
    const float width = 360.0f / static_cast<float>(exchanges.empty() ? 1 : exchanges.size());
    for (size_t i = 0; i < exchanges.size(); ++i) {
        const content::CashExchange& exchange = exchanges[i];
        // Slot centre measured from the middle of the row: three exchanges give a width of 120 and
        // centres at -120, 0 and 120.
        const float x = -180.0f + width * (static_cast<float>(i) + 0.5f);
        GameObject& slot =
            ui.box(row.transform(), str("CashExchange", i + 1), kCentre, {x, 0}, {width, 70});
        Button& button = ui.button(slot.transform(), "CheckCash",
                                   str(exchange.amount, " > ", exchange.TotalCashGain), kCentre,
                                   {0, 0}, {width - 16, 56});
        CashHandler& handler = button.gameObject().addComponent<CashHandler>();
        handler.TotalCashGain = exchange.TotalCashGain;
        handler.CollectedCoins = coins;
        const Ref<CashHandler> target(handler);
        // Copied by value because `exchange` refers into the caller's vector, which need not live
        // until a click.
        const int amount = exchange.amount;
        button.onClick.addListener(handler, [target, amount] {
            if (target) target->CheckCash(amount);
        });
    }
}

}  // namespace bc::scenes
