// The parcel shop, the item shop and the store played headless on the shipped game. Rewarded
// videos go through the ad managers and their sandbox networks, whose player watches every ad to
// the end (`ads finish`).

#include <algorithm>
#include <climits>
#include <fstream>
#include <string>

#include "app_fixture.h"
#include "data/controller.h"
#include "data/player_skin_controller.h"
#include "data/reference_manager.h"
#include "menu/shop_controller.h"
#include "menu/shop_item.h"
#include "menu/store_item.h"
#include "platform/paths/spline_follower.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/screen_description.h"
#include "platform/ui/text.h"
#include "run/check_points.h"
#include "run/player_controller.h"
#include "scenes/content/content.h"
#include "scenes/content/route_hazards.h"

namespace bc::app::test {
namespace {

// Plays whole visits to the shops by script and checks what the player would find: labels, active
// objects and stored preferences. A test writes its starting values with setStored, which runs the
// `prefs set` command on the data directory, and only then starts the session whose state text,
// active and stored read. The two Canal Road tests share one path: rideToTheParcelShop leaves the
// rider at the offer with the finger down, the test answers it, and rideOnToTheFinish carries on
// to the win panel while counting sad receivers.
class ShopStoreScenarioTest : public ScenarioTest {
protected:
    void setStored(const std::string& key, int value) {
        // A failed ASSERT leaves only this helper, so the calling test carries on, already marked
        // as failed.
        ASSERT_EQ(
            command({"prefs", "set", key, "int", std::to_string(value), "--data", data.string()}),
            0)
            << cmdErr.str();
    }
    // A rewarded video the player watches to the end: the sandbox ad networks finish every ad
    // the moment it shows (`ads finish`, set at the start), and the reward follows.
    void watchVideo() { play("wait 0.6\n"); }
    // Starts the game with every full-screen ad watched to the end.
    void startWatchingAds() {
        start();
        play("ads finish\n");
    }
    // The first object carrying a component whose path ends in `path` ("WinPanel/CashText").
    GameObject* object(const std::string& path) {
        for (Component* c : session->engine().findObjectsOfType<Component>(true)) {
            // Names are put in front while climbing to the root, so the path reads from the top
            // down: CashText in WinPanel in Canvas gives "Canvas/WinPanel/CashText".
            std::string full = c->gameObject().name();
            for (Transform* t = c->transform().parent(); t; t = t->parent())
                full = t->gameObject().name() + "/" + full;
            if (pathNames(full, path)) return &c->gameObject();
        }
        return nullptr;
    }
    // A missing object or label gives a message naming the path, so a failed comparison says which
    // label was absent and nothing null is dereferenced.
    std::string text(const std::string& path) {
        GameObject* found = object(path);
        auto* label = found ? found->getComponent<Text>() : nullptr;
        return label ? label->text : "<no label at " + path + ">";
    }
    // A missing object counts as inactive, so EXPECT_FALSE holds both for a hidden object and for
    // one that does not exist.
    bool active(const std::string& path) {
        GameObject* found = object(path);
        return found && found->activeInHierarchy();
    }
    // The receivers of Canal Road, in route order, with the parcels shown at their feet.
    std::vector<CheckPoints*> receivers() {
        std::vector<CheckPoints*> found;
        for (CheckPoints* p : session->engine().findObjectsOfType<CheckPoints>(true)) {
            // rfind with position 0 is a prefix test. The parent check keeps out receivers of
            // other levels; parent names count from one, so level index 2 is "Level3".
            if (p->name().rfind("ParcelReceiver", 0) == 0 && p->transform().parent() &&
                p->transform().parent()->gameObject().name() == "Level3")
                found.push_back(p);
        }
        return found;
    }
    int stored(const std::string& key) {
        // A key that was never written reads as -1, which keeps it apart from a stored 0.
        return session->engine().service<PreferenceStore>()->getInt(key, -1);
    }

    // Canal Road (level index 2): past the bonus offer and up to the parcel shop.
    void rideToTheParcelShop() {
        setStored("BrindlecourtCurrentLevel", 2);
        startWatchingAds();
        play(
            "wait-until TapToStart 20\npress TapToStart\nwait-until Skip 5\npress Skip\n"
            "hold\nwait-until parcelScreen 40\n");
    }

