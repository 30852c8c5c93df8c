/*
 * Plays the game unattended through the same commands a script has, printing a line for each step.
 * runDemo waits for the menu, has rideOnce play one level, then leaves the win or fail panel, for
 * up to six rides. The list of crash times ties the rides together: a failed ride adds to it, the
 * next one lets go of the screen before each time in it, and a win empties it. Level counts come
 * separately, from the analytics events narrate listens to.
 */
#include "app/runner/demo.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "app/runner/session.h"
#include "combat/player_gun.h"
#include "platform/prefs/preference_store.h"
#include "platform/sdk/event_log.h"

namespace bc::app {

namespace {

struct Tally {
    int played = 0, won = 0, lost = 0;
};

// Tells the progression events of the game-analytics sandbox as they happen.
void narrate(Session& session, std::ostream& out, Tally& tally) {
    session.events().addWriter([&session, &out, &tally](const std::string&) {
        // Relies on the log appending a record before it calls its writers: the newest record is
        // then the one being told, with typed arguments in place of the line's text.
        const EventRecord& r = session.events().records().back();
        if (r.sdk != "game-analytics" || r.call != "progression_event") return;
        const EventValue* status = r.argument("status");
        const EventValue* name = r.argument("name");
        if (!status || !name || !std::holds_alternative<int64_t>(*status)) return;
        const std::string level =
            std::holds_alternative<std::string>(*name) ? std::get<std::string>(*name) : "?";
        char t[16];
        // Seven columns and the "s" make eight, two spaces follow, and so the lines without a time
        // are indented by ten.
        std::snprintf(t, sizeof t, "%7.1fs", session.engine().time().unscaledTime());
        switch (std::get<int64_t>(*status)) {
            case 1:
                ++tally.played;
                out << t << "  level " << level << " starts\n";
                break;
            case 2:
                ++tally.won;
                out << t << "  level " << level << " won\n";
                break;
            case 3:
                ++tally.lost;
                out << t << "  level " << level << " failed\n";
                break;
            default:
                break;
        }
    });
}

bool visible(Session& s, const char* name) {
    return s.engine().find(name) != nullptr;
}

// Runs as a script's press would, so false means the command failed and session.error() is what
// runSim prints.
bool press(Session& s, const char* name) {
    ScriptCommand c;
    c.kind = CommandKind::Press;
    c.name = name;
    return s.run(c);
}

bool finger(Session& s, CommandKind kind) {
    ScriptCommand c;
    c.kind = kind;
    return s.run(c);
}

// The gun the game would find now: the one found before while nothing was added, removed,
// shown or hidden since (the search walks every object and its components, every frame of a
// combat stretch).
class GunFinder {
public:
    PlayerGun* find(const Engine& engine) {
        const uint64_t structure = engine.structureVersion();
        // A gun on its way out is dropped even if the version has not moved. Finding none is
        // remembered too, so the search is not repeated until something changes.
        if (structure != foundAt_ || (gun_ && gun_->gameObject().isDestroying())) {
            gun_ = Ref<PlayerGun>(engine.findObjectOfType<PlayerGun>());
            foundAt_ = structure;
        }
        return gun_.get();
    }

private:
    Ref<PlayerGun> gun_;
    // A start value no real version is expected to have, so the first call searches.
    uint64_t foundAt_ = UINT64_MAX;
};

// On a combat stretch the rider fires whenever the gun is ready; the gun picks its targets.
void fireWhenReady(Session& s, GunFinder& guns) {
    if (!visible(s, "ShootingScreen")) return;
    if (PlayerGun* gun = guns.find(s.engine())) gun->Fire();
}

}  // namespace

// `crashes` is both read and updated: seconds of holding, in ascending order, for the current
// level only.
RideOutcome rideOnce(Session& session, std::vector<double>& crashes, std::ostream& out) {
    HeadlessDriver& driver = session.driver();
    const int fps = 60;
    if (!press(session, "TapToStart")) return RideOutcome::Stuck;
    if (visible(session, "Skip")) {
        out << "          bonus-level skin offer: skipped\n";
        if (!press(session, "Skip")) return RideOutcome::Stuck;
    }
    if (!finger(session, CommandKind::Hold)) return RideOutcome::Stuck;
    // The demo watches no videos: the parcel shop's offer is turned down.
    auto declineParcels = [&] {
        if (!visible(session, "parcelScreen")) return;
        out << "          parcel shop: no thanks\n";
        press(session, "ParcelOfferCard/No");
    };
    GunFinder guns;
    // More than a test: while runUntil asks whether the ride is over, this also turns down the
    // parcel offer and fires the gun.
    auto over = [&] {
        declineParcels();
        fireWhenReady(session, guns);
        return visible(session, "WinPanel") || visible(session, "GameFailPanel") ||
               visible(session, "rateUsPanel");
    };
    auto now = [&] { return session.engine().time().unscaledTime(); };
    const double rideStart = now();
    double paused = 0;
    bool ended = false;
    for (double crashAt : crashes) {
        // A crash at 30 s means holding until 28.5 s, letting go for 2.5 s and holding again.
        // Those 2.5 s go into `paused`, so the held time still reads 28.5 and a second crash at 35
        // s leaves 33.5 - 28.5 = 5 s to hold. A crash before 1.5 s gives a negative time, which
        // max raises to 0.
        const double holdUntil = crashAt - 1.5;
        ended = driver.runUntil(over, std::max(0.0, holdUntil - (now() - rideStart - paused)), fps);
        if (ended) break;
        out << "          waiting for the traffic to pass\n";
        finger(session, CommandKind::Release);
        driver.advance(2.5, fps);
        paused += 2.5;
        finger(session, CommandKind::Hold);
    }
    ended = ended || driver.runUntil(over, 300.0, fps);
    // Measured before the rate-us wait below and without the pauses, so it is on the same scale as
    // `crashes`.
    const double heldFor = now() - rideStart - paused;
    finger(session, CommandKind::Release);
    if (ended && visible(session, "rateUsPanel")) {
        driver.advance(1.0, fps);
        out << "          rate-us panel: five stars\n";
        if (!press(session, "EnableStars4")) return RideOutcome::Stuck;
        ended = driver.runUntil([&] { return visible(session, "WinPanel"); }, 10.0, fps);
    }
    // Reached when no panel came within the last 300 s, or when no win panel followed the rating
    // within 10 s.
    if (!ended) return RideOutcome::Stuck;
    if (visible(session, "WinPanel")) {
        crashes.clear();
        return RideOutcome::Won;
    }
    // A panel seen at 32 s of holding is stored as 30. The list is sorted again because the loop
    // above works through it in ascending order.
    crashes.push_back(heldFor - 2.0);  // the fail panel opens 2 s after the crash
    std::sort(crashes.begin(), crashes.end());
    return RideOutcome::Failed;
}

bool runDemo(Session& session, std::ostream& out) {
    Tally tally;
    narrate(session, out, tally);
    out << "demo: a headless session from the splash screen; the rider holds the screen all the "
           "way\n";
    HeadlessDriver& driver = session.driver();
    const int fps = 60;
    const int attempts = 6;
    // Seconds of holding at which this level's earlier tries crashed; the next try lets go
    // before each of them for the traffic to pass.
    std::vector<double> crashes;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (!driver.runUntil([&] { return visible(session, "TapToStart"); }, 20.0, fps)) {
            out << "demo: the main menu did not appear; stopping\n";
            break;
        }
        out << "          menu: cash " << session.prefs().getInt("Cash", 100) << ", tap to start\n";
        const RideOutcome outcome = rideOnce(session, crashes, out);
        if (outcome == RideOutcome::Stuck) {
            out << "demo: the level did not end; stopping\n";
            break;
        }
        if (outcome == RideOutcome::Won) {
            driver.advance(4.0, fps);  // the reward meter swings; "no thanks" appears
            out << "          win panel: taking the base reward\n";
            if (!press(session, "Nothanks")) return false;
            // This screen may stay away; that is no failure, and the next round simply waits for
            // the menu.
            if (driver.runUntil([&] { return visible(session, "progressionContinBtn"); }, 10.0,
                                fps)) {
                driver.advance(4.0, fps);
                out << "          outfit progress, then back to the menu\n";
                press(session, "progressionContinBtn");
            }
        } else {
            driver.advance(2.0, fps);
            out << "          fail panel: no revive, restarting\n";
            if (!press(session, "Restart")) return false;
        }
    }
    out << "demo: " << tally.played << " level starts, " << tally.won << " won, " << tally.lost
        << " lost, cash " << session.prefs().getInt("Cash", 100) << "\n";
    // Also reached after the two early stops above; false comes only from a failed press on the
    // win or fail panel.
    return true;
}

}  // namespace bc::app
