// The game as the page runs it, without a browser: the page's frames, pointers, visibility and
// audio pulls against the real content and scenes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/replay/content_identity.h"
#include "app/replay/recording.h"
#include "app/replay/replay_player.h"
#include "app/view/synth_mixer.h"
#include "app/web/web_game.h"
#include "audio/haptics_controller.h"
#include "platform/input/input.h"
#include "platform/prefs/memory_preference_backend.h"
#include "platform/sdk/event_log.h"
#include "platform/ui/button.h"

namespace bc::web::test {
namespace {

std::filesystem::path contentFolder() {
    if (const char* dir = std::getenv("BC_TEST_SOURCE_DIR"); dir && *dir) {
        return std::filesystem::path(dir) / "content";
    }
    std::filesystem::path p = std::filesystem::current_path();
    while (!std::filesystem::exists(p / "content" / "levels.json") && p != p.parent_path()) {
        p = p.parent_path();
    }
    return p / "content";
}

class WebGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        content::LoadResult loaded = content::loadContent(contentFolder());
        ASSERT_TRUE(loaded.ok()) << (loaded.faults.empty() ? "" : loaded.faults[0]);
        PageCalls calls;
        calls.openAddress = [this](const std::string& a) { opened.push_back(a); };
        calls.log = [this](const LogLine& line) { logged.push_back(line.text); };
        calls.event = [this](const std::string& line) { events.push_back(line); };
        calls.vibrate = [this](int milliseconds) { pulses.push_back(milliseconds); };
        game = std::make_unique<WebGame>(std::move(*loaded.content), calls);
        ASSERT_TRUE(game->boot([this](Log&, std::string&) {
            return std::unique_ptr<PreferenceBackend>(
                std::make_unique<MemoryPreferenceBackend>(storage));
        })) << game->error();
    }

    // Frames of the page at 60 a second on a phone-sized canvas (two device pixels a point).
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            now += 1.0 / 60;
            game->frame(now, kWidth, kHeight);
        }
    }
    nlohmann::json state() { return nlohmann::json::parse(game->stateJson()); }
    bool logSays(const std::string& fragment) const {
        for (const auto& line : logged) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    static constexpr int kWidth = 780, kHeight = 1688;
    std::shared_ptr<MemoryPreferenceStorage> storage = std::make_shared<MemoryPreferenceStorage>();
    std::unique_ptr<WebGame> game;
    std::vector<std::string> opened, logged, events;
    std::vector<int> pulses;
    double now = 1000;  // the page's clock does not start at zero
};

TEST_F(WebGameTest, ThePageFramesRunTheGameFromTheSplashToTheMenuAndDrawIt) {
    EXPECT_TRUE(game->list().commands().empty());
    frames(60 * 6);
    nlohmann::json s = state();
    EXPECT_EQ(s["scene"], "MainMenu");
    EXPECT_NEAR(s["time"]["real"].get<double>(), 6.0, 0.05)
        << "real time starts at the first frame";
    EXPECT_FALSE(game->list().commands().empty()) << "the menu's UI";
    EXPECT_TRUE(game->world().hasCamera);
    EXPECT_FALSE(game->world().meshes.empty()) << "the level behind the menu";
    const WindowFit& fit = game->fit();
    EXPECT_NEAR(fit.scale, 2, 1e-4f) << "the canvas is the logical screen at twice the density";
    EXPECT_NEAR(fit.offset.x, 0, 0.5f);
    EXPECT_FALSE(events.empty()) << "the event log reaches the page";
    EXPECT_FALSE(s["elements"].empty());
}

TEST_F(WebGameTest, OnlyWebAddressesLeaveTheGame) {
    frames(1);
    Application& app = game->host().engine().application();
    app.openURL("javascript:alert(document.cookie)");
    app.openURL("https://example.org/privacy");
    frames(1);
    app.openURL("https://example.org/store");
    frames(2);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy",
                                                "https://example.org/store"}));
    EXPECT_TRUE(logSays("refused to open \"javascript:alert(document.cookie)\""));
}

TEST_F(WebGameTest, ThePagesConnectionBringsTheNoInternetPanelAndOkTakesItAway) {
    auto panelUp = [this] {
        const nlohmann::json s = state();
        for (const auto& p : s["panels"])
            if (p == "noInternetPanel") return true;
        return false;
    };
    game->setOnline(false);  // navigator.onLine before the first frame
    frames(2);
    EXPECT_TRUE(panelUp());
    frames(60 * 4);
    EXPECT_TRUE(panelUp()) << "over the menu as well";
    game->setOnline(true);  // the page's online event
    frames(1);
    EXPECT_TRUE(panelUp()) << "until OK is pressed";
    game->host()
        .engine()
        .find("OnOkInternetConnectionPanel")
        ->getComponent<Button>()
        ->onClick.invoke();
    frames(1);
    EXPECT_FALSE(panelUp());
}

