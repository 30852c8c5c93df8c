/*
 * Runs the menu as a set of screen records, one of them current, and sells upgrades against a
 * balance kept in the profile. Handlers that change the screen go through SetScreen, which moves
 * the one-step history and switches the scene objects to match. After a change of money,
 * UpdateEeconomy redraws the labels and recomputes the upgrade buttons. Rewarded videos answer
 * later through a callback, which checks that the manager still exists, waits half a second and
 * only then pays. Upgrade levels and the balance are read from the profile on each refresh, while
 * currentLvl is read once, in Awake.
 */
#include "menu/main_menu_manager.h"

#include <cctype>
#include <cstdint>

#include "audio/haptics_controller.h"
#include "audio/sound_controller.h"
#include "data/controller.h"
#include "data/level_number.h"
#include "data/player_skin_controller.h"
#include "data/reference_manager.h"
#include "level/later_hooks.h"
#include "menu/coins_reward_message.h"
#include "menu/dialog_box.h"
#include "menu/menu_later_hooks.h"
#include "menu/menu_upgrade_cost.h"
#include "platform/engine/engine.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "run/player_controller.h"
#include "services/analytics_manager.h"

namespace bc {
namespace {

constexpr const char* kShopButtonEvent = "ShopBtn";
constexpr const char* kWeaponButtonEvent = "WeaponBtn";
constexpr const char* kSettingButtonEvent = "SettingBtn";
constexpr const char* kGoldPopupEvent = "GoldPopup";
// The amount follows the prefix in the placement name, so a reward of 500 is requested as
// "Gold500".
constexpr const char* kCoinsPlacementPrefix = "Gold";
constexpr const char* kOkCaption = "OK";
constexpr const char* kClaimCaption = "CLAIM";
constexpr int kLevelMusic = 1;
constexpr int kHapticPulse = 5;
constexpr int kStrip = kLevelsPerRound;  // markers laid out, one per level index
constexpr int kMinimumSpendingXps = 5;
constexpr int kMaximumSpendingXps = 9;
constexpr int kOwnKeyStep = 5;
constexpr float kRewardDelay = 0.5f;           // real time after a watched video
constexpr float kParticleTime = 0.5f;          // real time the rider's upgrade particle shows
constexpr float kEffectSwitchOffDelay = 2.0f;  // game time after the press

// Bonus-skin offer before these level indices, while the skin is not owned.
constexpr bool isBonusSkinOfferLevel(int levelIndex) {
    return levelIndex == 2 || levelIndex == 5 || levelIndex == 8;
}

// What tells the three upgrades apart. Levels and the menu's own keys are read and raised
// through the profile's door, held within their stored ranges.
struct UpgradeRule {
    const char* name;
    StoredInt level;
    // Added to the stored level by each upgrade, whether paid in cash or by video.
    int step;
    const StoredInt* own;  // the menu's own record; null for none
    const char* placement;
    // The name under which the delayed switch-off of the menu effect is scheduled.
    const char* switchOff;
};

// Indexed by the numeric value of Upgrade, so the rows must stay in the order Damage, Zoom, Boxes.
constexpr UpgradeRule kUpgradeRules[] = {
    {"Damage", stored::kDamagelvl, 5, &stored::kDamageLevelOwn, "OnDamageUpgrade",
     "InvokableDamageParticleOff"},
    {"Zoom", stored::kZoomlvl, 5, &stored::kZoomOwn, "OnZoomUpgrade", "InvokableZoomParticleOff"},
    {"Boxes", stored::kBoxes, 1, nullptr, "OnBoxesUpgrade", "InvokableBoxesParticleOff"},
};

// Scene references may be left unset; this helper and setText skip those, so callers need no check
// of their own.
void setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

void setText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void buttonEvent(std::string_view name) {
    if (AnalyticsManager::instance) AnalyticsManager::instance->CustomBtnEvent(name);
}

// Only https addresses are handed to the system browser, whatever the settings say.
bool isBrowserAddress(const std::string& address) {
    constexpr std::string_view scheme = "https://";
    if (address.size() <= scheme.size() || address.compare(0, scheme.size(), scheme) != 0) {
        return false;
    }
    // Read as unsigned char because the character tests are undefined for negative values, which
    // bytes above 127 can be in a plain char.
    for (unsigned char c : address) {
        if (std::isspace(c) || std::iscntrl(c)) return false;
    }
    return true;
}

}  // namespace

// ---- lifetime

void MainMenuManager::Awake() {
    keepFirst(Instance, *this);

    // Without a profile the menu still opens, laid out for level index 0.
    currentLvl = 0;
    if (Controller* p = profile()) currentLvl = p->CurrentLevel();

    SetScreen(ScreenType::Main);
    UpdateEeconomy(1);
    UpdateEeconomy(2);
    SetDamageAndZoomUpgrade();
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->CustomScreenEvent(kMainMenuOpenEvent);
    layOutLevelProgression();
    showLevelReward();
    SetDamageAndZoomUpgrade();
}

void MainMenuManager::Start() {
    showAdsManagerBanner(engine());
}

void MainMenuManager::OnEnable() {
    // Levels and balance live in the profile and can change while the menu is switched off, so the
    // buttons are recomputed when it comes back.
    SetDamageAndZoomUpgrade();
}

// Logs on each failed call and returns null, so every caller has to test the result before using
// it.
Controller* MainMenuManager::profile() const {
    if (!Controller::Instance) log().error("MainMenuManager: no profile");
    return Controller::Instance.get();
}

void MainMenuManager::layOutLevelProgression() {
    if (LevelProgression.empty()) {
        log().warn("MainMenuManager: the level progress strip has no markers");
        return;
    }
    const size_t count = LevelProgression.size();
    for (int i = 0; i < kStrip; ++i) {
        // The modulo keeps the index inside a strip with fewer markers than levels: with 4
        // markers, level index 5 lands on marker 1, and the later write is the one that stays.
        const Ref<GameObject>& marker = LevelProgression[static_cast<size_t>(i) % count];
        Image* image = marker ? marker->getComponent<Image>() : nullptr;
        if (!image) continue;
        if (i == currentLvl) {
            image->sprite = LevelProgressionCurrentSprite;
        } else if (i < currentLvl) {
            image->sprite = LevelProgressionPrevSprite;
        } else {
            image->sprite = LevelProgressionNextSprite;
        }
    }
}

void MainMenuManager::showLevelReward() {
    Controller* p = profile();
    if (!p) return;
    const auto& levels = p->levelData.Levels;
    // A level index outside the table leaves the caption as the scene set it.
    if (currentLvl < 0 || static_cast<size_t>(currentLvl) >= levels.size()) {
        log().warn(str("MainMenuManager: the level table has no record for level index ",
                       currentLvl, "; no reward caption"));
        return;
    }
    setText(cashRewardText, levels[static_cast<size_t>(currentLvl)].RewardSring);
}

// ---- screens

const Screen* MainMenuManager::record(ScreenType type) const {
    // The first record of a type wins. The pointer leads into Screens, so it must not be used
    // after anything that could change that vector.
    for (const Screen& s : Screens) {
        if (s.Type == type) return &s;
    }
    return nullptr;
}

void MainMenuManager::SetScreen(ScreenType type) {
    if (type == currentScreen) return;
    const Screen* found = record(type);
    if (!found) {
        log().error(str("MainMenuManager: no screen record for ", screenTypeName(type),
                        "; staying on ", screenTypeName(currentScreen)));
        return;
    }
    // A copy: activating objects runs other components, which must not pull the record away.
    const Screen screen = *found;
    // History is one step deep: the screen that was previous until now is forgotten here.
    prevScreen = currentScreen;
    currentScreen = type;
    // The settings panel closes with the screen it was opened on: the next screen may hide its
    // button, and the panel would stay open with no way to close it.
    if (isSettingShown) {
        setActive(settings, false);
        isSettingShown = false;
    }

    // An overlay, whose record does not hide the previous screen, leaves the gun model as it was;
    // any other screen puts it away, and the shop brings it back.
    if (screen.HidePrevious) setActive(GunsModel, false);
    if (type == ScreenType::Shop) setActive(GunsModel, true);

    setActive(BackBtn, screen.HasBackButton);
    // The settings and back buttons exclude each other; the shop then hides the settings button
    // whatever its record says.
    setActive(settingsBtn, !screen.HasBackButton);
    if (type == ScreenType::Shop) {
        setActive(GunsModel, true);
        setActive(settingsBtn, false);
    }

    // Goes by index and reads the size again on each pass, since switching objects runs other
    // components that may change the vector.
    for (size_t i = 0; i < Screens.size(); ++i) {
        const Screen& other = Screens[i];
        if (other.Type == currentScreen) {
            setActive(topBar, other.HasTopbar);
        } else if (screen.HidePrevious && other._Object && other._Object->activeInHierarchy()) {
            // Reached only for a screen that hides the others. An overlay leaves the open roots
            // alone and appears above them.
            other._Object->setActive(false);
        }
    }
    // The history, buttons and top bar have already moved to the new screen by now, so a missing
    // root costs only its own activation.
    if (!screen._Object) {
        log().warn(str("MainMenuManager: the ", screenTypeName(type), " screen has no root"));
        return;
    }
    screen._Object->setActive(true);
}

void MainMenuManager::OnBackButton() {
    ClickSound(0);
    const Screen* found = record(currentScreen);
    if (!found) {
        log().error(str("MainMenuManager: no screen record for ", screenTypeName(currentScreen),
                        "; the back button does nothing"));
        return;
    }
    // Overlays return to the screen they were opened from, while screens that hide the previous
    // one follow the fixed routes in the switch below.
    if (!found->HidePrevious) {
        // Type and root are copied first because SetScreen changes currentScreen and may run code
        // that invalidates the record.
        const ScreenType leaving = currentScreen;
        const Ref<GameObject> leavingRoot = found->_Object;
        SetScreen(prevScreen);
        // Going back to a screen that is itself an overlay hides nothing, which would leave the
        // overlay being left on top of it: close that one here.
        const Screen* now = record(currentScreen);
        // The root stays open if SetScreen refused the move, or if the screen now showing uses the
        // same root; closing it then would leave nothing visible.
        if (currentScreen != leaving && leavingRoot && (!now || now->_Object != leavingRoot)) {
            leavingRoot->setActive(false);
        }
        return;
    }
    switch (currentScreen) {
        case ScreenType::Main:
            SetScreen(ScreenType::Exit);
            break;
        case ScreenType::Store:
        case ScreenType::Shop:
        case ScreenType::Exit:
            SetScreen(ScreenType::Main);
            break;
        // These two screens ignore the back button when they hide the previous screen.
        case ScreenType::Loading:
        case ScreenType::BonusLevel:
            break;
    }
}

void MainMenuManager::TapToStart() {
    if (isBonusSkinOfferLevel(currentLvl) && !PlayerSkinController::SpooderMan(engine())) {
        // The offer takes the player on into the level; without it the screen would be a dead
        // end, so the level starts at once instead.
        if (bonusSkinOfferExists(engine()) && record(ScreenType::BonusLevel)) {
            SetScreen(ScreenType::BonusLevel);
        } else {
            log().warn("MainMenuManager: no bonus-skin offer in this scene; starting the level");
            switchToGameplay();
        }
    } else {
        switchToGameplay();
    }
    // The level music starts on every path, including the one that shows the offer first.
    playSoundControllerMusic(engine(), kLevelMusic);
}

void MainMenuManager::switchToGameplay() {
    // Only the canvases are swapped; currentScreen and the history keep their values.
    setActive(mainMenuCanvas, false);
    setActive(gamePlayCanvas, true);
}

void MainMenuManager::OnCashPopup() {
    TapToStart();
}

void MainMenuManager::StartLvl() {
    ClickSound(1);
    SetScreen(ScreenType::Loading);
    showAdsManagerBanner(engine());
}

void MainMenuManager::OnPlayButton() {
    ClickSound(0);
    SetScreen(ScreenType::Main);
}

void MainMenuManager::OnShopButton() {
    ClickSound(0);
    SetScreen(ScreenType::Store);
    buttonEvent(kShopButtonEvent);
}

void MainMenuManager::OnArmouryButton() {
    ClickSound(0);
    SetScreen(ScreenType::Shop);
    buttonEvent(kWeaponButtonEvent);
}

void MainMenuManager::OnSettingsButton() {
    // The button toggles the panel. Closing it is silent and sends no event, so the analytics
    // count openings only.
    if (isSettingShown) {
        setActive(settings, false);
        isSettingShown = false;
        return;
    }
    ClickSound(0);
    setActive(settings, true);
    buttonEvent(kSettingButtonEvent);
    isSettingShown = true;
}

void MainMenuManager::OnGoldPopup() {
    ClickSound(0);
    buttonEvent(kGoldPopupEvent);
}

void MainMenuManager::openAddress(const std::string& address, std::string_view what) {
    // A refused address is logged and goes no further, so a wrong build setting shows up as a
    // button that does nothing.
    if (!isBrowserAddress(address)) {
        log().error(str("MainMenuManager: the ", what, " address '", address,
                        "' is not an https address; nothing opened"));
        return;
    }
    engine().application().openURL(address);
}

void MainMenuManager::OnPrivacyPolicyButton() {
    ClickSound(0);
    openAddress(privacyPolicyAddress, "privacy-policy");
}

void MainMenuManager::OnRateUsClick() {
    ClickSound(2);
    openAddress(storeDetailsPrefix + engine().application().identifier(), "store page");
}

void MainMenuManager::OnExitButtonYes() {
    engine().application().quit();
}

// ---- economy

void MainMenuManager::UpdateEeconomy(int index) {
    if (index != 1 && index != 2) return;
    Controller* p = profile();
    if (!p) return;
    // Both labels show the one pool, so a change reported for either refreshes both: after a
    // cash purchase or the coins reward they could otherwise disagree.
    setText(goldText, p->GetGold());
    setText(cashText, p->GetCash());
    // Every change of the balance ends here, so the cash buttons never offer what it cannot pay.
    SetDamageAndZoomUpgrade();
}

// Changes the stored balance and, for spending, the experience, but redraws nothing. Callers must
// follow it with UpdateEeconomy or the labels and buttons go stale.
void MainMenuManager::changeBalance(int value) {
    Controller* p = profile();
    if (!p) return;
    p->AddToStored(stored::kCash, value);
    if (value < 0) {
        // The upper bound of range is exclusive, hence the + 1 that lets 9 be drawn.
        const int earned = engine().random().range(kMinimumSpendingXps, kMaximumSpendingXps + 1);
        // The saturating sum stops at the integer limit, where a plain one would overflow.
        p->SetXps(SaturatingAdd(p->Xps(), earned));
    }
}

// Shares one stored balance with AddGold; the two differ only in the label index they report, and
// both labels are redrawn for either.
void MainMenuManager::AddCash(int value) {
    changeBalance(value);
    UpdateEeconomy(2);
}

void MainMenuManager::AddGold(int value) {
    changeBalance(value);
    UpdateEeconomy(1);
}

// ---- upgrades

MainMenuManager::UpgradeView MainMenuManager::view(Upgrade upgrade) const {
    switch (upgrade) {
        case Upgrade::Damage:
            return {DamageWatchAd, damageButton, DamageReqCoins, DamageNextLvl,
                    DamagePowerUpEffect};
        case Upgrade::Zoom:
            return {ZoomWatchAd, ZoomButton, ZoomReqCoins, ZoomNextLvl, ZoomPowerUpEffect};
        case Upgrade::Boxes:
            return {BoxesWatchAd, boxesButton, BoxesReqCoins, BoxesNextLvl, BoxesPowerUpEffect};
    }
    // A value outside the enum yields empty handles, which the code using the view skips.
    return {};
}

int MainMenuManager::upgradeLevel(Upgrade upgrade) {
    const UpgradeRule& rule = kUpgradeRules[static_cast<int>(upgrade)];
    Controller* p = profile();
    // Without a profile the level falls back to the key's default, so the cost can still be worked
    // out.
    return p ? p->ReadStored(rule.level) : rule.level.defaultValue;
}

// Raises the records only: payment, buttons and effects are left to the caller. One Damage upgrade
// adds 5 to the level and 5 to the menu's own key; one Boxes upgrade adds 1 to the level alone.
void MainMenuManager::raiseUpgrade(Upgrade upgrade) {
    const UpgradeRule& rule = kUpgradeRules[static_cast<int>(upgrade)];
    Controller* p = profile();
    if (!p) return;
    p->AddToStored(rule.level, rule.step);
    if (rule.own) p->AddToStored(*rule.own, kOwnKeyStep);
}

void MainMenuManager::refreshUpgrade(Upgrade upgrade) {
    Controller* p = profile();
    if (!p) return;
    const int level = upgradeLevel(upgrade);
    // The price follows from the current level, so it has to be worked out again after every
    // raise.
    const int cost = MenuUpgradeCost(level);
    // An exact match is enough: a balance of 100 pays a cost of 100.
    const bool affordable = p->Cash() >= cost;
    const UpgradeView v = view(upgrade);
    setText(v.nextLvl, "+" + std::to_string(level));
    setText(v.reqCoins, std::to_string(cost));
    // The video offer and the cash button are opposites: the offer appears just when the balance
    // falls short.
    setActive(v.watchAd, !affordable);
    if (v.button) v.button->interactable = affordable;
}

void MainMenuManager::SetDamageAndZoomUpgrade() {
    for (Upgrade u : {Upgrade::Damage, Upgrade::Zoom, Upgrade::Boxes}) refreshUpgrade(u);
    // Set on every refresh, even when no upgrade was bought or no profile was found.
    if (ReferenceManager::instance) ReferenceManager::instance->playerInit = true;
}

void MainMenuManager::showUpgradeEffects(Upgrade upgrade) {
    if (ReferenceManager::instance && ReferenceManager::instance->playerController) {
        const Ref<GameObject> particle =
            ReferenceManager::instance->playerController->playerUpdateParticle;
        if (particle) {
            particle->setActive(true);
            engine()
                .tweens()
                .delayedCall(kParticleTime,
                             [particle] {
                                 // The handle is tested again because the rider's particle may be
                                 // gone when the delay ends.
                                 if (particle) particle->setActive(false);
                             })
                .link(*particle);
        }
    }
    // Nothing here turns this effect off; the call scheduled in onClickUpgrade does that.
    setActive(view(upgrade).effect, true);
}

// A cash purchase is finished before this returns. A video purchase only sends the request here,
// and its upgrade is applied in the callback.
void MainMenuManager::onClickUpgrade(Upgrade upgrade, bool watchAd) {
    const UpgradeRule& rule = kUpgradeRules[static_cast<int>(upgrade)];
    // Counted from the press, whichever way the upgrade is paid.
    invoke(rule.switchOff, kEffectSwitchOffDelay,
           [this, upgrade] { switchOffUpgradeEffect(upgrade); });

    if (!watchAd) {
        Controller* p = profile();
        if (!p) return;
        // Price and balance are read afresh from the profile, not from the label or the button
        // state, which may be out of date.
        const int cost = MenuUpgradeCost(upgradeLevel(upgrade));
        if (p->Cash() < cost) {
            // The button should not have been pressable; bring it back in line.
            log().warn(str("MainMenuManager: the ", rule.name, " upgrade costs ", cost,
                           " but the balance is ", p->Cash(), "; nothing bought"));
            SetDamageAndZoomUpgrade();
            return;
        }
        // Straight into the profile, not through AddCash: buying an upgrade earns no experience.
        p->AddToStored(stored::kCash, -static_cast<int64_t>(cost));
        // The cash is taken and the level raised before the refresh, so the button is judged by
        // the new balance against the new price.
        raiseUpgrade(upgrade);
        SetDamageAndZoomUpgrade();
        showUpgradeEffects(upgrade);
        UpdateEeconomy(2);
        ClickSound(4);
        return;
    }

    if (!Controller::Instance) {
        log().error(
            str("MainMenuManager: no profile to request the ", rule.name, " upgrade video from"));
        return;
    }
    const Ref<MainMenuManager> self(this);
    // The broker keeps this callback after the scene is gone, hence the weak handle.
    Controller::Instance->RewardedVideo(
        [self, upgrade](bool watched) {
            // A video that was not watched changes nothing and shows no message, unlike the coins
            // reward, which opens a dialog.
            if (!watched || !self) return;
            self->engine()
                .tweens()
                .delayedCall(kRewardDelay,
                             [self, upgrade] {
                                 // Tested a second time, since the scene can be left during the
                                 // half second between the answer and the upgrade.
                                 if (!self) return;
                                 // The video was the payment, so the balance stays untouched and
                                 // its labels need no redraw.
                                 self->raiseUpgrade(upgrade);
                                 self->SetDamageAndZoomUpgrade();
                                 self->showUpgradeEffects(upgrade);
                                 self->ClickSound(4);
                             })
                .link(*self);
        },
        rule.placement);
}

void MainMenuManager::OnClickDamageUpgrade(bool WatchAd) {
    onClickUpgrade(Upgrade::Damage, WatchAd);
}

void MainMenuManager::OnClickZoomUpgrade(bool WatchAd) {
    onClickUpgrade(Upgrade::Zoom, WatchAd);
}

void MainMenuManager::OnClickBoxesUpgrade(bool WatchAd) {
    onClickUpgrade(Upgrade::Boxes, WatchAd);
}

void MainMenuManager::switchOffUpgradeEffect(Upgrade upgrade) {
    // Goes through the public methods, so the timed switch-off and a direct call to one of them do
    // the same thing.
    switch (upgrade) {
        case Upgrade::Damage:
            InvokableDamageParticleOff();
            break;
        case Upgrade::Zoom:
            InvokableZoomParticleOff();
            break;
        case Upgrade::Boxes:
            InvokableBoxesParticleOff();
            break;
    }
}

void MainMenuManager::InvokableDamageParticleOff() {
    setActive(DamagePowerUpEffect, false);
}

void MainMenuManager::InvokableZoomParticleOff() {
    setActive(ZoomPowerUpEffect, false);
}

void MainMenuManager::InvokableBoxesParticleOff() {
    setActive(BoxesPowerUpEffect, false);
}

// ---- rewards and sounds

void MainMenuManager::WatchMultipleVideosForCoins(int amount) {
    // Zero and negative amounts are refused before a video is requested, so nobody watches one for
    // nothing and AddGold never receives a negative reward from here.
    if (amount < 1) {
        log().error(str("MainMenuManager: a coins reward of ", amount,
                        " is not a reward; no video requested"));
        return;
    }
    if (!Controller::Instance) {
        log().error("MainMenuManager: no profile to request the coins video from");
        return;
    }
    const Ref<MainMenuManager> self(this);
    Controller::Instance->RewardedVideo(
        [self, amount](bool watched) {
            if (!self) return;
            if (!watched) {
                // A failed video leaves the counter alone, so progress towards the reward is kept.
                self->showDialog(kVideoNotAvailableTitle, std::string(kVideoNotAvailableMessage),
                                 kOkCaption);
                return;
            }
            self->engine()
                .tweens()
                .delayedCall(kRewardDelay,
                             [self, amount] {
                                 if (self) self->grantCoinsVideo(amount);
                             })
                .link(*self);
        },
        kCoinsPlacementPrefix + std::to_string(amount));
}

// Counts one watched video and pays on the third. From a counter of 0 the first video leaves 2 to
// go and the second leaves 1; the third makes 3, pays the amount and sets the counter back to 0.
void MainMenuManager::grantCoinsVideo(int amount) {
    Controller* p = profile();
    if (!p) return;
    // The profile keeps the count within 0 to 2, the videos still owed before the reward.
    const int watched = p->GoldAdCounter() + 1;
    p->SetGoldAdCounter(watched);
    std::string message;
    // Decided by the local count, because the stored one is held to at most 2 and could not show
    // the third video.
    if (watched >= kCoinsRewardVideos) {
        // The amount is that of the video completing the set, as the counter is shared by all
        // amounts. Being positive, it earns no experience.
        AddGold(amount);
        p->SetGoldAdCounter(0);
        message = coinsRewardPaidMessage(amount);
    } else {
        message = coinsRewardProgressMessage(kCoinsRewardVideos - watched, amount);
    }
    showDialog(kCongratulationTitle, message, kClaimCaption);
    // Runs after progress as well as after payment, since the counter has changed in both cases.
    refreshStoreUI(engine(), storeUI);
}

void MainMenuManager::showDialog(std::string_view title, const std::string& message,
                                 std::string_view buttonTitle) {
    // The reward or progress is stored before this is called, so a missing dialog box loses only
    // the message.
    if (!GetDialogBox) {
        log().warn(str("MainMenuManager: no dialog box to show '", title, "'"));
        return;
    }
    GetDialogBox->Show(std::string(title), message, std::string(buttonTitle), nullptr, false);
}

void MainMenuManager::ClickSound(int index) {
    if (SoundController::Instance) SoundController::Instance->Click(index);
    // The pulse does not depend on the sound controller, so a press is felt even in a scene
    // without one.
    HapticsController::Vibrate(engine(), kHapticPulse);
}

}  // namespace bc
