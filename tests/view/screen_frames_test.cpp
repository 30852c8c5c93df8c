// Every screen a player meets, reached through the shipped scenes and drawn as a front end
// draws it: no picture shows as its sprite's name, no two texts of a screen run into each
// other, and every text stays on the logical screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/view/glyph_atlas.h"
#include "app/view/pictures/pictures.h"
#include "app/view/presenter.h"

namespace bc::app::test {
namespace {

struct ScreenCase {
    const char* screen;
    int levelIndex;      // the stored level to start on, or -1 for a fresh profile
    std::string script;  // from the splash scene to the screen
    const char* shows;   // an object that is active exactly while the screen is up
    // Rides on after the script, revived by a video after every crash, until `shows` is up.
    bool reviveUntilShown = false;
};

const std::vector<ScreenCase>& cases() {
    const std::string menu = "ads finish\nwait-until TapToStart 20\nwait 1\n";
    const std::string ride = "ads finish\nwait-until TapToStart 20\npress TapToStart\nhold\n";
    const std::string win = ride + "wait-until WinPanel 60\nrelease\nwait 1.5\n";
    const std::string bonus = menu + "press TapToStart\nwait-until Skip 5\n";
    static const std::vector<ScreenCase> all{
        {"splash", -1, "frames 5\n", "SplashLoading"},
        {"menu", -1, menu, "MainMenu"},
        {"store", -1, menu + "press OnShopButton\nframes 2\n", "Store"},
        {"armory", -1, menu + "press OnArmouryButton\nframes 2\n", "Shop"},
        {"exit", -1, menu + "back\nframes 2\n", "Exit"},
        {"settings", -1, menu + "press settingsBtn\nframes 2\n", "settings"},
        {"dialog", -1, menu + "press WatchMultipleVideosForCoins\nwait 2\n", "GetDialogBox"},
        {"bonus level", 2, bonus, "BonusLevel"},
        {"gameplay", -1, ride + "wait 3\n", "GampePlayPanel"},
        {"pause", -1, ride + "wait 3\nrelease\nback\nframes 2\n", "PausePanel"},
        {"win", -1, win, "WinPanel"},
        {"progression", -1, win + "press WatchAd\nwait 3\n", "ProgresssionPanel"},
        {"loading", -1,
         win + "press WatchAd\nwait 3\npress progressionNoThanksBtn\nwait-until loading 5\n"
               "frames 10\n",
         "loading"},
        {"fail", 1, ride + "wait-until GameFailPanel 40\nrelease\nwait 1\n", "GameFailPanel"},
        {"parcel offer", 2, bonus + "press Skip\nhold\nwait-until parcelScreen 40\n",
         "parcelScreen"},
        {"shooting", 4, ride + "wait-until ShootingScreen 60\nrelease\nframes 2\n",
         "ShootingScreen"},
        {"rate-us", 1, ride, "rateUsPanel", true},
        {"consent", -1,
         menu + "press settingsBtn\nframes 2\npress LoadUmpScene\nwait-until ConsentCanvas 10\n"
                "wait 1\n",
         "ConsentCanvas"},
    };
    return all;
}

const GlyphAtlas& font() {
    static GlyphAtlas atlas;
    static const bool loaded = [] {
        std::string why;
        return atlas.loadFile(kGameFontPath, why);
    }();
    EXPECT_TRUE(loaded) << "the game's font";
    return atlas;
}

// Where a text command's letters actually land, measured with the game's own font.
UiRect inked(const DrawList& list, const DrawCommand& c) {
    const std::string& words = list.text(c);
    float width = 0;
    int lines = 0;
    size_t start = 0;
    while (start <= words.size()) {
        size_t end = words.find('\n', start);
        if (end == std::string::npos) end = words.size();
        width = std::max(width, font().lineWidth(words.substr(start, end - start), c.fontSize));
        ++lines;
        start = end + 1;
    }
    const float height = c.fontSize * static_cast<float>(lines);
    float x = c.rect.x;
    if (c.align == TextAlign::Centre) x = c.rect.centre().x - width / 2;
    if (c.align == TextAlign::Right) x = c.rect.right() - width;
    // Glyphs sit inside their line: a little of the line's height is air above and below.
    constexpr float kAir = 0.15f;
    return {x, c.rect.centre().y - height / 2 + c.fontSize * kAir, width,
            height - 2 * c.fontSize * kAir};
}

float overlap(const UiRect& a, const UiRect& b) {
    const float w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const float h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

bool covers(const UiRect& outer, const UiRect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

class ScreenFramesTest : public ScenarioTest {
protected:
    void reach(const ScreenCase& c) {
        if (c.levelIndex >= 0) {
            ASSERT_EQ(command({"prefs", "set", "BrindlecourtCurrentLevel", "int",
                               std::to_string(c.levelIndex), "--data", data.string()}),
                      0)
                << cmdErr.str();
        }
        start();
        play(c.script);
        for (int crash = 0; c.reviveUntilShown && crash < 10; ++crash) {
            Engine& engine = session->engine();
            ASSERT_TRUE(session->driver().runUntil(
                [&] { return engine.find("GameFailPanel") || engine.find(c.shows); }, 120, 60));
            if (engine.find(c.shows)) break;
            play("release\nwait 1\npress ReviveButton\nwait 1\nhold\n");
        }
        if (c.reviveUntilShown) play("release\nwait 1\n");
        ASSERT_NE(session->engine().find(c.shows), nullptr) << c.shows << " is on the screen";
    }

    void checkFrame(const char* screen) {
        Presenter presenter;
        WorldFrame world;
        DrawList list;
        presenter.present(session->engine(), WindowFit::forWindow(390, 844), world, list);

        std::set<std::string> sprites;
        for (const DescribedCanvas& canvas : presenter.screen().canvases)
            for (const DescribedElement& e : canvas.elements)
                if (e.image && !e.image->sprite.empty()) sprites.insert(e.image->sprite);
        for (const std::string& sprite : sprites)
            EXPECT_NE(pictures::findPicture(sprite), nullptr) << screen << ": " << sprite;

        struct Shown {
            std::string words;
            UiRect ink;
        };
        std::vector<Shown> shown;
        const auto& commands = list.commands();
        for (size_t i = 0; i < commands.size(); ++i) {
            const DrawCommand& c = commands[i];
            if (c.kind != DrawKind::Text || c.colour.a < 0.05f) continue;
            const std::string& words = list.text(c);
            EXPECT_FALSE(sprites.count(words)) << screen << " prints the sprite name " << words;
            const UiRect ink = inked(list, c);
            EXPECT_GE(ink.x, -0.5f) << screen << ": '" << words << "' off the left";
            EXPECT_LE(ink.right(), kCanvasWidth + 0.5f) << screen << ": '" << words << "'";
            EXPECT_GE(ink.y, -0.5f) << screen << ": '" << words << "' off the top";
            EXPECT_LE(ink.bottom(), kCanvasHeight + 0.5f) << screen << ": '" << words << "'";
            // A text under an opaque panel drawn later is out of sight, not in the way.
            const bool hidden = std::any_of(commands.begin() + static_cast<long>(i) + 1,
                                            commands.end(), [&](const DrawCommand& later) {
                                                return later.kind == DrawKind::Rect &&
                                                       later.colour.a >= 0.85f &&
                                                       covers(later.rect, ink);
                                            });
            if (!hidden) shown.push_back({words, ink});
        }
        EXPECT_FALSE(shown.empty()) << screen << " says something";
        for (size_t a = 0; a < shown.size(); ++a) {
            for (size_t b = a + 1; b < shown.size(); ++b) {
                EXPECT_LT(overlap(shown[a].ink, shown[b].ink), 2.0f)
                    << screen << ": '" << shown[a].words << "' runs into '" << shown[b].words
                    << "'";
            }
        }
    }
};

TEST_F(ScreenFramesTest, EveryScreenShowsPicturesAndTextsThatStayApartAndOnTheScreen) {
    for (const ScreenCase& c : cases()) {
        SCOPED_TRACE(c.screen);
        std::filesystem::remove_all(data);
        reach(c);
        if (HasFatalFailure()) return;
        checkFrame(c.screen);
        session.reset();
    }
}

// The settings card's own close control does what the top bar's settings button does, so the
// two never disagree about whether the card is open.
TEST_F(ScreenFramesTest, TheSettingsCardClosesFromItsOwnCloseControl) {
    start();
    play("ads finish\nwait-until TapToStart 20\npress settingsBtn\nframes 2\n");
    ASSERT_NE(session->engine().find("settings"), nullptr);
    play("press CloseSettings\nframes 2\n");
    EXPECT_EQ(session->engine().find("settings"), nullptr);
    play("press settingsBtn\nframes 2\n");
    EXPECT_NE(session->engine().find("settings"), nullptr) << "one press opens it again";
    play("press settingsBtn\nframes 2\n");
    EXPECT_EQ(session->engine().find("settings"), nullptr);
}

}  // namespace
}  // namespace bc::app::test
