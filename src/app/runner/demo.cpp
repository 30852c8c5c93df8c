#include "app/runner/demo.h"

#include <ostream>

#include "app/runner/session.h"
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
        const EventRecord& r = session.events().records().back();
        if (r.sdk != "game-analytics" || r.call != "progression_event") return;
        const EventValue* status = r.argument("status");
        const EventValue* name = r.argument("name");
        if (!status || !name || !std::holds_alternative<int64_t>(*status)) return;
        const std::string level =
            std::holds_alternative<std::string>(*name) ? std::get<std::string>(*name) : "?";
        char t[16];
        std::snprintf(t, sizeof t, "%7.1fs", session.engine().time().unscaledTime());
        switch (std::get<int64_t>(*status)) {
            case 1: ++tally.played; out << t << "  level " << level << " starts\n"; break;
            case 2: ++tally.won; out << t << "  level " << level << " won\n"; break;
            case 3: ++tally.lost; out << t << "  level " << level << " failed\n"; break;
            default: break;
        }
    });
}

bool visible(Session& s, const char* name) { return s.engine().find(name) != nullptr; }

}  // namespace

bool runDemo(Session& session, std::ostream& out) {
    Tally tally;
    narrate(session, out, tally);
    out << "demo: a headless session from the splash screen\n";
    HeadlessDriver& driver = session.driver();
    const int fps = 60;
    const int levelsToPlay = 3;
    for (int level = 0; level < levelsToPlay; ++level) {
        if (!driver.runUntil([&] { return visible(session, "TapToStart"); }, 20.0, fps)) {
            out << "demo: the main menu did not appear; stopping\n";
            break;
        }
        ScriptCommand press;
        press.kind = CommandKind::Press;
        press.name = "TapToStart";
        if (!session.run(press)) return false;
        ScriptCommand hold;
        hold.kind = CommandKind::Hold;
        if (!session.run(hold)) return false;
        const bool ended = driver.runUntil(
            [&] { return visible(session, "WinPanel") || visible(session, "GameFailPanel"); },
            300.0, fps);
        ScriptCommand release;
        release.kind = CommandKind::Release;
        session.run(release);
        if (!ended) {
            out << "demo: the level did not end; stopping\n";
            break;
        }
        driver.advance(5.0, fps);  // let the results play out
        for (const char* next : {"progressionNoThanksBtn", "Nothanks", "ReviveNoThanks", "OnRestartBtnClick"}) {
            ScriptCommand tap;
            tap.kind = CommandKind::Press;
            tap.name = next;
            if (visible(session, next) && session.run(tap)) driver.advance(3.0, fps);
        }
    }
    out << "demo: " << tally.played << " levels played, " << tally.won << " won, " << tally.lost
        << " lost, cash " << session.prefs().getInt("Cash", 100) << "\n";
    return true;
}

}  // namespace bc::app
