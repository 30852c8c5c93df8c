#include "app/desktop/screen_gallery.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>

#include "app/desktop/desktop_setup.h"
#include "app/desktop/scripted_run.h"
#include "app/runner/session.h"
#include "app/view/camera_projection.h"
#include "platform/engine/engine.h"
#include "platform/paths/spline_follower.h"
#include "platform/sdk/ad_stage.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/camera.h"
#include "run/hazard_warning_mark.h"
#include "run/player_controller.h"
#include "scenes/content/route_hazards.h"

namespace bc::desktop {

namespace {

constexpr int kWindowWidth = 390, kWindowHeight = 844;  // the logical screen, pixel for pixel
constexpr const char* kStartButton = "TapToStart";

class Gallery {
public:
    Gallery(const content::Content& content, const DesktopOptions& options)
        : content_(content), options_(options) {}

    bool failed() const { return failed_; }

    // A fresh game on level `levelIndex`, at its main menu.
    std::unique_ptr<ScriptedRun> fresh(int levelIndex) {
        auto run = std::make_unique<ScriptedRun>(content_, options_.seed);
        std::string why;
        if (!run->start(kWindowWidth, kWindowHeight, why)) {
            fail("starting the game: " + why);
            return nullptr;
        }
        run->chooseLevel(levelIndex);
        if (!run->runUntil([&] { return run->shows(kStartButton); }, 30)) {
            fail("the main menu did not come up");
            return nullptr;
        }
        run->runFor(0.5);
        return run;
    }

    void shot(ScriptedRun& run, const std::string& name) {
        CapturedFrame frame;
        std::string why;
        std::error_code ec;
        std::filesystem::create_directories(folder(), ec);
        const auto file = folder() / (name + ".png");
        const bool ok = run.capture(frame, why) &&
                        savePng(cropped(frame, run.window().screenRect()), file, why);
        if (!ok) return fail(file.string() + ": " + why);
        std::cout << "gallery: " << file.string() << "\n";
    }

    // Clicks and waits until `shown` is on the screen; says so when it does not come.
    bool open(ScriptedRun& run, const char* button, const char* shown, double seconds = 5) {
        if (run.click(button) && run.runUntil([&] { return run.shows(shown); }, seconds)) {
            run.runFor(0.4);
            return true;
        }
        fail(std::string("pressing ") + button + " did not show " + shown);
        return false;
    }

    static void watchAdsToTheEnd(ScriptedRun& run) {
        if (AdStage* stage = run.engine().service<AdStage>()) stage->setPolicy(AdPolicy::Finish);
    }

    static void skipBonusOffer(ScriptedRun& run) {
        run.runFor(0.1);
        if (run.shows("Skip")) run.click("Skip");
    }

    // From the menu onto the gameplay screen, ready to hold.
    bool startRiding(ScriptedRun& run) {
        if (!run.click(kStartButton)) return failed(std::string("no ") + kStartButton);
        skipBonusOffer(run);
        if (!run.runUntil([&] { return run.shows(app::kHoldAreaName); }, 15))
            return failed("the gameplay screen did not come up");
        return true;
    }

    // Whether a hazard's warning sign shows on the screen now.
    static bool warningOnScreen(ScriptedRun& run) {
        const Camera* camera = Camera::current(run.engine());
        if (!camera) return false;
        const CameraProjection view = CameraProjection::of(*camera);
        for (HazardWarningMark* m : run.engine().findObjectsOfType<HazardWarningMark>()) {
            Vec2 at;
            if (!m->mark || !m->mark->activeInHierarchy() ||
                !view.project(m->mark->transform().position(), at))
                continue;
            if (at.x > 20 && at.x < kCanvasWidth - 20 && at.y > 280 && at.y < kCanvasHeight - 120)
                return true;
        }
        return false;
    }

private:
    std::filesystem::path folder() const { return options_.gallery; }
    void fail(const std::string& what) {
        std::cout << "gallery: FAILED " << what << "\n";
        failed_ = true;
    }
    bool failed(const std::string& what) {
        fail(what);
        return false;
    }

