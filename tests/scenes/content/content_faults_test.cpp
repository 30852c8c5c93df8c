// Broken content is refused with one exact line per fault, every fault of a load at once, and
// no follow-on noise from values that already failed. Each case breaks a copy of the shipped
// content in one way (or a few) and lists every line the check must print.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "scenes/content/content.h"
#include "scenes/content/content_fixture.h"
#include "scenes/content/fault_list.h"

namespace bc::content {
namespace {

using nlohmann::json;
using testing::ContentCopy;

// One edit of a file in the copy: set (or add) the value at a JSON pointer, remove it, or
// replace or delete the whole file.
struct Edit {
    // Selects which of the other fields apply() reads: Set uses pointer and value, Remove only
    // pointer, Text only text, and Delete none of them. All four need the file name.
    enum Kind { Set, Remove, Text, Delete } kind;
    // Relative to the content folder, so without the "content/" that the expected lines begin
    // with.
    std::string file;
    std::string pointer;
    json value;
    std::string text;
};

// Only packs the arguments into an Edit; nothing touches the disk until apply() runs. The braces
// fill the fields by position, so they must follow the order of declaration. The value may be of
// the wrong type on purpose, such as the string "300" for a number.
Edit set(std::string file, std::string pointer, json value) {
    return {Edit::Set, std::move(file), std::move(pointer), std::move(value), {}};
}
// Works on an array element as well as on an object member. Removing an element moves the later
// ones down by one index, which counts for an edit that follows in the same case.
Edit remove(std::string file, std::string pointer) {
    return {Edit::Remove, std::move(file), std::move(pointer), {}, {}};
}
// The content is written as given and not parsed, which is how a case gets malformed or empty JSON
// into a file. It can also add a file that was not there, such as levels/11.json.
Edit text(std::string file, std::string content) {
    return {Edit::Text, std::move(file), {}, {}, std::move(content)};
}
Edit erase(std::string file) {
    return {Edit::Delete, std::move(file), {}, {}, {}};
}

// Text and Delete act on the file as a whole and return early; Set and Remove read it, change the
// parsed document and write it back. As each edit starts from the file on disk, a second edit of
// the same file builds on the first. A failed ASSERT leaves only this function: the test is marked
// as failed but runs on.
void apply(const ContentCopy& copy, const Edit& edit) {
    switch (edit.kind) {
        case Edit::Text:
            copy.writeText(edit.file, edit.text);
            return;
        case Edit::Delete:
            std::filesystem::remove(copy.file(edit.file));
            return;
        case Edit::Set:
        case Edit::Remove:
            break;
    }
    json document = copy.readJson(edit.file);
    // readJson does not throw on bad JSON but returns a discarded value, so this must be checked
    // before the document is indexed.
    ASSERT_FALSE(document.is_discarded()) << edit.file;
    const json::json_pointer pointer(edit.pointer);
    if (edit.kind == Edit::Set) {
        // Indexing with a pointer creates a member that does not exist yet, which is how the
        // MisspeltField case adds /checkpoints/0/noOfItemBoxes.
        document[pointer] = edit.value;
    } else {
        // A pointer that leads nowhere would turn the case into a test of unchanged content, so it
        // is reported with its own text.
        ASSERT_TRUE(document.contains(pointer)) << edit.pointer;
        // An element can only be erased through the container that holds it, hence the parent. It
        // must be a reference, or the erase would change a copy and leave the document as it was.
        json& parent = document[pointer.parent_pointer()];
        if (parent.is_array()) {
            // The last part of the pointer is text, but an array erases by number. For
            // /checkpoints/2, "2" becomes 2, and the old entry 3 then becomes entry 2.
            parent.erase(std::stoul(pointer.back()));
        } else {
            parent.erase(pointer.back());
        }
    }
    copy.writeJson(edit.file, document);
}

struct FaultCase {
    // Becomes part of the test's name, so it must be unique in the table and use only letters,
    // digits and underscores.
    const char* name;
    // Applied in order, so an index refers to the document as the earlier edits left it.
    // TwoPizzasForOneTickOfTheBar removes checkpoint 2 first and then changes checkpoint 1, whose
    // index is not affected.
    std::vector<Edit> edits;
    // The full list in the order the check prints it, which need not be the order of the edits.
    std::vector<std::string> expected;
};

// Stands in an expected line for the first level's route length, as the fault line prints it.
const std::string kRoute01 = "{route 01 length}";

// Works the number out from the shipped content, so the table holds no copy that could go stale
// when the route changes. The static is filled on the first call and reused after that. If the
// shipped content itself does not load, the result is "?", which leaves the expected line
// unmatched instead of reading an empty optional.
std::string route01Length() {
    static const std::string length = [] {
        const LoadResult shipped = loadContent(testing::shippedContent());
        return shipped.ok() ? formatNumber(shipped.content->levels[0].routeLength) : "?";
    }();
    return length;
}

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so the output
// shows the case name instead of the struct's raw bytes. For that it must stay in the namespace of
// FaultCase.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

class ContentFaultsTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ContentFaultsTest, RefusesWithExactlyTheseLines) {
    const FaultCase& c = GetParam();
    // Runs before the copy is made, because ContentCopy copies this folder in its constructor and
    // std::filesystem::copy throws when the source is missing.
    ASSERT_TRUE(std::filesystem::exists(testing::shippedContent()))
        << "no content at " << testing::shippedContent() << "; set BC_TEST_SOURCE_DIR";
    // Each case gets a copy of its own, so its edits reach neither the shipped files nor another
    // case.
    ContentCopy copy;
    for (const Edit& edit : c.edits) apply(copy, edit);
    const LoadResult result = loadContent(copy.dir());
    EXPECT_FALSE(result.content.has_value());
    std::vector<std::string> expected = c.expected;
    for (auto& line : expected) {
        const auto at = line.find(kRoute01);
        // Replaces one placeholder per line, the first found. route01Length() is called only here,
        // so a case without the placeholder does not load the shipped content as well.
        if (at != std::string::npos) line.replace(at, kRoute01.size(), route01Length());
    }
    // Compares the whole vectors: an extra line, a missing one, a different order or a single
    // changed character fails the case.
    EXPECT_EQ(result.faults, expected);
}

// A delivery of one pizza that shows one item box, which satisfies the rule that itemBoxes is at
// least noOfItemBox. On the bonus level it therefore draws only two lines: deliveries do not
// belong there, and 1 pizza exceeds 0 boxes.
json checkpoint(double at) {
    return {{"at", at}, {"side", 4}, {"noOfItemBox", 1}, {"itemBoxes", 1}};
}

// kRoute01 has to be defined above this table, as a row is built from it at start-up. Many numbers
// depend on the shipped files. Level 03 has 8 boxes and its one-pizza checkpoints run from 0 to 7:
// with 7 boxes, checkpoint 7 is one too many; with 9, the bar ends at 8 of 9. When checkpoint 0
// takes 3 pizzas, checkpoints 1 to 6 add one each, so the total reaches 9 at checkpoint 6. The
// last row edits level 03 before the store but expects the store's line first.
const FaultCase kCases[] = {
    {"MalformedJsonGivesTheParserPosition",
     {text("levels/03.json", "{\n  \"route\": [[0, 0],\n}\n")},
     {"content/levels/03.json: invalid JSON at line 3, column 1: syntax error while parsing "
      "value - unexpected '}'; expected '[', '{', or a literal"}},
    {"EmptyFile",
     {text("store.json", "")},
     {"content/store.json: invalid JSON at line 1, column 1: syntax error while parsing value "
      "- unexpected end of input; expected '[', '{', or a literal"}},
    {"MissingFile", {erase("weapons.json")}, {"content/weapons.json: is missing"}},
    {"DocumentOfTheWrongKind",
     {text("skins.json", "[]")},
     {"content/skins.json: must be an object"}},
    {"WrongType",
     {set("levels.json", "/Levels/2/Reward", "300")},
     {"content/levels.json: /Levels/2/Reward: must be an integer"}},
    {"MissingField",
     {remove("levels/05.json", "/winTrigger")},
     {"content/levels/05.json: /winTrigger: is missing"}},
    {"MisspeltField",
     {set("levels/02.json", "/checkpoints/0/noOfItemBoxes", 1)},
     {"content/levels/02.json: /checkpoints/0/noOfItemBoxes: is not a known field"}},
    {"PerLevelTableShort",
     {set("levels.json", "/amountofBoxes", json::array({3, 5, 8, 0, 8, 5, 13, 0, 12}))},
     {"content/levels.json: /amountofBoxes: must have 10 entries (has 9)"}},
    {"HugeNumberDoesNotWrapIntoRange",
     {set("levels.json", "/barSpaces/0", json(18446744073709551615ull))},
     {"content/levels.json: /barSpaces/0: must be at most 400"}},
    {"PizzasExceedTheBoxes",
     {set("levels.json", "/amountofBoxes/2", 7)},
     {"content/levels/03.json: /checkpoints/7: brings the pizzas to 8 but the level starts with 7 "
      "boxes (amountofBoxes[2] in levels.json)"}},
    {"BarCannotFill",
     {set("levels.json", "/amountofBoxes/2", 9)},
     {"content/levels/03.json: /checkpoints/7: is the last delivery and leaves the progress bar at "
      "8 of its 9 slots, one per box (amountofBoxes[2] in levels.json): each box needs a delivery "
      "checkpoint of one pizza"}},
    {"TwoPizzasForOneTickOfTheBar",
     {remove("levels/02.json", "/checkpoints/2"),
      set("levels/02.json", "/checkpoints/1/noOfItemBox", 2),
      set("levels/02.json", "/checkpoints/1/itemBoxes", 2)},
     {"content/levels/02.json: /checkpoints/3: is the last delivery and leaves the progress bar at "
      "4 of its 5 slots, one per box (amountofBoxes[1] in levels.json): each box needs a delivery "
      "checkpoint of one pizza"}},
    {"DeliveryLevelWithoutDeliveries",
     {remove("levels/01.json", "/checkpoints")},
     {"content/levels/01.json: /checkpoints: has no delivery, so the progress bar could not fill: "
      "it stays at 0 of its 3 slots, one per box (amountofBoxes[0] in levels.json): each box needs "
      "a delivery checkpoint of one pizza"}},
    {"CheckpointTakesNoPizza",
     {set("levels/03.json", "/checkpoints/2/noOfItemBox", 0)},
     {"content/levels/03.json: /checkpoints/2/noOfItemBox: must be at least 1"}},
    {"CheckpointShowsTooFewItemBoxes",
     {set("levels/03.json", "/checkpoints/0/noOfItemBox", 3)},
     {"content/levels/03.json: /checkpoints/0/itemBoxes: must be at least noOfItemBox (3)",
      "content/levels/03.json: /checkpoints/6: brings the pizzas to 9 but the level starts with 8 "
      "boxes (amountofBoxes[2] in levels.json)"}},
    {"ProgressionRequirementBelowOne",
     {set("progression.json", "/lvlRequireForProgression/1", 0)},
     {"content/progression.json: /lvlRequireForProgression/1: must be at least 1"}},
    {"PriceTableTooShort",
     {set("weapons.json", "/GunUpgradedVal", json::array({100, 150, 220, 300, 400}))},
     {"content/weapons.json: /GunUpgradedVal: must have at least 9 prices (has 5)"}},
    {"RewardSkinOutOfRange",
     {set("progression.json", "/santa", 18)},
     {"content/progression.json: /santa: must be a rider skin, 0 to 17"}},
    {"RewardItemNotWaitingForProgression",
     {set("progression.json", "/clown", 15)},
     {"content/progression.json: /clown: names shop item 15, which must unlock by progression "
      "(it unlocks by video)",
      "content/shop.json: /items/14/unlock: no step of progression.json gives this item, so it "
      "can never unlock"}},
    {"ShopMissesABike",
     {remove("shop.json", "/items/23")},
     {"content/shop.json: /items: must have one entry per look of skins.json (24), has 23"}},
    {"NoBikeAtAll",
     {set("skins.json", "/bikes", json::array())},
     {"content/skins.json: /bikes: must not be empty"}},
    {"DefaultBikeLocked",
     {set("shop.json", "/items/18", json::object({{"unlock", "random"}}))},
     {"content/shop.json: /items/18/unlock: must be free: a fresh profile starts with this item"}},
    {"RouteOfOnePoint",
     {set("levels/01.json", "/route", json::array({json::array({0, 0})}))},
     {"content/levels/01.json: /route: must have at least 2 points (has 1)"}},
    {"RoutePointsOnTopOfEachOther",
     {set("levels/01.json", "/route/1", json::array({0, 0.2}))},
     {"content/levels/01.json: /route/1: must be at least 0.5 from the previous point"}},
    {"PlacementBeyondTheRoute",
     {set("levels/01.json", "/checkpoints/2/at", 300)},
     {"content/levels/01.json: /checkpoints/2/at: 300 is beyond the route's length (" + kRoute01 +
      ")"}},
    {"DeliveryAfterTheFinish",
     {set("levels/01.json", "/checkpoints/2/at", 220)},
     {"content/levels/01.json: /checkpoints/2/at: must come before the finish (at 205)"}},
    {"EnemiesDoNotMatchTheLevelRecord",
     {remove("levels.json", "/Levels/4/_enemyData/1")},
     {"content/levels/05.json: /combat: hold 2 enemies but the level record has 1 "
      "(Levels[4]._enemyData in levels.json)"}},
    {"DeliveriesOnABonusLevel",
     {set("levels/04.json", "/checkpoints", json::array({checkpoint(40)}))},
     {"content/levels/04.json: /checkpoints: must be empty: a bonus level has no deliveries",
      "content/levels/04.json: /checkpoints/0: brings the pizzas to 1 but the level starts with 0 "
      "boxes (amountofBoxes[3] in levels.json)"}},
    {"CashOnADeliveryLevel",
     {set("levels/02.json", "/cashBombs", json::array({json{{"at", 50}, {"side", 0}}}))},
     {"content/levels/02.json: /cashBombs: must be empty: cash pickups belong on the bonus levels "
      "(files 04 and 08); on this level the finish unloads the box stack and collected cash is "
      "never paid"}},
    {"CashOutOfTheRidersReach",
     {set("levels/04.json", "/cashBombs/0/side", 3)},
     {"content/levels/04.json: /cashBombs/0/side: must be within 2 of the route: the rider "
      "cannot steer to it"}},
    {"ReceiverBeforeTheParcelsAreLoaded",
     {set("levels/03.json", "/parcelReceivers/0/at", 90)},
     {"content/levels/03.json: /parcelReceivers/0/at: must be at least 20 after the "
      "parcelPickUp (at 80): the parcels are still loading before that"}},
    {"ReceiverWithoutAShop",
     {remove("levels/03.json", "/parcelPickUp")},
     {"content/levels/03.json: /parcelReceivers: need a parcelPickUp: without one every "
      "receiver can only be sad"}},
    {"TrainAfterTheFinish",
     {set("levels/03.json", "/trains/0/crossing/at", 330)},
     {"content/levels/03.json: /trains/0/crossing/at: must come before the finish (at 325)"}},
    {"TrainStarterNextToACheckpoint",
     {set("levels/03.json", "/trains/0/starterAt", 163)},
     {"content/levels/03.json: /trains/0/starterAt: must be at least 6 from /checkpoints/4: a "
      "thrown pizza would start the train"}},
    {"TrainTrackTooShortToClearTheRoad",
     {set("levels/03.json", "/trains/0/crossing/length", 30)},
     {"content/levels/03.json: /trains/0/crossing/length: must be at least 32 so the train is "
      "clear of the route at both ends"}},
    {"TrafficWithBothPathForms",
     {set("levels/02.json", "/traffic/1/path",
          json::array({json::array({0, 0}), json::array({10, 0})}))},
     {"content/levels/02.json: /traffic/1: has both a path and a crossing; give one"}},
    {"WaypointMoverWithoutWaypoints",
     {set("levels/05.json", "/combat/0/enemies/1/Waypoint", json::array())},
     {"content/levels/05.json: /combat/0/enemies/1/Waypoint: a waypoint mover needs at least "
      "one waypoint"}},
    {"BombBlastReachesTheRoute",
     {set("levels/05.json", "/combat/0/bombs/0/position", json{{"x", 10}, {"y", 0}, {"z", 60}})},
     {"content/levels/05.json: /combat/0/bombs/0/position: is 10 from the route, inside its "
      "ExplosionRadius (20): the blast would reach the rider"}},
    {"UnknownBehaviour",
     {set("levels/09.json", "/combat/0/enemies/0/Behaviour", "Hover")},
     {"content/levels/09.json: /combat/0/enemies/0/Behaviour: must be one of SmartFollow, "
      "WaypointFollow, SpiralMove, SpiralMoveReverse, BossFollow"}},
    {"CaptionPromisesAnotherReward",
     {set("levels.json", "/Levels/9/RewardSring", "+100")},
     {"content/levels.json: /Levels/9/RewardSring: must show the reward 1000"}},
    {"AddressThatIsNotHttps",
     {set("settings.json", "/privacyPolicyAddress", "javascript:alert(1)")},
     {"content/settings.json: /privacyPolicyAddress: must be an https:// address without "
      "spaces"}},
    {"AdUnitOfTheWrongForm",
     {set("settings.json", "/mediationAds/RewardedAdUnitId", "abc")},
     {"content/settings.json: /mediationAds/RewardedAdUnitId: must be 16 hexadecimal "
      "characters"}},
    {"PackThatCannotBeBought",
     {set("store.json", "/Packs/1/PriceID", "Cash")},
     {"content/store.json: /Packs/1/PriceID: must be Ad: pressing a pack priced in Cash or "
      "Gold does nothing"}},
    {"PackIdAddressingNoStoreEntry",
     {set("store.json", "/Packs/13/ID", 14)},
     {"content/store.json: /Packs/13/ID: must be below the number of packs (14)"}},
    {"TwoPacksOnOneStoreEntry",
     {set("store.json", "/Packs/13/ID", 0)},
     {"content/store.json: /Packs/13/ID: 0 is the entry of /Packs/0 already"}},
    {"TwoPacksOfOneType",
     {set("store.json", "/Packs/1/Type", "Gold_1")},
     {"content/store.json: /Packs/1/Type: Gold_1 is sold by /Packs/0 already"}},
    {"PackRewardWithAFraction",
     {set("store.json", "/Packs/0/Value", 100.5)},
     {"content/store.json: /Packs/0/Value: must be an integer"}},
    {"UnlockLevelThatDisagreesWithTheLockIcon",
     {set("weapons.json", "/GunsUnlockLevel/1", 5)},
     {"content/weapons.json: /GunsUnlockLevel/1: must be 7: its lock icon shows below overall "
      "level 6"}},
    {"StrayLevelFile",
     {text("levels/11.json", "{}")},
     {"content/levels/11.json: is not one of the ten level files (01.json to 10.json)"}},
    {"EveryFaultOfEveryFileAtOnce",
     {erase("weapons.json"), set("levels/03.json", "/checkpoints/2/noOfItemBox", 0),
      set("store.json", "/freeCash", 0), set("levels/07.json", "/cutScene/newSpeed", 0)},
     {"content/weapons.json: is missing", "content/store.json: /freeCash: must be at least 1",
      "content/levels/03.json: /checkpoints/2/noOfItemBox: must be at least 1",
      "content/levels/07.json: /cutScene/newSpeed: must be greater than 0"}},
};

// The last argument names each test after its case, so one can be picked with a filter such as
// Mutations/ContentFaultsTest.RefusesWithExactlyTheseLines/EmptyFile. Without it the tests would
// be told apart by index only.
INSTANTIATE_TEST_SUITE_P(Mutations, ContentFaultsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bc::content
