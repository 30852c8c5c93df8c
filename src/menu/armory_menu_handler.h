#pragma once
// The armory screen: five weapons in two tabs (guns 0-2, launchers 3-4), the four stats of the
// selected weapon with their bars, lock icons, unlock by level progress or (weapon 4) by one
// watched video, equip for the next level, and upgrades of the equipped weapon through ten
// levels paid with cash or with a watched video.
//
// The equipped weapon is stored under "EquipGun" (data/armory_keys.h) for the level's shooting
// controls. Within one menu visit the screen treats weapon 0 as equipped until the player
// equips another (`EquipGunIndex` is not read back from the store).
//
// Cash buttons are guarded by their visibility, recomputed after every change of the price or
// level; a press the balance cannot pay is still refused, so the balance never goes below zero.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/visual.h"

namespace bc {

class Controller;
class Image;
class Text;

class ArmoryMenuHandler : public Component {
public:
    static inline Ref<ArmoryMenuHandler> Instance;

    // ---- fixed texts and colours
    static constexpr std::string_view kFirstWeaponCaption = "COLT 1851 NAVY";
    static constexpr std::string_view kUnlockPlacement = "WatchVideoGunUnlock";
    static constexpr std::string_view kLevelCaption = "Level ";
    static constexpr Colour kAffordablePrice{1, 0.92156863f, 0.015686275f, 1};  // 255, 235, 4
    static constexpr Colour kUnaffordablePrice{1, 0, 0, 1};
    // Lock icons show below these overall levels (weapons 1-3).
    static constexpr int kLockBelow[] = {0, 6, 10, 2};

    // ---- scene settings and state, in the order of the screen's fields
    std::vector<Ref<GameObject>> SelectedImg;  // selection frame per weapon
    std::vector<Ref<GameObject>> GunImages;    // picture (model) per weapon
    std::vector<std::string> GunName;
    std::vector<Ref<Text>> GunState;      // the four stat labels
    std::vector<Ref<Image>> GunStateBar;  // their bars; entry 1 is not changed
    std::vector<Ref<GameObject>> LockImg;
    std::vector<int> GunUpgradedVal;     // guns 0-2: price from level n to n + 1
    std::vector<int> LauncherUpdateVal;  // launchers 3-4
    std::vector<Ref<Text>> GunUpgradedTextNo;
    std::vector<Ref<Image>> FillBar;
    Ref<Text> Guntext;
    Ref<Image> GunBtn;
    Ref<Image> GearBtn;
    std::string GunBtnOnSprite;
    std::string GearBtnOnSprite;
    std::string GunBtnOffSprite;
    std::string GearBtnOffSprite;
    Ref<GameObject> GunBar;   // the gun tab: its children are the weapon entries 0-2
    Ref<GameObject> GearBar;  // the launcher tab: entries 3-4
    int GunSelect = 0;        // 0 gun tab shown, 1 launcher tab shown
    Ref<GameObject> Explosion;
    int counter = 0;  // the upgrade level last read for the selected weapon
    Ref<GameObject> EquipBtn;
    Ref<GameObject> BuyBtn;
    Ref<GameObject> WatchVideobtn;
    Ref<GameObject> UpgradeTxtObj;
    Ref<Text> GunUpgradePrice;
    int gunIndex = 0;
    int EquipGunIndex = 0;
    float GetGunUpgradeVal = 0;
    int EquipGunCounter = 0;  // not read
    int CurrentLvl = 0;       // overall level: level index + multiplier
    std::vector<int> GunsUnlockLevel;

    // ---- bound to the screen's buttons
    void SelectedGun(int Index);
    void SelectBar(int index);
    void BuyBtnCall();
    void UpgradedBtnCall();
    void EquipBtnCall();

    // ---- internal steps, public for the screen's own bindings
    void Gunstate(int index);
    void GunUpGraded();
    void GunsLogic();
    void GunsLogicBtn(int i);
    void LevelFillDataStart();
    void LevelFillDataUpdate();
    static bool CheckIsGunOnRewarded(int ind);
    bool CheckRewardedGunUnlocked(int ind) const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Controller* profile() const;
    int storedLevel(int index) const;
    // The upgrade price from `level`, or -1 (with one log line) when the table has no entry.
    int upgradePrice(int index, int level);
    void showWeapon(int index, const std::string& caption);
    void hideUpgradeControls(bool withEquip);
    void levelDisplay(int index);
    void storeLevel(int index, int level);
    void restartExplosion();
    void otherEvent(const std::string& name);
    void click();
    void openTab(bool launchers);
    void grantVideoUpgrade(int index);
    // Asks for a rewarded video; once it is watched, `reward` runs half a second later.
    void afterWatchedVideo(std::string placement, std::function<void(ArmoryMenuHandler&)> reward);

    bool warnedPriceTable_ = false;
};

}  // namespace bc
