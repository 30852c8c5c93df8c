#pragma once
// shop.json: the item shop's entries, one per rider look and in the same order (entry i is
// item i: rider skins 0 to 17, bikes from 18), and how each is unlocked.

#include <vector>

namespace bc::content {

enum class UnlockKind {
    Free,         // unlocked from the start
    Video,        // unlocked after `price` rewarded videos
    Random,       // can be won by the random unlock (250 cash)
    Progression,  // given by the outfit progression reward
};

struct ShopItemEntry {
    UnlockKind unlock = UnlockKind::Free;
    int price = 0;  // videos, for UnlockKind::Video
};

struct Shop {
    std::vector<ShopItemEntry> items;
    int freeCashVideo = 0;  // cash paid by the shop's free-cash video
};

}  // namespace bc::content