    const content::Content& content_;
    const DesktopOptions& options_;
    bool failed_ = false;
};

void menuScreens(Gallery& g) {
    if (auto run = g.fresh(0)) {
        g.shot(*run, "screen-menu");
        Gallery::watchAdsToTheEnd(*run);
        // An upgrade bought, with cash where the balance allows it, else with a video.
        if (run->click("damageButton") || run->click("DamageUpgradeWatchAd")) {
            run->runFor(0.6);
            g.shot(*run, "screen-upgrades");
        } else {
            g.open(*run, "damageButton", "DamageUpgradePowerUpEffect");
        }
        if (g.open(*run, "WatchMultipleVideosForCoins", "GetDialogBox", 8))
            g.shot(*run, "screen-dialog");
    }
    if (auto run = g.fresh(0); run && g.open(*run, "settingsBtn", "settings"))
        g.shot(*run, "screen-settings");
    if (auto run = g.fresh(0); run && g.open(*run, "OnShopButton", "ShopItem0")) {
        g.shot(*run, "screen-store");
        if (g.open(*run, "BikeTab", "BikeTabItems")) g.shot(*run, "screen-shop");
    }
    // Past the first levels, so the armory offers its controls.
    if (auto run = g.fresh(2); run && g.open(*run, "OnArmouryButton", "GunsModelTouchArea"))
        g.shot(*run, "screen-armory");
}

// The tutorial from its first frame to the reload of the menu.
void tutorialScreens(Gallery& g) {
    auto run = g.fresh(0);
    if (!run || !g.startRiding(*run)) return;
    run->runFor(1.0);
    g.shot(*run, "screen-gameplay");
    run->holdFinger(app::kHoldAreaName);
    if (!run->runUntil([&] { return run->shows("WinPanel"); }, 240)) return;
    run->liftFinger();
    run->runFor(1.5);
    g.shot(*run, "screen-win");
    run->runFor(2.0);  // its way on shows after 3 s
    if (!g.open(*run, "Nothanks", "ProgresssionPanel", 10)) return;
    run->runFor(1.0);
    g.shot(*run, "screen-progression");
    for (const char* next : {"progressionContinBtn", "progressionNoThanksBtn"}) {
        if (run->shows(next) && run->click(next)) break;
    }
    if (run->runUntil([&] { return run->shows("loading"); }, 10)) {
        run->runFor(0.3);
        g.shot(*run, "screen-loading");
    }
}

// How far the rider has ridden along its route.
float ridden(ScriptedRun& run) {
    const auto* rider = run.engine().findObjectOfType<PlayerController>(true);
    return rider && rider->splineFollowAScript ? rider->splineFollowAScript->distance() : 0;
}

// Rides level `level` from the gameplay screen as a careful player does: holds, lets go short
// of each crossing a holding rider would meet, waits until it is clear, and rides on, until
// `done` (at most `seconds`).
bool rideAroundTraffic(ScriptedRun& run, const content::LevelLayout& level, float speed,
                       const std::function<bool()>& done, double seconds) {
    const double end = run.gameSeconds() + seconds;
    auto left = [&] { return std::max(0.0, end - run.gameSeconds()); };
    for (const content::Hazard& h : content::findHazards(level, speed)) {
        if (!h.triggerAt || !h.hitsHoldingRider) continue;
        run.holdFinger(app::kHoldAreaName);
        if (run.runUntil([&] { return done() || ridden(run) >= *h.triggerAt; }, left()) && done())
            return true;
        const double switchedOn = run.gameSeconds();
        if (run.runUntil([&] { return done() || ridden(run) >= h.routeAt - 15; }, left()) && done())
            return true;
        run.liftFinger();
        const double waited = run.gameSeconds() - switchedOn;
        double clear = waited;
        for (const content::TimeWindow& w : h.blocked) {
            if (w.until > waited) {
                clear = w.until + 0.3;
                break;
            }
        }
        run.runUntil([&] { return run.gameSeconds() >= switchedOn + clear; }, left());
    }
    run.holdFinger(app::kHoldAreaName);
    const bool reached = run.runUntil(done, left());
    run.liftFinger();
    return reached;
}

// Level 2: ridden with care to its finish, where the rating panel comes up; then held all the
// way into the junction car, which fails it.
void levelTwoScreens(Gallery& g, const content::Content& content) {
    if (auto run = g.fresh(1); run && g.startRiding(*run)) {
        const bool rated = rideAroundTraffic(
            *run, content.levels[1], content.levelTable.rider.maxSpeed,
            [&] { return run->shows("rateUsPanel"); }, 120);
        if (rated) {
            run->runFor(0.6);
            g.shot(*run, "screen-rate-us");
        } else {
            g.open(*run, "rateUsPanel", "rateUsPanel");  // says it never came
        }
    }
    if (auto run = g.fresh(1); run && g.startRiding(*run)) {
        run->holdFinger(app::kHoldAreaName);
        if (run->runUntil([&] { return run->shows("GameFailPanel"); }, 60)) {
            run->liftFinger();
            run->runFor(1.5);
            g.shot(*run, "screen-fail");
        }
    }
}

// Riding, caught while a hazard's warning sign shows (or after a while on the road).
void ridingShots(Gallery& g) {
    for (int level : {1, 2, 6}) {
        auto run = g.fresh(level);
        if (!run || !g.startRiding(*run)) continue;
        run->holdFinger(app::kHoldAreaName);
        run->runUntil(
            [&] {
                // The parcel shop's offer stops the bike: turned down, the ride goes on.
                if (run->shows("parcelScreen") && run->click("ParcelOfferCard/No")) {
                    run->liftFinger();
                    run->runFor(0.2);
                    run->holdFinger(app::kHoldAreaName);
                }
                return Gallery::warningOnScreen(*run);
            },
            40);
        run->runFor(0.2);
        g.shot(*run, "ride-level" + std::to_string(level + 1));
    }
}

}  // namespace

int runScreenGallery(const DesktopOptions& options) {
    SdlLibrary sdl;
    std::optional<content::Content> content = startHeadless(options.contentFolder, sdl, "gallery");
    if (!content) return kFailed;
    Gallery gallery(*content, options);
    menuScreens(gallery);
    tutorialScreens(gallery);
    levelTwoScreens(gallery, *content);
    ridingShots(gallery);
    std::cout << (gallery.failed() ? "gallery: FAILED\n" : "gallery: done\n");
    return gallery.failed() ? kFailed : kDone;
}

}  // namespace bc::desktop
