#pragma once
// What the main menu's coins reward tells the player after each watched video: how many more
// videos it takes, or that the coins were paid. The amount is marked red with rich text.

#include <string>

namespace bc {

// After a video that did not complete the reward: "You just need to watch 2 Ads to get
// <color="red">100</color> Coins".
std::string coinsRewardProgressMessage(int videosLeft, int amount);
// After the video that pays: "You just get <color="red">100</color> Coins".
std::string coinsRewardPaidMessage(int amount);

}  // namespace bc
