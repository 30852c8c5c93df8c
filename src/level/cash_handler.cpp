/*
 * Tests each precondition before anything changes: a price that is not negative, a profile, enough
 * cash and a main menu. The balance is read from the profile, but both sides of the exchange are
 * booked through the main menu.
 */
#include "level/cash_handler.h"

#include "data/controller.h"
#include "level/cash_later_hooks.h"
#include "level/later_hooks.h"
#include "platform/engine/log.h"

namespace bc {
namespace {

constexpr const char* kWho = "CashHandler";

}  // namespace

void CashHandler::CheckCash(int amount) {
    if (amount < 0) {
        // A negative price would pay the player for the exchange.
        log().warn(
            str(kWho, ": refusing an exchange of ", amount, "; the price must not be negative"));
        return;
    }
    if (!Controller::Instance) {
        log().warn(str(kWho, ": no profile to read the balance from; no exchange"));
        return;
    }
    if (Controller::Instance->Cash() < amount) {
        if (!openMainMenuGoldPopup(engine())) {
            log().info(str(kWho, ": not enough cash and no main menu to say so"));
        }
        return;
    }
    // The gain goes first because this call also reports whether the menu exists; on false the
    // price has not been taken yet.
    if (!addMainMenuCash(engine(), TotalCashGain)) {
        log().warn(str(kWho, ": no main menu to change the balance through; no exchange"));
        return;
    }
    addMainMenuGold(engine(), -amount);
    if (CollectedCoins) CollectedCoins->setActive(true);
}

}  // namespace bc
