/*
 * Turns levels.json into a LevelTable and keeps going after a fault, so one pass reports problems
 * in several places. readLevelTable walks the root object, hands each level record to readRecord
 * and each per-level number list to readPerLevelInts. Single values go through take, so a rejected
 * one leaves the field's default in place.
 */
#include <string>

#include "scenes/content/content_constants.h"
#include "scenes/content/reader_support.h"
#include "scenes/content/readers.h"

namespace bc::content {

namespace {

constexpr int kMostBoxes = 30;  // a taller stack leaves the screen
constexpr int kMostEnemies = 20;
constexpr int kLargestReward = 1000000;

// 1234567 -> "1,234,567", the grouping the game's amounts use.
std::string groupThousands(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        const size_t remaining = digits.size() - i;
        // A comma goes in where a multiple of three digits is left: "50000" gets it at i = 2, with
        // 3 remaining, giving "50,000". The test on i keeps "500" from starting with one.
        if (i > 0 && remaining % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

void readRecord(const Node& node, LevelRecord& out) {
    if (!node.object({"Title", "RewardSring", "Reward", "_enemyData"})) return;
    take(node.member("Title").text(), out.Title);
    const bool rewardOk = take(node.member("Reward").integer(0, kLargestReward), out.Reward);
    const Node caption = node.member("RewardSring");
    if (auto text = caption.text()) {
        out.RewardSring = *text;
        // The menu promises what the caption says; it must be what the win panel pays.
        const std::string plain = std::to_string(out.Reward);
        // Without a valid Reward the field still holds 0, and the caption would be compared with
        // that. For 5000, a caption holding either "5000" or "5,000" passes.
        if (rewardOk && text->find(plain) == std::string::npos &&
            text->find(groupThousands(plain)) == std::string::npos) {
            caption.fault("must show the reward " + plain);
        }
    }
    if (auto enemies = node.member("_enemyData").list()) {
        if (static_cast<int>(enemies->size()) > kMostEnemies) {
            node.faultAt("/_enemyData", "must have at most " + std::to_string(kMostEnemies) +
                                            " entries (has " + std::to_string(enemies->size()) +
                                            ")");
        }
        // Runs even when the list is too long, so faults inside the entries are reported as well.
        for (const Node& enemy : *enemies) {
            if (enemy.object({})) out._enemyData.push_back(EnemyData{});
        }
    }
}

// Filled only when every entry is valid, so the checks of the level files never compare
// against a stand-in value.
void readPerLevelInts(const Node& node, int min, int max, std::vector<int>& out) {
    auto entries = node.listOf(kLevelCount);
    if (!entries) return;
    std::vector<int> values;
    bool ok = true;
    for (const Node& entry : *entries) {
        int value = 0;
        // take comes before ok in the condition; the other way round, the first bad entry would
        // stop the checks of those after it.
        ok = take(entry.integer(min, max), value) && ok;
        values.push_back(value);
    }
    // On a fault the list stays empty, and loadContent recognises that by its size.
    if (ok) out = std::move(values);
}

}  // namespace

void readLevelTable(const Node& root, LevelTable& out) {
    if (!root.object({"Levels", "amountofBoxes", "barSpaces", "rider", "projectileSpeed"})) return;
    if (auto records = root.member("Levels").listOf(kLevelCount)) {
        // Sized up front so that record i stays at level index i even when readRecord gives up on
        // it early.
        out.Levels.resize(records->size());
        for (size_t i = 0; i < records->size(); ++i) readRecord((*records)[i], out.Levels[i]);
    }
    readPerLevelInts(root.member("amountofBoxes"), 0, kMostBoxes, out.amountofBoxes);
    readPerLevelInts(root.member("barSpaces"), -200, 400, out.barSpaces);

    const Node rider = root.member("rider");
    if (rider.object({"maxSpeed", "playerSpeedIncreaseTime", "playerSpeedDecreaseTime"})) {
        take(rider.member("maxSpeed").numberAbove(0, 50), out.rider.maxSpeed);
        take(rider.member("playerSpeedIncreaseTime").numberAbove(0, 1000),
             out.rider.playerSpeedIncreaseTime);
        take(rider.member("playerSpeedDecreaseTime").numberAbove(0, 1000),
             out.rider.playerSpeedDecreaseTime);
    }
    take(root.member("projectileSpeed").numberAbove(0, 100), out.projectileSpeed);
}

}  // namespace bc::content
