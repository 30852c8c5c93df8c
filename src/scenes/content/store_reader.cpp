/*
 * Reads the store's packs, cash amounts and exchanges, and checks the packs against each other.
 * While going through the packs, readStore notes which one first claimed each ID and each type, so
 * a later pack that repeats one gets a fault naming the earlier entry. Faulty entries are still
 * added, which keeps positions in Store equal to those in the file.
 */
#include <string>

#include "scenes/content/reader_support.h"
#include "scenes/content/readers.h"

namespace bc::content {

namespace {

// Has to match the PackType values: it sizes both the name table and the list of type owners,
// which are indexed by them.
constexpr int kPackTypeCount = 14;

std::optional<PriceType> readPriceType(const Node& node) {
    auto choice = node.choice({"Cash", "Gold", "Ad"});
    if (!choice) return std::nullopt;
    // A table rather than a cast, because PriceType skips 2: "Ad" is choice 2 but PriceType::Ad is
    // 3.
    static constexpr PriceType kTypes[] = {PriceType::Cash, PriceType::Gold, PriceType::Ad};
    return kTypes[*choice];
}

std::optional<PackType> readPackType(const Node& node) {
    auto choice =
        node.choice({"Gold_1", "Gold_2", "Gold_3", "Gold_4", "Gold_5", "Gold_6", "Cash_1", "Cash_2",
                     "Cash_3", "Cash_4", "Cash_5", "Cash_6", "DirtBike", "PizzaGirl"});
    if (!choice) return std::nullopt;
    // PackType runs from 0 without gaps in the order of the choices above, so the index is the
    // value: "DirtBike" is 12 in both.
    return static_cast<PackType>(*choice);
}

// The reverse of readPackType, for messages; the names must stay in the order of the enumeration.
const char* packTypeName(PackType type) {
    static constexpr const char* kNames[kPackTypeCount] = {
        "Gold_1", "Gold_2", "Gold_3", "Gold_4", "Gold_5", "Gold_6",   "Cash_1",
        "Cash_2", "Cash_3", "Cash_4", "Cash_5", "Cash_6", "DirtBike", "PizzaGirl"};
    return kNames[static_cast<int>(type)];
}

}  // namespace

void readStore(const Node& root, Store& out) {
    if (!root.object({"Packs", "freeCashShop", "freeCash", "coinsReward", "exchanges"})) return;
    if (auto packs = root.member("Packs").listOfAtLeast(1, "packs")) {
        const int count = static_cast<int>(packs->size());
        // Both lists hold the index of the claiming pack, or -1 while unclaimed. If packs 0 and 2
        // both have ID 1, pack 0 keeps it and the fault on pack 2 names /Packs/0.
        std::vector<int> idOwner(packs->size(), -1);
        std::vector<int> typeOwner(kPackTypeCount, -1);
        for (int i = 0; i < count; ++i) {
            const Node& node = (*packs)[i];
            Pack pack;
            if (!node.object({"Name", "ID", "Value", "Price", "PriceID", "Type"})) {
                // A default pack fills the place, without claiming an ID or a type.
                out.Packs.push_back(pack);
                continue;
            }
            take(node.member("Name").text(), pack.Name);
            // Whole numbers: the payout drops any fraction and the label would show it.
            int value = 0, price = 0;
            // The largest value, 10000000, is below 2^24, so a float holds each whole number in
            // the range exactly.
            if (take(node.member("Value").integer(0, 10000000), value)) pack.Value = value;
            if (take(node.member("Price").integer(1, 100), price)) pack.Price = price;
            const Node priceType = node.member("PriceID");
            if (take(readPriceType(priceType), pack.PriceID) && pack.PriceID != PriceType::Ad) {
                priceType.fault("must be Ad: pressing a pack priced in Cash or Gold does nothing");
            }
            const Node id = node.member("ID");
            if (take(id.integer(0, 1000000), pack.ID)) {
                // Must come before idOwner is indexed, as the list has one slot per pack. Unique
                // IDs below the count also leave no gaps: three valid packs use 0, 1 and 2 in some
                // order.
                if (pack.ID >= count) {
                    id.fault("must be below the number of packs (" + std::to_string(count) + ")");
                } else if (idOwner[pack.ID] >= 0) {
                    id.fault(std::to_string(pack.ID) + " is the entry of /Packs/" +
                             std::to_string(idOwner[pack.ID]) + " already");
                } else {
                    idOwner[pack.ID] = i;
                }
            }
            const Node type = node.member("Type");
            if (take(readPackType(type), pack.Type)) {
                // A press finds the last pack of its type: an earlier one could never be bought.
                int& owner = typeOwner[static_cast<int>(pack.Type)];
                if (owner >= 0) {
                    type.fault(std::string(packTypeName(pack.Type)) + " is sold by /Packs/" +
                               std::to_string(owner) + " already");
                } else {
                    owner = i;
                }
            }
            out.Packs.push_back(pack);
        }
    }
    take(root.member("freeCashShop").integer(1, 1000000), out.freeCashShop);
    take(root.member("freeCash").integer(1, 1000000), out.freeCash);
    take(root.member("coinsReward").integer(1, 1000000), out.coinsReward);
    // No minimum is asked for here, unlike for the packs.
    if (auto exchanges = root.member("exchanges").list()) {
        for (const Node& node : *exchanges) {
            CashExchange exchange;
            if (node.object({"amount", "TotalCashGain"})) {
                take(node.member("amount").integer(1, 1000000), exchange.amount);
                take(node.member("TotalCashGain").integer(1, 1000000), exchange.TotalCashGain);
            }
            // An exchange with faults is added too, so the ones after it do not move up.
            out.exchanges.push_back(exchange);
        }
    }
}

}  // namespace bc::content
