/*
 * Builds both reward sentences around one helper, so the amount carries the same red markup and
 * the same closing word in each.
 */
#include "menu/coins_reward_message.h"

namespace bc {
namespace {

std::string redAmount(int amount) {
    return "<color=\"red\">" + std::to_string(amount) + "</color> Coins";
}

}  // namespace

std::string coinsRewardProgressMessage(int videosLeft, int amount) {
    return "You just need to watch " + std::to_string(videosLeft) + " Ads to get " +
           redAmount(amount);
}

std::string coinsRewardPaidMessage(int amount) {
    return "You just get " + redAmount(amount);
}

}  // namespace bc
