#pragma once
// The main menu: a small state machine over the menu's screens with one step of history, the
// shared top bar with the balance, the three upgrades bought with cash or a watched video, the
// coins reward that takes three videos, the level progress strip, the way into the level, and
// the rate-us, privacy-policy and quit buttons.
//
// It is the one door through which every other menu and the level's cash flows change money
// (`AddCash`, `AddGold`) and open screens (`SetScreen`). The scene creates it afresh on every
// visit to the menu; the first manager of a scene is `Instance`.
//
// Buttons that cost cash are guarded by their state, which is recomputed on every change of the
// balance (every change ends in `UpdateEeconomy`), so a button never offers what the balance
// cannot pay.

#include <string>
#include <string_view>
#include <vector>

#include "data/stored_keys.h"
#include "menu/screen.h"
#include "menu/screen_type.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class Button;
class Controller;
class DialogBox;
class ScrollRect;
class StoreUI;
class Text;

class MainMenuManager : public Component {
public:
    static inline Ref<MainMenuManager> Instance;

    // ---- fixed texts
    static constexpr std::string_view kMainMenuOpenEvent = "MainMenuOpen";
    static constexpr std::string_view kVideoNotAvailableTitle = "Video Not Available";
    static constexpr std::string_view kVideoNotAvailableMessage =
        "Check your internet connection and try again .";
    static constexpr std::string_view kCongratulationTitle = "Congratulation !";
    // The menu's own record of the Damage and Zoom upgrades, kept beside the levels.
    static constexpr std::string_view kDamageLevelKey = stored::kDamageLevelOwn.key;
    static constexpr std::string_view kZoomKey = stored::kZoomOwn.key;
    // Videos the coins reward takes.
    static constexpr int kCoinsRewardVideos = 3;

    // ---- scene settings and state
    std::vector<Screen> Screens;
    Ref<GameObject> topBar;
    Ref<DialogBox> GetDialogBox;
    ScreenType prevScreen = ScreenType::Main;
    // Exit until creation opens Main, so that the first SetScreen(Main) takes effect.
    ScreenType currentScreen = ScreenType::Exit;
    Ref<Text> goldText;
    Ref<Text> cashText;
    Ref<StoreUI> storeUI;
    int currentLvl = 0;
    bool LevelTest = false;                         // not read
    std::vector<Ref<GameObject>> LevelProgression;  // the strip's markers, each with an Image
    std::string LevelProgressionPrevSprite;
    std::string LevelProgressionCurrentSprite;
    std::string LevelProgressionNextSprite;
    Ref<Text> cashRewardText;
    Ref<ScrollRect> Lvls;
    Ref<GameObject> GunsModel;
    Ref<GameObject> settingsBtn;
    Ref<GameObject> BackBtn;
    Ref<GameObject> ZoomPowerUpEffect;
    Ref<GameObject> DamagePowerUpEffect;
    Ref<GameObject> BoxesPowerUpEffect;
    Ref<GameObject> DamageWatchAd;
    Ref<Button> damageButton;
    Ref<Text> DamageReqCoins;
    Ref<Text> DamageNextLvl;
    Ref<GameObject> ZoomWatchAd;
    Ref<Button> ZoomButton;
    Ref<Text> ZoomReqCoins;
    Ref<Text> ZoomNextLvl;
    Ref<GameObject> BoxesWatchAd;
    Ref<Text> BoxesReqCoins;
    Ref<Text> BoxesNextLvl;
    Ref<Button> boxesButton;
    Ref<GameObject> mainMenuCanvas;
    Ref<GameObject> gamePlayCanvas;
    bool isSettingShown = false;
    Ref<GameObject> settings;
    // The build's settings behind the privacy-policy and rate-us buttons: https addresses; the
    // store's details page is the prefix followed by the app's package identifier.
    std::string privacyPolicyAddress;
    std::string storeDetailsPrefix;

    // ---- screens
    // Opens a screen. The screen already current changes nothing, not even the history; a type
    // without a record is refused with a log line and changes nothing.
    void SetScreen(ScreenType type);
    void OnBackButton();
    void TapToStart();
    void OnCashPopup();  // the same as TapToStart
    void StartLvl();
    void OnPlayButton();
    void OnShopButton();
    void OnArmouryButton();
    void OnSettingsButton();
    void OnGoldPopup();
    void OnPrivacyPolicyButton();
    void OnRateUsClick();
    void OnExitButtonYes();

    // ---- economy
    // 1 refreshes the gold label, 2 the cash label; both also bring the upgrade buttons in line
    // with the balance. Any other index does nothing.
    void UpdateEeconomy(int index);
    // Changes the one balance; a negative amount (spending) also earns 5 to 9 experience.
    void AddCash(int value);
    void AddGold(int value);

    // ---- upgrades
    void OnClickDamageUpgrade(bool WatchAd);
    void OnClickZoomUpgrade(bool WatchAd);
    void OnClickBoxesUpgrade(bool WatchAd);
    void SetDamageAndZoomUpgrade();
    void InvokableDamageParticleOff();
    void InvokableZoomParticleOff();
    void InvokableBoxesParticleOff();

    // ---- rewards and sounds
    // A reward of `amount` coins that takes three watched videos, counted together for every
    // amount.
    void WatchMultipleVideosForCoins(int amount);
    void ClickSound(int index);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    enum class Upgrade { Damage = 0, Zoom = 1, Boxes = 2 };
    struct UpgradeView {
        Ref<GameObject> watchAd;
        Ref<Button> button;
        Ref<Text> reqCoins;
        Ref<Text> nextLvl;
        Ref<GameObject> effect;
    };

    const Screen* record(ScreenType type) const;
    void switchToGameplay();
    Controller* profile() const;
    void changeBalance(int value);
    void layOutLevelProgression();
    void showLevelReward();

    UpgradeView view(Upgrade upgrade) const;
    int upgradeLevel(Upgrade upgrade);
    void raiseUpgrade(Upgrade upgrade);
    void refreshUpgrade(Upgrade upgrade);
    void onClickUpgrade(Upgrade upgrade, bool watchAd);
    void showUpgradeEffects(Upgrade upgrade);
    void switchOffUpgradeEffect(Upgrade upgrade);
    void grantCoinsVideo(int amount);
    void showDialog(std::string_view title, const std::string& message,
                    std::string_view buttonTitle);
    void openAddress(const std::string& address, std::string_view what);
};

}  // namespace bc
