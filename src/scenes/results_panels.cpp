/*
 * Fills the win and fail panels, and adds a progression panel, a coin flight and an ad trigger on
 * the win panel's canvas. `buildResultsPanels` drives it: the panel builders add components, hand
 * them their widgets and buttons, and record them in `ResultsPanels`. The win panel must come
 * before the last steps, which take its `debugTransform` from `out.meter` and give it the coins,
 * the progression panel and the ad object. The needle's clip is made here too, with events timed
 * from the angles at which the reward bands begin.
 */
#include "scenes/results_panels.h"

#include <cmath>
#include <string>
#include <vector>

#include "level/reward_meter_band.h"
#include "menu/screen_fader.h"
#include "platform/animation/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/portable_math.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/ad_objects.h"
#include "scenes/coin_flight.h"
#include "scenes/content/content.h"
#include "scenes/ui_builder.h"

namespace bc::scenes {
namespace {

constexpr int kBulletCount = 10;
// The two ends are 145 degrees apart, swept in `kNeedleHalfSwing`. The band bounds have to lie
// between them for the clip's times to stay in order.
constexpr float kNeedleTop = 60.0f;       // degrees, in the 2x band
constexpr float kNeedleBottom = -85.0f;   // degrees, in the 5x band
constexpr float kNeedleHalfSwing = 1.2f;  // seconds from one end to the other

constexpr Colour kGold{1.0f, 0.80f, 0.20f, 1};
constexpr Colour kDim{0.35f, 0.38f, 0.45f, 1};
constexpr Colour kRay{1.0f, 0.95f, 0.60f, 0.5f};

// The needle angle, in degrees, at which the rotation's z component equals `z`.
float needleAngle(float z) {
    // A turn about z has a z component of sin(angle / 2), so the angle is twice the arcsine: 0.5
    // gives 60 degrees. `z` must lie from -1 to 1.
    return 2.0f * portable::asin(z) * kRadToDeg;
}

// Connects a button to a member function without arguments; the Ref is tested at each click, so an
// empty one makes the click do nothing.
template <class T>
void bind(Button& button, T& target, void (T::*operation)()) {
    Ref<T> ref(target);
    button.onClick.addListener(target, [ref, operation] {
        if (ref) (ref.get()->*operation)();
    });
}

// ---- win panel

void buildBullets(UiBuilder& ui, Transform& panel, GameWinPanel& win) {
    GameObject& row = ui.box(panel, "BulletsLevelProgression", kTop, {0, 150}, {360, 30});
    for (int i = 0; i < kBulletCount; ++i) {
        // Ten centres 36 apart run from -162 to 162, even about the middle; a change of
        // `kBulletCount` needs a new start value.
        Image& bullet = ui.image(row.transform(), str("Bullet", i + 1), "bullet-lit", kGold,
                                 kCentre, {-162.0f + 36.0f * static_cast<float>(i), 0}, {24, 24});
        bullet.gameObject().setActive(false);
        win.BulletsLevelProgression.emplace_back(bullet.gameObject());
    }
    win.CurrentLevelSprite = "bullet-current";
}

// The meter's fan is centred on its bottom edge, where the needle's foot is, so the needle's
// turn points into the band the game reads from it.
debugTransform& buildMeter(UiBuilder& ui, Transform& panel) {
    GameObject& meter = ui.box(panel, "RewardMeter", kCentre, {0, 48}, {320, 160});
    ui.image(meter.transform(), "RewardMeterBands", "reward-meter-bands", palette::kText, kCentre,
             {0, 0}, {320, 160});
    // 140 tall and centred 70 above the meter's bottom edge, so its foot stands on that edge.
    Image& needle = ui.image(meter.transform(), "Needle", "reward-meter-needle", palette::kText,
                             kBottom, {0, -70}, {12, 140});
    needle.gameObject().addComponent<Animator>().setController(rewardMeterNeedleAnimator());
    // Placed on the needle itself, beside the Animator that turns it, not on the panel; the caller
    // gets it through the returned reference.
    debugTransform& reward = needle.gameObject().addComponent<debugTransform>();
    // What the band under the needle would pay, below the fan.
    ui.image(meter.transform(), "AnotherCashIcon", "cash", palette::kText, kBottom, {-52, 30},
             {30, 30});
    reward.AnotherCashText =
        ui.label(meter.transform(), "AnotherCashText", "", kBottom, {18, 30}, {110, 40}, 30);
    return reward;
}

// Sets `out.win` and `out.meter`. `GameWinPanel` sits on the panel, but the cash texts and all
// three buttons belong to the meter's `debugTransform`.
void buildWinPanel(UiBuilder& ui, GameObject& panel, ResultsPanels& out) {
    Transform& p = panel.transform();
    GameWinPanel& win = panel.addComponent<GameWinPanel>();
    out.win = win;
    buildBullets(ui, p, win);

    debugTransform& reward = buildMeter(ui, p);
    out.meter = reward;
    // The level's own reward under the title; the total the player takes home above the claim.
    ui.label(p, "ActualCashCaption", "Reward", kCentre, {-70, -166}, {110, 40}, 22);
    ui.image(p, "ActualCashIcon", "cash", palette::kText, kCentre, {2, -166}, {30, 30});
    reward.ActualCashText = ui.label(p, "ActualCashText", "", kCentre, {70, -166}, {110, 50}, 32);
    ui.label(p, "CashCaption", "Total", kCentre, {-70, 218}, {110, 40}, 22);
    ui.image(p, "CashIcon", "cash", palette::kText, kCentre, {2, 218}, {30, 30});
    reward.CashText = ui.label(p, "CashText", "", kCentre, {70, 218}, {110, 50}, 32);

    Button& watch = ui.button(p, "WatchAd", "CLAIM x REWARD", kCentre, {0, 280}, {280, 64});
    ui.markAsVideo(watch);
    bind(watch, reward, &debugTransform::WatchAd);
    Button& next = ui.button(p, "Nothanks", "No thanks", kCentre, {0, 345}, {200, 44});
    bind(next, reward, &debugTransform::ClickOnNextBtn);
    next.gameObject().setActive(false);  // the meter shows it after 3 s
    reward.Nothanks = next.gameObject();
    Button& restart = ui.button(p, "ClickOnRestartBtn", "Restart", kTopLeft, {70, 50}, {120, 44});
    bind(restart, reward, &debugTransform::ClickOnRestartBtn);
}

// ---- fail panel

void buildFailPanel(UiBuilder& ui, GameObject& panel, GameObject* gamePlayScreen,
                    ResultsPanels& out) {
    Transform& p = panel.transform();
    GameFailManager& fail = panel.addComponent<GameFailManager>();
    out.fail = fail;
    fail.failedScreen = panel;
    fail.gamePlayScreen = gamePlayScreen;

    // Holds the countdown and the revive button, so both vanish when this box is switched off;
    // Restart hangs on the panel itself and stays.
    GameObject& offer = ui.box(p, "objectToTurnOff", kCentre, {0, 120}, {320, 240});
    fail.objectToTurnOff = offer;
    Image& ring =
        ui.image(offer.transform(), "image", "countdown-ring", kGold, kTop, {0, 70}, {130, 130});
    ring.type = ImageType::Filled;
    ring.fillMethod = FillMethod::Radial360;
    fail.image = ring;
    fail.countdownText =
        ui.label(offer.transform(), "countdownText", "", kTop, {0, 70}, {100, 60}, 44);
    Button& revive =
        ui.button(offer.transform(), "ReviveButton", "REVIVE", kBottom, {0, -40}, {220, 60});
    ui.markAsVideo(revive);
    bind(revive, fail, &GameFailManager::ReviveButton);

    // The restart dips the screen to black, and the level's loader comes up behind the fade.
    Button& restart = ui.button(p, "Restart", "Restart", kCentre, {0, 310}, {200, 56});
    const Ref<GameFailManager> failRef(fail);
    // The inner function carries its own copy of the Ref and tests it when it runs, because the
    // fader may call it after this handler has returned.
    restart.onClick.addListener(fail, [failRef] {
        auto restartLevel = [failRef] {
            if (failRef) failRef->Restart();
        };
        // Without a fader the level restarts at once, so the button works either way.
        if (ScreenFader::Instance) {
            ScreenFader::Instance->Fade(restartLevel);
        } else {
            restartLevel();
        }
    });
}

// ---- progression panel

std::vector<std::string> outfitPictures(const content::Progression& table) {
    // Entry i serves the steps congruent to i; steps 1 to 3 show their outfit, the others the
    // picture of a finished collection.
    std::vector<std::string> pictures;
    const size_t count = table.lvlRequireForProgression.size();
    for (size_t i = 0; i < count; ++i) {
        const int step = static_cast<int>(i);
        // A negative id in the table also gets the finished picture. Six entries with ids 4, 7 and
        // 9 give complete, item 4, item 7, item 9, complete, complete.
        const int item = step == 1   ? table.santa
                         : step == 2 ? table.skeleton
                         : step == 3 ? table.clown
                                     : -1;
        pictures.push_back(item >= 0 ? str("shop-item-", item) : "outfits-complete");
    }
    return pictures;
}

// Makes the panel and its `Progression`, and leaves it switched off, with the continue button on
// inside it and the claim and no-thanks buttons off.
GameObject& buildProgressionPanel(UiBuilder& ui, Transform& canvas,
                                  const content::Progression& table, ResultsPanels& out) {
    GameObject& panel = ui.panel(canvas, "ProgresssionPanel", palette::kPanel);
    Transform& p = panel.transform();
    Progression& progression = panel.addComponent<Progression>();
    out.progression = progression;
    progression.lvlRequireForProgression = table.lvlRequireForProgression;
    progression.ProgressionRenders = outfitPictures(table);

    ui.label(p, "ProgressionTitle", "NEXT OUTFIT", kTop, {0, 110}, {340, 60}, 38);
    progression.simpleRay =
        ui.image(p, "simpleRay", "rays-idle", kRay, kCentre, {0, -90}, {340, 340}).gameObject();
    Image& completion =
        ui.image(p, "complitionRay", "rays-complete", kRay, kCentre, {0, -90}, {380, 380});
    completion.gameObject().setActive(false);
    progression.complitionRay = completion.gameObject();
    Image& flare = ui.image(p, "flare", "flare", palette::kText, kCentre, {0, -90}, {300, 300});
    flare.gameObject().setActive(false);
    progression.flare = flare.gameObject();

    progression.progressionBackImg =
        ui.image(p, "progressionBackImg", "", kDim, kCentre, {0, -90}, {220, 220});
    // Same place and size as the dim picture; vertical filling lets part of the bright one cover
    // it while the rest stays dim.
    Image& front =
        ui.image(p, "progressionFrontImg", "", palette::kText, kCentre, {0, -90}, {220, 220});
    front.type = ImageType::Filled;
    front.fillMethod = FillMethod::Vertical;
    progression.progressionFrontImg = front;

    ui.image(p, "progressionBarBack", "bar-back", kDim, kCentre, {0, 80}, {300, 28});
    Image& bar = ui.image(p, "progressionFillBar", "bar-fill", kGold, kCentre, {0, 80}, {300, 28});
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    progression.progressionFillBar = bar;
    progression.progressionPercentage =
        ui.label(p, "progressionPercentage", "", kCentre, {0, 125}, {200, 44}, 30);

    // `bind` takes only operations without arguments, so these two handlers are written out: false
    // for the plain continue, true for the claim that is marked as a video.
    Ref<Progression> target(progression);
    Button& contin = ui.button(p, "progressionContinBtn", "CONTINUE", kCentre, {0, 215}, {240, 60});
    contin.onClick.addListener(progression, [target] {
        if (target) target->OnContinueProgression(false);
    });
    progression.progressionContinBtn = contin.gameObject();
    Button& claim = ui.button(p, "progressionClaimBtn", "CLAIM NOW", kCentre, {0, 285}, {240, 60});
    ui.markAsVideo(claim);
    claim.onClick.addListener(progression, [target] {
        if (target) target->OnContinueProgression(true);
    });
    claim.gameObject().setActive(false);
    progression.progressionClaimBtn = claim.gameObject();
    Button& noThanks =
        ui.button(p, "progressionNoThanksBtn", "No thanks", kCentre, {0, 350}, {200, 48});
    bind(noThanks, progression, &Progression::NoThanks);
    noThanks.gameObject().setActive(false);
    progression.progressionNoThanksBtn = noThanks.gameObject();

    panel.setActive(false);
    return panel;
}

// ---- coin flight

GameObject& rewardCoinFlight(UiBuilder& ui, Transform& canvas, GameObject* cashCounter) {
    // Uses the caller's counter when there is one; otherwise the coins get a counter of their own
    // in the canvas's top right corner.
    GameObject* target = cashCounter;
    if (!target) {
        // The counter the coins fly to; its frame is what pulses on each arrival.
        GameObject& counter = ui.box(canvas, "CoinCounter", kTopRight, {-40, 92}, {60, 40});
        target =
            &ui.image(counter.transform(), "CoinTarget", "coin", kGold, kCentre, {0, 0}, {36, 36})
                 .gameObject();
    }

    return buildCoinFlight(ui, canvas, "CashPrefab_Next", *target);
}

}  // namespace

AnimatorController rewardMeterNeedleAnimator() {
    const float span = kNeedleTop - kNeedleBottom;
    const float a2 = needleAngle(kDoubleBandFrom);
    const float a3 = needleAngle(kTripleBandFrom);
    const float a4 = needleAngle(kQuadrupleBandFrom);
    // Seconds to sweep from one angle to another at the swing's speed.
    auto sweep = [span](float from, float to) {
        // An even speed of 145 degrees in 1.2 seconds: 29 degrees take 0.24 seconds.
        return std::fabs(from - to) / span * kNeedleHalfSwing;
    };
    // The cycle starts at the 2x bound on the way up, not at an end. Were that bound at 31
    // degrees, the needle would reach the top after 0.24 seconds, the bottom after 1.44 and the
    // bound again at 2.4, the end of the loop, so the repeat has no jump.
    const float top = sweep(a2, kNeedleTop);
    const float bottom = top + kNeedleHalfSwing;
    const float cycle = 2.0f * kNeedleHalfSwing;

    AnimationClip swing{.name = "NeedleSwing", .duration = cycle, .loop = true};
    swing.localEulerAngles = Vec3Curve{{0, {0, 0, a2}},
                                       {top, {0, 0, kNeedleTop}},
                                       {bottom, {0, 0, kNeedleBottom}},
                                       {cycle, {0, 0, a2}}};
    swing.addEvent(0, "_2x");                            // up into 2x (also each new pass)
    // Each time is that of the last end plus the travel from there to the bound; with the 2x bound
    // at 31 degrees, `_3x` comes at 0.48 seconds.
    swing.addEvent(top + sweep(kNeedleTop, a2), "_3x");  // down past each bound
    swing.addEvent(top + sweep(kNeedleTop, a3), "_4x");
    swing.addEvent(top + sweep(kNeedleTop, a4), "_5x");
    // Climbing enters each band from below, so crossing the 4x bound now means 4x, where on the
    // way down the same angle meant 5x.
    swing.addEvent(bottom + sweep(kNeedleBottom, a4), "_4x");  // and up again
    swing.addEvent(bottom + sweep(kNeedleBottom, a3), "_3x");

    AnimatorController c{.name = "RewardMeterNeedle"};
    c.addState("Swing", swing);
    return c;
}

ResultsPanels buildResultsPanels(Engine& engine, const content::Content& content,
                                 const ResultsPanelsTargets& targets) {
    ResultsPanels out;
    UiBuilder ui(engine);
    // Both early exits return a `ResultsPanels` that no builder has touched, so a caller has to
    // test its members before use.
    if (!targets.winPanel || !targets.failPanel) {
        engine.log().error("results panels: the win or the fail panel is missing; not built");
        return out;
    }
    // The canvas is taken from the win panel alone; the fail panel's parent isn't looked at.
    Transform* canvas = targets.winPanel->transform().parent();
    if (!canvas) {
        engine.log().error("results panels: the win panel has no canvas; not built");
        return out;
    }
    buildWinPanel(ui, *targets.winPanel, out);
    buildFailPanel(ui, *targets.failPanel, targets.gamePlayScreen.get(), out);
    GameObject& progression = buildProgressionPanel(ui, *canvas, content.progression, out);
    GameObject& coins = rewardCoinFlight(ui, *canvas, targets.cashCounter.get());
    out.coinFlight = coins;
    // The level-complete interstitial trigger's object; the trigger shows its ad on activation.
    GameObject& ad = engine.createObject("LevelCompleteAd", canvas);
    // Switched off before the trigger is added, so that building doesn't set off the ad.
    ad.setActive(false);
    addInterstitialTrigger(ad, false, "LevelComplete");
    out.levelCompleteAd = ad;

    // Set by `buildWinPanel` above, so this can't move ahead of that call.
    debugTransform& reward = *out.meter;
    reward.CashPrefab_Next = coins;
    reward.ProgresssionPanel = progression;
    reward.LevelCompleteAd = ad;
    return out;
}

}  // namespace bc::scenes