    // From the parcel shop to the finish, stopping short of each crossing until it is clear
    // (the level's hazard timing), as a careful player rides it.
    void rideOnToTheFinish() {
        Engine& engine = session->engine();
        auto* rider = engine.findObjectOfType<PlayerController>(true);
        ASSERT_NE(rider, nullptr);
        // Reading the distance also samples the receivers' faces. A sad face hides itself again,
        // so a single look after the ride could miss it.
        const auto ridden = [&] {
            noteSadReceivers();
            return rider->splineFollowAScript->distance();
        };
        auto hazards = content::findHazards(content.content->levels[2], 10);
        // The rider only moves forward, so the crossings have to be handled in the order the route
        // meets them.
        std::sort(hazards.begin(), hazards.end(),
                  [](const auto& a, const auto& b) { return a.routeAt < b.routeAt; });
        // The finger is still down from the ride to the shop.
        for (const content::Hazard& h : hazards) {
            // Both values are used unchecked below: triggerAt is dereferenced and the first
            // blocked window is read.
            if (!h.triggerAt || h.blocked.empty()) continue;
            ASSERT_TRUE(
                session->driver().runUntil([&] { return ridden() >= *h.triggerAt; }, 30, 60));
            // The blocked window counts from the moment the trigger is reached, so the clock is
            // read here, before riding on. Reached at 12 s with a window until 4, the crossing is
            // taken as clear at 12 + 4 + 0.3 = 16.3 s.
            const double clear = engine.time().time() + h.blocked.front().until + 0.3;
            ASSERT_TRUE(
                session->driver().runUntil([&] { return ridden() >= h.routeAt - 15; }, 30, 60));
            play("release\n");
            // If the approach already outlasted the window, this condition holds from the start
            // and the rider moves on without a long stop.
            ASSERT_TRUE(
                session->driver().runUntil([&] { return engine.time().time() >= clear; }, 30, 60))
                << h.source << " clear at " << clear;
            play("hold\n");
        }
        ASSERT_TRUE(session->driver().runUntil(
            [&] {
                // Called only to sample the faces; the distance no longer matters on this last
                // stretch.
                ridden();
                return engine.find("WinPanel") != nullptr;
            },
            90, 60));
        play("release\n");
    }

