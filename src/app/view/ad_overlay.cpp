/*
 * Shows the sandbox ads straight from the state of the ad services and keeps none of its own. draw
 * looks each service up on the engine, passes over those that are missing, and adds the banners,
 * then the toast, then the full-screen ad. takesPointer is asked before the game sees a pointer
 * event and hands a press on the close button to the ad stage as a choice. adScreenText words the
 * ad for both draw and the state reports, so the two cannot differ.
 */
#include "app/view/ad_overlay.h"

#include <cmath>

#include "app/view/front_end_input.h"
#include "platform/engine/engine.h"
#include "platform/sdk/ad_stage.h"
#include "platform/sdk/mediation_ads_sandbox.h"
#include "platform/sdk/primary_ads_sandbox.h"
#include "platform/sdk/toast.h"

namespace bc {

namespace {

constexpr Colour kShade{0.04f, 0.04f, 0.08f, 0.97f};
constexpr Colour kCard{0.16f, 0.18f, 0.26f, 1};
constexpr Colour kText{1, 1, 1, 1};
constexpr Colour kDim{0.75f, 0.78f, 0.85f, 1};
constexpr Colour kClose{0.85f, 0.25f, 0.25f, 1};
// See-through: the menu's bottom buttons sit under the bottom banner and must stay readable.
constexpr Colour kBanner{0.93f, 0.80f, 0.30f, 0.6f};
constexpr Colour kBannerText{0.15f, 0.12f, 0.05f, 1};
constexpr Colour kToastBack{0.12f, 0.12f, 0.12f, 0.9f};

std::string formatName(const StagedAd& ad) {
    if (ad.format == "rewarded") return "Rewarded video";
    if (ad.format == "rewarded-interstitial") return "Rewarded interstitial";
    if (ad.format == "app-open") return "App-open ad";
    // Any format not named above, an unknown one included, is shown as an interstitial.
    return "Interstitial ad";
}

std::string networkName(const StagedAd& ad) {
    return ad.sdk == MediationAdsSandbox::kSdk ? "mediation network" : "primary network";
}

}  // namespace

std::optional<AdOverlay::AdScreenText> AdOverlay::adScreenText(const Engine& engine) {
    const AdStage* stage = engine.service<AdStage>();
    if (!stage || !stage->current()) return std::nullopt;
    const StagedAd& ad = *stage->current();
    AdScreenText out;
    out.title = "Sandbox ad\n" + formatName(ad) + "\n" + networkName(ad);
    // Rounded up, so 4.2 s left shows 5 and 0.3 s still shows 1. The closing text therefore
    // appears only once nothing remains, the same moment from which takesPointer answers Finish.
    const int seconds = static_cast<int>(std::ceil(stage->remaining()));
    if (seconds > 0) {
        out.countdown = (ad.rewarded ? "Reward in " : "Ad ends in ") + std::to_string(seconds) +
                        " s\nclose now and earn nothing";
    } else {
        out.countdown = ad.rewarded ? "Reward earned: close the ad" : "Close the ad";
    }
    return out;
}

void AdOverlay::draw(const Engine& engine, DrawList& list) {
    const auto* mediation = engine.service<MediationAdsSandbox>();
    if (mediation && mediation->bannerVisible()) {
        list.addRect(kMediationBanner, kBanner);
        list.addText("Sandbox banner (mediation network)", kMediationBanner, 16, kBannerText,
                     TextAlign::Centre);
    }
    // Independent of the mediation banner: both strips can be up at once.
    const auto* primary = engine.service<PrimaryAdsSandbox>();
    if (primary && primary->bannerVisible()) {
        list.addRect(kPrimaryBanner, kBanner);
        list.addText("Sandbox banner (primary network)", kPrimaryBanner, 16, kBannerText,
                     TextAlign::Centre);
    }
    if (const auto* toast = engine.service<ToastSandbox>()) {
        const std::string text = toast->visibleText();
        if (!text.empty()) {
            list.addRect(kToast, kToastBack);
            list.addText(text, kToast, 18, kText, TextAlign::Centre);
        }
    }
    const auto screen = adScreenText(engine);
    if (!screen) return;
    list.addRect({0, 0, kCanvasWidth, kCanvasHeight}, kShade);
    // In canvas units. The card spans y 250 to 550, with the title in 270 to 380 and the countdown
    // in 410 to 510, so the two blocks do not overlap.
    const UiRect card{30, 250, 330, 300};
    list.addRect(card, kCard);
    list.addText(screen->title, {card.x, card.y + 20, card.width, 110}, 22, kText,
                 TextAlign::Centre);
    list.addText(screen->countdown, {card.x, card.y + 160, card.width, 100}, 20, kDim,
                 TextAlign::Centre);
    // Sits above the card, on the shade, so it has to be added after the shade that spans the
    // whole canvas.
    list.addRect(kCloseButton, kClose);
    list.addText("X", kCloseButton, 28, kText, TextAlign::Centre);
}

bool AdOverlay::takesPointer(Engine& engine, const FrontEndInput& input, PointerEventType type,
                             Vec2 window) {
    AdStage* stage = engine.service<AdStage>();
    if (!stage || !stage->showing()) return false;
    if (type == PointerEventType::Up || type == PointerEventType::Cancel) return false;
    // The button's rectangle is in canvas units, so the window point is converted before the test.
    if (type == PointerEventType::Down && kCloseButton.contains(input.toLogical(window))) {
        // With 0.3 s left the choice is Close; at 0 it is Finish.
        stage->choose(stage->remaining() > 0 ? AdChoice::Close : AdChoice::Finish);
    }
    // Taken even when the press missed the button, so nothing under the ad reacts to it.
    return true;
}

}  // namespace bc
