/*
 * Reads the item shop's entries and checks them against what the game expects of them. readItem
 * handles one entry by itself; readShop then applies the rules that need the whole list, namely
 * its length and the two starting items.
 */
#include <string>

#include "scenes/content/content_constants.h"
#include "scenes/content/reader_support.h"
#include "scenes/content/readers.h"

namespace bc::content {

namespace {

constexpr int kMostVideos = 20;

void readItem(const Node& node, ShopItemEntry& out) {
    if (!node.object({"unlock", "price"})) return;
    auto kind = node.member("unlock").choice({"free", "video", "random", "progression"});
    if (!kind) return;
    // The cast relies on the choices being listed in the order of UnlockKind: "video" is choice 1
    // and Video is 1. Change both together.
    out.unlock = static_cast<UnlockKind>(*kind);
    if (out.unlock == UnlockKind::Video) {
        take(node.member("price").integer(1, kMostVideos), out.price);
    } else if (node.has("price")) {
        node.faultAt("/price", "only a video unlock has a price");
    }
}

}  // namespace

void readShop(const Node& root, const Skins* skins, Shop& out) {
    if (!root.object({"items", "freeCashVideo"})) return;
    const Node itemsNode = root.member("items");
    if (auto items = itemsNode.list()) {
        // Sized before reading, so an entry that readItem gives up on still holds its place, as a
        // free item.
        out.items.resize(items->size());
        for (size_t i = 0; i < items->size(); ++i) readItem((*items)[i], out.items[i]);

        // Without skins there is no look count to compare with, so the check is skipped.
        if (skins && static_cast<int>(items->size()) != skins->lookCount()) {
            itemsNode.fault("must have one entry per look of skins.json (" +
                            std::to_string(skins->lookCount()) + "), has " +
                            std::to_string(items->size()));
        }
        // A fresh profile wears item 0 on item 18: both have to be usable from the start.
        for (int index : {kDefaultRiderSkin, kDefaultBike}) {
            // A list that is too short may not reach these items, so the index is tested before it
            // is used.
            if (index < static_cast<int>(items->size()) && (*items)[index].has("unlock") &&
                out.items[index].unlock != UnlockKind::Free) {
                (*items)[index].faultAt("/unlock",
                                        "must be free: a fresh profile starts with this item");
            }
        }
    }
    take(root.member("freeCashVideo").integer(1, 100000), out.freeCashVideo);
}

}  // namespace bc::content