    // Receivers seen showing their sad face (it hides itself again after a while).
    int sadReceivers = 0;
    // The same face is met on many polls while it shows, so each receiver is remembered and
    // counted once.
    std::vector<const CheckPoints*> seenSad;
    void noteSadReceivers() {
        for (CheckPoints* p : receivers()) {
            if (p->Bademoji && p->Bademoji->activeInHierarchy() &&
                std::find(seenSad.begin(), seenSad.end(), p) == seenSad.end()) {
                seenSad.push_back(p);
                ++sadReceivers;
            }
        }
    }
};

TEST_F(ShopStoreScenarioTest, TakingTheParcelsByVideoPaysFiveHundredMoreOnTheWinPanel) {
    rideToTheParcelShop();
    play("press ParcelOfferCard/Yes\n");
    // Checked before the video is watched: the press itself has to record which placement the
    // reward belongs to.
    EXPECT_EQ(session->engine().service<PreferenceStore>()->getString("RewardedAdPlacement", ""),
              "EarnButtonRewarded");
    watchVideo();
    EXPECT_FALSE(active("parcelScreen"));
    rideOnToTheFinish();
    EXPECT_EQ(text("WinPanel/ActualCashText"), "800") << "Canal Road pays 300, the parcels 500";
    const auto points = receivers();
    // With an empty list the loop below would pass without looking at a single box, so the count
    // is settled first.
    ASSERT_EQ(points.size(), 2u);
    for (CheckPoints* p : points) {
        for (const auto& box : p->itemBoxes) EXPECT_TRUE(box->activeSelf()) << p->name();
    }
}

TEST_F(ShopStoreScenarioTest, DecliningTheParcelsLeavesTheReceiversSadAndTheRewardPlain) {
    rideToTheParcelShop();
    play("press ParcelOfferCard/No\n");
    EXPECT_FALSE(active("parcelScreen"));
    rideOnToTheFinish();
    // This is the tally gathered during the ride, not the state at the win, when the faces may be
    // hidden again.
    EXPECT_EQ(sadReceivers, 2);
    for (CheckPoints* p : receivers()) {
        for (const auto& box : p->itemBoxes) EXPECT_FALSE(box->activeSelf()) << p->name();
    }
    EXPECT_EQ(text("WinPanel/ActualCashText"), "300");
}

TEST_F(ShopStoreScenarioTest, AShopItemUnlockedByVideosIsWornByTheRider) {
    const auto& items = content.content->shop.items;
    int locked = -1;
    // Bikes start at index 18 and are equipped under a different key, so the search stays among
    // the items that EquippedBasicItem can hold.
    for (size_t i = 0; i < 18 && locked < 0; ++i) {
        if (items[i].unlock == content::UnlockKind::Video) locked = static_cast<int>(i);
    }
    ASSERT_GE(locked, 0);
    startWatchingAds();
    play("wait-until TapToStart 20\npress OnShopButton\nwait-until ItemShop 5\n");
    // For a video item the price is a number of videos, each needing its own press. A price of 3
    // makes the label read 1/3, 2/3 and 3/3, and the last video also unlocks and equips the item
    // without a further press.
    for (int n = 1; n <= items[static_cast<size_t>(locked)].price; ++n) {
        play(str("press ShopItem", locked, "\n"));
        watchVideo();
        EXPECT_EQ(text(str("ShopItem", locked, "/PriceText")),
                  str(n, "/", items[static_cast<size_t>(locked)].price));
    }
    EXPECT_EQ(stored(str("ShopItemUnlocked", locked)), 1);
    EXPECT_EQ(stored("EquippedBasicItem"), locked);
    const auto& skin = ReferenceManager::instance->skinController;
    ASSERT_TRUE(skin);
    EXPECT_TRUE(skin->playerMeshes[static_cast<size_t>(locked)]->activeSelf());
    // The default look is item 0, so this check shows that the new mesh replaced the old one
    // instead of being drawn along with it.
    EXPECT_FALSE(skin->playerMeshes[0]->activeSelf());
}

TEST_F(ShopStoreScenarioTest, AVideoPackPaysAtItsPriceAndItsCountSurvivesARestart) {
    startWatchingAds();
    play("wait-until TapToStart 20\npress OnShopButton\nwait-until StoreUI 5\npress Gold_1\n");
    watchVideo();
    // A new save starts with 100 in cash, and the pack adds its 100.
    EXPECT_EQ(stored("Cash"), 200) << "Gold_1: one video for 100";
    play("press Gold_3\n");
    watchVideo();
    EXPECT_EQ(text("Gold_3/price"), "1/3");
    play("quit\n");

    // This is a second session on the same data directory, so the 1/3 below can only come from the
    // stored count. The ad setting is given again for it.
    startWatchingAds();
    play("wait-until TapToStart 20\npress OnShopButton\nwait-until StoreUI 5\n");
    EXPECT_EQ(text("Gold_3/price"), "1/3");
    // Gold_1 has paid out, so its count is back at 0 instead of staying at 1/1.
    EXPECT_EQ(text("Gold_1/price"), "0/1");
}

TEST_F(ShopStoreScenarioTest, AFullProgressionBarGrantsTheSantaOutfitWhichTheShopShowsOwned) {
    // Level 11 won with the bar counting from level 8: three of three.
    setStored("BrindlecourtLevelMultiplier", 10);
    setStored("PreviousProgressionUnlockedLevel", 8);
    // One index serves the stored unlock, the shop item and the rider's mesh.
    const int santa = content.content->progression.santa;
    startWatchingAds();
    // The current level is left at its default index 0, a route that can be finished with the
    // finger held down throughout. The stored multiplier alone makes this win count as level 11.
    play(
        "wait-until TapToStart 20\npress TapToStart\nhold\nwait-until WinPanel 60\nrelease\n"
        "wait-until Nothanks 5\npress WinPanel/Nothanks\nwait-until progressionNoThanksBtn 10\n");
    // Checked while the progression panel is still up: the unlock is stored before the panel is
    // dismissed, and the shop checks below show that "no thanks" does not take it back.
    EXPECT_EQ(stored(str("ShopItemUnlocked", santa)), 1);
    play(
        "press progressionNoThanksBtn\nwait-until TapToStart 20\npress OnShopButton\n"
        "wait-until ItemShop 5\n");
    // The progression starts at 1 by default and moves to 2 once the full bar has granted its
    // outfit.
    EXPECT_EQ(stored("BrindlecourtProgression"), 2);
    EXPECT_EQ(stored("EquippedBasicItem"), santa);
    EXPECT_FALSE(active(str("ShopItem", santa, "/LockImage")));
    EXPECT_TRUE(active(str("ShopItem", santa, "/SelectedImage")));
    EXPECT_TRUE(ReferenceManager::instance->skinController->playerMeshes[static_cast<size_t>(santa)]
                    ->activeSelf());
}

TEST_F(ShopStoreScenarioTest, TheStoresFreeCashScriptPlaysThroughTheSimCommand) {
    const auto script = sourceDir() / "tests" / "app" / "scripts" / "store_free_cash.script";
    ASSERT_EQ(command({"sim", "--data", data.string(), "--script", script.string()}), 0)
        << cmdErr.str();
    const std::string out = cmdOut.str();
    // The opening quote belongs to the search text, so a longer key that merely ends in the same
    // name does not match.
    EXPECT_NE(out.find(R"("IsFreeCashTaken_Shop":1)"), std::string::npos) << out;
    EXPECT_NE(out.find(R"("Cash":400)"), std::string::npos) << "100 and the free 300";

    // The next visit finds the button disabled.
    startWatchingAds();
    play("wait-until TapToStart 20\npress OnShopButton\nwait-until StoreUI 5\n");
    // The press is expected to fail, so the script goes through runAll, which returns the outcome.
    // Checking the parse error first keeps a malformed script from passing as a refused press.
    ParsedScript again = parseScript("press FreCash_Shop\n");
    ASSERT_FALSE(again.error);
    EXPECT_FALSE(session->runAll(again)) << "a disabled button cannot be pressed";
    EXPECT_EQ(stored("Cash"), 400);
}

TEST_F(ShopStoreScenarioTest, DamagedShopChoicesAreRepairedOnceWhenTheShopOpens) {
    const auto& items = content.content->shop.items;
    const int count = static_cast<int>(items.size());
    struct Key {
        std::string key;
        int min, max, after;
    };
    // `after`: what the key holds once the shop has shown both tabs. The equipped bike, 18, is
    // found equipped when its tab first opens and becomes the highlighted one.
    std::vector<Key> keys = {{"SelectedBasicItem", 0, count - 1, 0},
                             {"SelectedSecondaryItem", 0, count - 1, 18}};
    for (int i = 0; i < count; ++i) {
        const auto& item = items[static_cast<size_t>(i)];
        // Only video items have a counter of watched ads, and its upper limit, the price, is
        // itself a valid value.
        if (item.unlock == content::UnlockKind::Video)
            keys.push_back({str("ShopItem", i, "AdsWatched"), 0, item.price, 0});
    }
    // The item count is the first index past the end. It is wrong for both selections, yet a
    // counter whose price is that high would accept it, so the range is judged for each key
    // separately.
    for (int hostile : {-1, INT_MIN, INT_MAX, count}) {
        SCOPED_TRACE(hostile);
        // Each round starts from an empty save, so repairs made for the previous value cannot hide
        // a failure.
        std::filesystem::remove_all(data);
        for (const Key& k : keys) setStored(k.key, hostile);
        const auto scriptFile = data / "shop.script";
        const auto logFile = data / "shop.log";
        // The stream does not create directories, so this relies on the `prefs set` calls having
        // recreated the data directory. The temporary closes at the end of the statement, which
        // puts the script on disk before `sim` reads it. Both tabs are opened because each
        // selection key belongs to one of them.
        std::ofstream(scriptFile) << "wait-until TapToStart 20\npress OnShopButton\n"
                                     "wait-until ItemShop 5\npress BikeTab\npress RiderTab\n";
        ASSERT_EQ(command({"sim", "--data", data.string(), "--script", scriptFile.string(), "--log",
                           logFile.string()}),
                  0)
            << cmdErr.str();
        std::ifstream in(logFile);
        const std::string log(std::istreambuf_iterator<char>(in), {});
        for (const Key& k : keys) {
            SCOPED_TRACE(k.key);
            const bool inRange = hostile >= k.min && hostile <= k.max;
            ASSERT_EQ(command({"prefs", "get", k.key, "--data", data.string()}), 0);
            // For example, -1 in SelectedSecondaryItem is out of range and has to come back as 18,
            // while a value in range must be left untouched.
            EXPECT_EQ(cmdOut.str(), std::to_string(inRange ? hostile : k.after) + "\n");
            size_t lines = 0;
            for (size_t at = log.find("stored '" + k.key + "'"); at != std::string::npos;
                 at = log.find("stored '" + k.key + "'", at + 1)) {
                ++lines;
            }
            // A repair that was not stored back could be reported again at the next read, so
            // exactly one line is expected, and none for a value in range.
            EXPECT_EQ(lines, inRange ? 0u : 1u);
        }
    }
}

}  // namespace
}  // namespace bc::app::test
