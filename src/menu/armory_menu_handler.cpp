/*
 * Drives the armory screen from stored weapon levels, cash and level progress. Opening the screen
 * or switching tabs resets the selection and rebuilds pictures, stats and buttons. A press on a
 * weapon goes through SelectedGun to GunsLogicBtn, which chooses between upgrade controls, the
 * equip button and an unlock video. Several steps read the shared gunIndex instead of taking a
 * parameter, so it must be set before GunUpGraded or GunsLogicBtn runs. Both upgrade paths write
 * the new level to the preference store first and then redraw from what is stored.
 */
#include "menu/armory_menu_handler.h"

#include <cmath>
#include <cstdlib>

#include "audio/sound_controller.h"
#include "data/armory_keys.h"
#include "data/controller.h"
#include "data/saturating.h"
#include "menu/main_menu_manager.h"
#include "menu/weapon_stats.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/analytics_manager.h"

namespace bc {
namespace {

constexpr float kRewardDelay = 0.5f;  // real time after a watched video
constexpr int kLevelsShown = kWeaponMaxLevel + 1;

// An entry of a scene array, or an empty one when the scene gave too few.
template <class T>
T entry(const std::vector<T>& list, int index) {
    // The sign is tested before the cast, because a negative index would turn into a huge size_t.
    // The empty result is harmless to setActive and setText, which skip empty references.
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return T{};
    return list[static_cast<size_t>(index)];
}

void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

void setText(const Ref<Text>& label, std::string_view text) {
    if (label) label->text = std::string(text);
}

void setChildrenActive(const Ref<GameObject>& bar, bool active) {
    if (!bar) return;
    for (Transform* child : bar->transform().children()) child->gameObject().setActive(active);
}

// The number a stat label shows, for its bar; false for a label that is not one.
bool statNumber(const std::string& text, float& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // The whole text must be consumed, so "12" passes and "12a" does not. strtof also accepts
    // "inf" and "nan", which isfinite keeps away from the bar.
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

}  // namespace

// ---- lifetime

void ArmoryMenuHandler::Awake() {
    EquipGunIndex = 0;
}

// Rebuilds the screen on weapon 0 and the gun tab each time it is shown. EquipGunIndex is left
// alone here, so hiding and showing the screen keeps the weapon equipped during this visit.
void ArmoryMenuHandler::OnEnable() {
    if (!Instance) Instance = *this;
    CurrentLvl = 0;
    if (Controller* p = profile())
        CurrentLvl = SaturatingAdd(p->CurrentLevel(), p->LevelMultiplier());

    if (GunBtn) GunBtn->sprite = GunBtnOnSprite;
    if (GearBtn) GearBtn->sprite = GearBtnOffSprite;
    setActive(GunBar, true);
    setActive(GearBar, false);
    setChildrenActive(GunBar, true);
    GunSelect = 0;

    gunIndex = 0;
    showWeapon(0, std::string(kFirstWeaponCaption));

    GunUpGraded();
    // Runs after GunUpGraded because at overall level 0 it hides the buy and video buttons which
    // that call may just have shown.
    GunsLogic();

    LevelFillDataStart();
    // LevelFillDataStart uses gunIndex as its loop counter and leaves it at kWeaponCount, which is
    // no valid weapon, so the selection has to be put back.
    gunIndex = 0;

    if (storedLevel(0) == kWeaponMaxLevel) hideUpgradeControls(true);
}

Controller* ArmoryMenuHandler::profile() const {
    if (!Controller::Instance) log().error("ArmoryMenuHandler: no profile");
    return Controller::Instance.get();
}

int ArmoryMenuHandler::storedLevel(int index) const {
    const Controller* p = Controller::Instance.get();
    return p ? StoredGunLevel(*p, index) : 0;
}

void ArmoryMenuHandler::storeLevel(int index, int level) {
    if (auto* prefs = engine().service<PreferenceStore>()) {
        prefs->setInt(GunLevelKey(index), level);
    } else {
        log().error(
            str("ArmoryMenuHandler: no preference store, '", GunLevelKey(index), "' not written"));
    }
}

// The level is the position in the table: entry 0 is the price of going from level 0 to 1. One
// flag serves both tables, so after a warning about guns a gap in the launcher table is not
// logged.
int ArmoryMenuHandler::upgradePrice(int index, int level) {
    const std::vector<int>& prices = IsLauncher(index) ? LauncherUpdateVal : GunUpgradedVal;
    if (level >= 0 && static_cast<size_t>(level) < prices.size()) {
        return prices[static_cast<size_t>(level)];
    }
    if (!warnedPriceTable_) {
        warnedPriceTable_ = true;
        log().warn(str("ArmoryMenuHandler: the ", IsLauncher(index) ? "launcher" : "gun",
                       " price table has no price for level ", level, " (", prices.size(),
                       " entries); no upgrade offered"));
    }
    return -1;
}

// ---- showing a weapon

void ArmoryMenuHandler::showWeapon(int index, const std::string& caption) {
    // Everything is switched off first, so at most one picture and one frame stay lit, whichever
    // weapon was shown before.
    for (const Ref<GameObject>& image : GunImages) setActive(image, false);
    for (const Ref<GameObject>& frame : SelectedImg) setActive(frame, false);
    setActive(entry(GunImages, index), true);
    setActive(entry(SelectedImg, index), true);
    setText(Guntext, caption);
    Gunstate(index);
}

// Fills the labels from the stat table, then sizes each bar from the text its label now shows. An
// index outside the weapons leaves the labels unchanged, and the bars are redrawn from that older
// text.
void ArmoryMenuHandler::Gunstate(int index) {
    if (IsWeaponIndex(index)) {
        for (int s = 0; s < kWeaponStatCount; ++s) {
            setText(entry(GunState, s),
                    kWeaponStats[static_cast<size_t>(index)][static_cast<size_t>(s)]);
        }
    }
    for (int s = 0; s < kWeaponStatCount; ++s) {
        if (!kWeaponStatHasBar[static_cast<size_t>(s)]) continue;
        const Ref<Text> label = entry(GunState, s);
        const Ref<Image> bar = entry(GunStateBar, s);
        if (!label || !bar) continue;
        float value = 0;
        if (!statNumber(label->text, value)) {
            log().warn(str("ArmoryMenuHandler: stat ", s + 1, " reads '", label->text,
                           "', not a number; its bar is left as it was"));
            continue;
        }
        bar->setFillAmount(value / kWeaponStatBarFull);
    }
}

void ArmoryMenuHandler::hideUpgradeControls(bool withEquip) {
    setActive(BuyBtn, false);
    setActive(WatchVideobtn, false);
    if (withEquip) setActive(EquipBtn, false);
    setActive(UpgradeTxtObj, false);
}

// Refreshes price and buttons for the weapon in gunIndex. It can hide UpgradeTxtObj but never
// shows it, so callers switch that object on before calling. At the last level the equip button
// goes too; with no price in the table it is left as it was.
void ArmoryMenuHandler::GunUpGraded() {
    const int level = storedLevel(gunIndex);
    if (level == kWeaponMaxLevel) {
        hideUpgradeControls(true);
        return;
    }
    counter = level;
    const int price = upgradePrice(gunIndex, level);
    if (price < 0) {
        hideUpgradeControls(false);
        return;
    }
    setText(GunUpgradePrice, std::to_string(price));
    const Controller* p = Controller::Instance.get();
    // A balance equal to the price is enough: 100 coins buy an upgrade costing 100. Without a
    // profile the upgrade counts as unaffordable and the video button is offered.
    const bool affordable = p && p->Cash() >= price;
    setActive(BuyBtn, affordable);
    setActive(WatchVideobtn, !affordable);
    if (GunUpgradePrice)
        GunUpgradePrice->colour = affordable ? kAffordablePrice : kUnaffordablePrice;
}

void ArmoryMenuHandler::GunsLogic() {
    if (CurrentLvl == 0) {
        setActive(EquipBtn, false);
        setActive(entry(LockImg, 0), false);
        setActive(UpgradeTxtObj, false);
        setActive(WatchVideobtn, false);
        setActive(BuyBtn, false);
    } else {
        setActive(UpgradeTxtObj, true);
        GunUpGraded();
    }
    // With CurrentLvl 5, weapons 1 and 2 show their locks (5 is below 6 and 10) and weapon 3 does
    // not (5 is not below 2). Weapon 1 loses its lock at 6.
    for (int w = 1; w <= 3; ++w) setActive(entry(LockImg, w), CurrentLvl < kLockBelow[w]);
    // This lock follows the stored unlock flag, not the level; without a profile the weapon counts
    // as locked.
    setActive(entry(LockImg, kVideoUnlockedWeapon),
              !CheckRewardedGunUnlocked(kVideoUnlockedWeapon));
}

void ArmoryMenuHandler::levelDisplay(int index) {
    // Stored levels start at 0 but the player sees them from 1: stored 0 reads "Level 1" and fills
    // one part in kLevelsShown, while kWeaponMaxLevel fills the bar completely.
    GetGunUpgradeVal = static_cast<float>(storedLevel(index) + 1);
    setText(entry(GunUpgradedTextNo, index),
            std::string(kLevelCaption) + std::to_string(static_cast<int>(GetGunUpgradeVal)));
    if (const Ref<Image> bar = entry(FillBar, index)) {
        bar->setFillAmount(GetGunUpgradeVal / static_cast<float>(kLevelsShown));
    }
}

void ArmoryMenuHandler::LevelFillDataStart() {
    for (gunIndex = 0; gunIndex < kWeaponCount; ++gunIndex) levelDisplay(gunIndex);
}

void ArmoryMenuHandler::LevelFillDataUpdate() {
    levelDisplay(gunIndex);
}

bool ArmoryMenuHandler::CheckIsGunOnRewarded(int ind) {
    return ind == kVideoUnlockedWeapon;
}

bool ArmoryMenuHandler::CheckRewardedGunUnlocked(int ind) const {
    const Controller* p = Controller::Instance.get();
    return p && RewardedGunUnlocked(*p, ind);
}

// ---- selection

void ArmoryMenuHandler::SelectedGun(int Index) {
    click();
    if (!IsWeaponIndex(Index)) {
        log().error(str("ArmoryMenuHandler: there is no weapon ", Index, "; selection unchanged"));
        return;
    }
    showWeapon(Index, entry(GunName, Index));
    // Must precede GunsLogicBtn, whose call to GunUpGraded takes the weapon from gunIndex and not
    // from the argument.
    gunIndex = Index;
    GunsLogicBtn(Index);
}

void ArmoryMenuHandler::GunsLogicBtn(int i) {
    if (!IsWeaponIndex(i)) {
        log().error(str("ArmoryMenuHandler: there is no weapon ", i, "; buttons unchanged"));
        return;
    }
    // The equipped weapon is the one that gets upgrade controls, and only once CurrentLvl is above
    // 0. Any other weapon can at most be equipped or unlocked from here.
    if (i == EquipGunIndex) {
        if (CurrentLvl > 0) {
            setActive(UpgradeTxtObj, true);
            GunUpGraded();
        } else {
            setActive(EquipBtn, false);
            setActive(entry(LockImg, 0), false);
            setActive(UpgradeTxtObj, false);
            setActive(WatchVideobtn, false);
            setActive(BuyBtn, false);
        }
        return;
    }
    // Selecting the locked video weapon requests its video at once. The reward stores the flag
    // before calling SelectedGun again, since that call returns to this same check and a weapon
    // still locked would ask for another video.
    if (CheckIsGunOnRewarded(i) && !CheckRewardedGunUnlocked(i)) {
        // The buttons stay as they are until the video is watched.
        afterWatchedVideo(std::string(kUnlockPlacement), [i](ArmoryMenuHandler& armory) {
            if (auto* prefs = armory.engine().service<PreferenceStore>()) {
                prefs->setInt(RewardedGunUnlockedKey(i), 1);
            }
            armory.SelectedGun(i);
        });
        return;
    }
    const bool hasUnlockLevel = static_cast<size_t>(i) < GunsUnlockLevel.size();
    if (!hasUnlockLevel) {
        log().warn(str("ArmoryMenuHandler: no unlock level for weapon ", i, "; it stays locked"));
    }
    // Unlock levels are compared with CurrentLvl plus one, so an entry of 4 is met from CurrentLvl
    // 3. The saturating sum keeps a very large level from overflowing and locking the weapon
    // again.
    const bool equippable =
        hasUnlockLevel && SaturatingAdd(CurrentLvl, 1) >= GunsUnlockLevel[static_cast<size_t>(i)];
    if (equippable) {
        setActive(UpgradeTxtObj, false);
        setActive(entry(LockImg, i), false);
    }
    setActive(EquipBtn, equippable);
    setActive(BuyBtn, false);
    setActive(WatchVideobtn, false);
    setActive(UpgradeTxtObj, false);
}

// ---- tabs

void ArmoryMenuHandler::SelectBar(int index) {
    click();
    // The index has to match the tab now shown, and the press opens the other one: 0 while guns
    // are shown opens the launchers, 1 while launchers are shown opens the guns. Other values just
    // click.
    if (index != GunSelect) return;
    openTab(index == 0);
}

void ArmoryMenuHandler::openTab(bool launchers) {
    const int shown = launchers ? kFirstLauncher : 0;
    if (launchers) {
        if (GunBtn) GunBtn->sprite = GunBtnOffSprite;
        if (GearBtn) GearBtn->sprite = GearBtnOnSprite;
        GunSelect = 1;
    } else {
        gunIndex = 0;
        if (GunBtn) GunBtn->sprite = GunBtnOnSprite;
        if (GearBtn) GearBtn->sprite = GearBtnOffSprite;
        GunSelect = 0;
    }
    setActive(GunBar, !launchers);
    setActive(GearBar, launchers);
    showWeapon(shown, entry(GunName, shown));
    setChildrenActive(launchers ? GunBar : GearBar, false);
    setChildrenActive(launchers ? GearBar : GunBar, true);
    // Set before GunsLogicBtn for the same reason as in SelectedGun: the price and level are
    // looked up through gunIndex.
    gunIndex = shown;
    GunsLogicBtn(shown);
}

// ---- equip and upgrades

void ArmoryMenuHandler::EquipBtnCall() {
    if (!IsWeaponIndex(gunIndex)) {
        log().error(str("ArmoryMenuHandler: there is no weapon ", gunIndex, " to equip"));
        return;
    }
    // Set even when there is no store, so this visit treats the weapon as equipped and GunUpGraded
    // offers its upgrades.
    EquipGunIndex = gunIndex;
    if (auto* prefs = engine().service<PreferenceStore>()) {
        prefs->setInt(kEquipGunKey, gunIndex);
        // Guns and launchers each keep their own last choice, so equipping a launcher leaves the
        // stored gun selection intact.
        prefs->setInt(IsLauncher(gunIndex) ? kLauncherSelectKey : kGunSelectKey, gunIndex);
    } else {
        log().error("ArmoryMenuHandler: no preference store, the equipped weapon is not stored");
    }
    otherEvent("EquipGun_" + std::to_string(gunIndex));
    setActive(UpgradeTxtObj, true);
    GunUpGraded();
}

void ArmoryMenuHandler::BuyBtnCall() {
    const int index = gunIndex;
    // The level is read from the store again, as counter may be out of date. Each check that can
    // refuse the purchase comes before AddCash, so a refused press costs nothing.
    counter = storedLevel(index);
    if (counter >= kWeaponMaxLevel) {
        log().warn(
            str("ArmoryMenuHandler: weapon ", index, " is at its last level; nothing bought"));
        GunUpGraded();
        return;
    }
    const int price = upgradePrice(index, counter);
    Controller* p = profile();
    if (price < 0 || !p) return;
    if (p->Cash() < price) {
        // The button should not have been there; bring it back in line.
        log().warn(str("ArmoryMenuHandler: the upgrade of weapon ", index, " costs ", price,
                       " but the balance is ", p->Cash(), "; nothing bought"));
        GunUpGraded();
        return;
    }
    if (!MainMenuManager::Instance) {
        log().error("ArmoryMenuHandler: no main menu to pay the upgrade through; nothing bought");
        return;
    }
    // Payment comes before the level is stored, and GunUpGraded after both, so the next price is
    // judged against the reduced balance and the new level.
    MainMenuManager::Instance->AddCash(-price);
    ++counter;
    storeLevel(index, counter);
    otherEvent("Gun_" + std::to_string(index) + "Level_" + std::to_string(counter));
    GunUpGraded();
    LevelFillDataUpdate();
    restartExplosion();
}

void ArmoryMenuHandler::UpgradedBtnCall() {
    // The index is fixed at the press, because the player may select another weapon before the
    // video and its delay are over.
    const int index = gunIndex;
    afterWatchedVideo("Gun_" + std::to_string(index) + "Level_" + std::to_string(counter),
                      [index](ArmoryMenuHandler& armory) { armory.grantVideoUpgrade(index); });
}

void ArmoryMenuHandler::afterWatchedVideo(std::string placement,
                                          std::function<void(ArmoryMenuHandler&)> reward) {
    if (!Controller::Instance) {
        log().error(
            str("ArmoryMenuHandler: no profile to request the '", placement, "' video from"));
        return;
    }
    const Ref<ArmoryMenuHandler> self(this);
    // The broker keeps this callback after the scene is gone, hence the weak handle; the reward
    // is dropped when the screen goes within the delay.
    Controller::Instance->RewardedVideo(
        [self, reward = std::move(reward)](bool watched) {
            // The handle is tested when the video ends and again after the delay, since the screen
            // can disappear during either wait.
            if (!watched || !self) return;
            self->engine()
                .tweens()
                .delayedCall(kRewardDelay,
                             [self, reward] {
                                 if (self) reward(*self);
                             })
                .link(*self);
        },
        std::move(placement));
}

void ArmoryMenuHandler::grantVideoUpgrade(int index) {
    // The level is read when the reward arrives, not when the video was requested, so a cash
    // upgrade bought in between is built upon and not overwritten.
    const int level = storedLevel(index);
    // The broker can hand the same watched video over again; the last level stays the last.
    if (level >= kWeaponMaxLevel) {
        log().warn(str("ArmoryMenuHandler: weapon ", index,
                       " is already at its last level; the video upgrade is not applied"));
    } else {
        storeLevel(index, level + 1);
    }
    GunUpGraded();
    // Redraws the rewarded weapon by its own index, as gunIndex may point to another by now.
    levelDisplay(index);
    restartExplosion();
}

void ArmoryMenuHandler::restartExplosion() {
    // Switching off first makes the object activate anew; setting an already active object active
    // would not restart it.
    setActive(Explosion, false);
    setActive(Explosion, true);
}

// ---- calls out

void ArmoryMenuHandler::otherEvent(const std::string& name) {
    if (!AnalyticsManager::instance) return;
    AnalyticsManager::instance->FB_CustomOtherEvent(name);
    AnalyticsManager::instance->GA_CustomOtherEvent(name);
}

void ArmoryMenuHandler::click() {
    if (SoundController::Instance) SoundController::Instance->Click(0);
}

}  // namespace bc