TEST_F(WebGameTest, HidingThePageLetsGoOfHeldPointersSoTheNextPressCounts) {
    // Coming back shows the app-open ad; this player closes every ad at once.
    game->setAdPolicy(2);
    frames(60 * 4);
    const Input& input = game->host().input();
    const Vec2 middle{kWidth / 2.0f, kHeight / 2.0f};
    struct Case {
        const char* what;
        std::function<void(PointerEventType)> press;
    } cases[] = {
        {"mouse", [&](PointerEventType t) { game->mouse(t, middle); }},
        {"finger", [&](PointerEventType t) { game->touch(t, 7, middle); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.press(PointerEventType::Down);
        frames(1);
        EXPECT_TRUE(input.pointerHeld());
        game->setPaused(true);
        frames(1);
        EXPECT_FALSE(input.pointerHeld());
        game->setPaused(false);
        frames(2);  // the app-open ad shown on the return is closed
        c.press(PointerEventType::Down);
        frames(1);
        EXPECT_TRUE(input.pointerHeld()) << "the press after coming back is not dropped";
        c.press(PointerEventType::Up);
        frames(1);
        EXPECT_FALSE(input.pointerHeld());
    }
}

// The centre of an active UI element, in canvas pixels (the canvas is two pixels a point).
std::optional<Vec2> centreOf(const nlohmann::json& state, const std::string& name) {
    for (const auto& e : state["elements"]) {
        if (e["name"] != name) continue;
        const auto& r = e["rect"];
        return Vec2{(r[0].get<float>() + r[2].get<float>() / 2) * 2,
                    (r[1].get<float>() + r[3].get<float>() / 2) * 2};
    }
    return std::nullopt;
}

TEST_F(WebGameTest, HapticPulsesReachThePageInMillisecondsUnlessVibrationIsOff) {
    frames(60 * 4);
    HapticsController::Vibrate(game->host().engine(), 5);  // hundredths of a second
    frames(1);
    EXPECT_EQ(pulses, std::vector<int>{50});
    HapticsController::isVibrations = false;
    HapticsController::Vibrate(game->host().engine(), 5);
    frames(1);
    HapticsController::isVibrations = true;
    EXPECT_EQ(pulses, std::vector<int>{50}) << "the player switched vibration off";
}

TEST_F(WebGameTest, TheScreenStaysAwakeOnTheRidingScreenOnly) {
    frames(60 * 4);
    EXPECT_FALSE(game->wantsScreenAwake()) << "the menu may let the phone dim";
    const auto start = centreOf(state(), "TapToStart");
    ASSERT_TRUE(start);
    game->touch(PointerEventType::Down, 1, *start);
    frames(1);
    game->touch(PointerEventType::Up, 1, *start);
    frames(60 * 6);  // the level's intro keeps the riding screen hidden for up to 5 s
    EXPECT_TRUE(game->wantsScreenAwake());
    game->setPaused(true);
    EXPECT_FALSE(game->wantsScreenAwake()) << "a hidden page holds no wake lock";
    game->setPaused(false);
    EXPECT_TRUE(game->wantsScreenAwake());
}

TEST_F(WebGameTest, AudioPullsGiveWhatWasAskedUpToALimit) {
    EXPECT_EQ(game->sampleRate(), 48000);
    EXPECT_TRUE(game->pullAudio(0).empty());
    EXPECT_TRUE(game->pullAudio(-5).empty());
    EXPECT_EQ(game->pullAudio(2400).size(), 2400u * SynthMixer::kChannels);
    EXPECT_EQ(game->pullAudio(1 << 30).size(),
              static_cast<std::size_t>(WebGame::kMostAudioFrames) * SynthMixer::kChannels);
}

TEST_F(WebGameTest, AfterQuittingFramesChangeNothing) {
    frames(10);
    game->host().engine().application().quit();
    frames(1);
    ASSERT_TRUE(game->hasQuit());
    const auto frameCount = game->host().engine().time().frameCount();
    frames(10);
    EXPECT_EQ(game->host().engine().time().frameCount(), frameCount);
    EXPECT_TRUE(state()["quit"].get<bool>());
}

}  // namespace
}  // namespace bc::web::test

namespace bc::web::test {
namespace {

// The page's own inputs, including the ones that let go of pointers on their way (hiding the
// page with a finger down), recorded and replayed: the same event log and preferences, and
// nothing the game did by itself in a frame recorded as if the page had done it.
TEST_F(WebGameTest, ThePagesRecordingReplaysToTheSameEnd) {
    std::string why;
    const auto identity = replay::contentIdentity(contentFolder(), why);
    ASSERT_TRUE(identity) << why;
    EXPECT_EQ(game->recording(), "") << "nothing before the recording starts";
    game->startRecording(*identity);
    game->setAdPolicy(2);
    const Vec2 middle{kWidth / 2.0f, kHeight / 2.0f};
    frames(60 * 4);
    game->touch(PointerEventType::Down, 7, middle);
    frames(3);
    game->touch(PointerEventType::Move, 7, {middle.x + 30, middle.y});
    game->setPaused(true);
    frames(2);
    game->setPaused(false);
    game->mouse(PointerEventType::Down, middle);
    frames(2);
    game->mouse(PointerEventType::Up, middle);
    game->backKey();
    game->setOnline(false);
    frames(30);
    game->setOnline(true);
    frames(30);

    const replay::RecordingRead read = replay::readRecording(game->recording());
    // The game's single instances are class-wide: the page's game must be gone before the
    // replay's takes them, as it is in the replaying process.
    game.reset();
    ASSERT_TRUE(read.recording) << read.error;
    EXPECT_EQ(read.recording->header.host, "page");
    content::LoadResult loaded = content::loadContent(contentFolder());
    ASSERT_TRUE(loaded.ok());
    replay::ReplayPlayer player(*read.recording, *loaded.content, {});
    ASSERT_TRUE(player.play()) << player.error();
    EXPECT_EQ(player.differences(), std::vector<std::string>{});
    const auto& replayed = player.engine().service<EventLog>()->records();
    ASSERT_EQ(replayed.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(replayed[i].toJson(), events[i]) << i;
}

}  // namespace
}  // namespace bc::web::test
