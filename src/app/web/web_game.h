#pragma once
// The game as the browser page runs it, with everything that does not need a browser: the game
// host on the page's animation-frame clock, window pixels turned into the game's pointers, the
// frame described for the GPU renderer, the mix pulled for the page's audio output, and the
// state hook. The page-specific calls (open a tab, write to the console) come in as functions,
// so the same class runs under the native tests.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/view/draw_list.h"
#include "app/view/game_host.h"
#include "app/view/presenter.h"
#include "app/web/fed_clock.h"
#include "app/web/rider_tracker.h"
#include "platform/input/pointer_event.h"
#include "scenes/content/content.h"

namespace bc {
class FrontEndInput;
}

namespace bc::web {

struct PageCalls {
    // An address the game asked to open that passed isOpenableAddress.
    std::function<void(const std::string& address)> openAddress;
    // Every developer log line.
    std::function<void(const LogLine& line)> log;
    // Every event-log record as its JSON line.
    std::function<void(const std::string& jsonLine)> event;
    // A haptic pulse the game played, in whole milliseconds (at least 1).
    std::function<void(int milliseconds)> vibrate;
};

class WebGame {
public:
    // The most audio one pull may ask for (a second at the highest rate): a page that stalled
    // for longer skips ahead instead of mixing a backlog nobody will hear.
    static constexpr int kMostAudioFrames = 192000;

    WebGame(content::Content content, PageCalls calls, GameHostOptions options = {});
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // Boots the host; false, with error(), when the preferences cannot be opened.
    bool boot(const GameHost::PreferenceOpener& openPreferences);
    const std::string& error() const { return host_.error(); }

    // One animation frame: `seconds` is the page's timestamp, `width` x `height` the canvas in
    // device pixels. Runs one engine tick, opens what the game asked to open and describes the
    // frame in world() and list(). Does nothing once the game has quit.
    void frame(double seconds, int width, int height);

    // Pointer reports in canvas pixels. The mouse (or a pen) is one pointer; fingers are told
    // apart by the page's touch identifiers. Cancel lets every held pointer go without a click.
    void mouse(PointerEventType type, Vec2 canvas);
    void touch(PointerEventType type, int64_t finger, Vec2 canvas);

    // The device's back key: Escape, or the browser's back gesture on the page.
    void backKey();

    // The page was hidden or shown again: the engine pauses (the preferences commit) and every
    // held pointer is let go.
    void setPaused(bool paused);
    // What the sandbox ad networks' player does with every full-screen ad from now on:
    // 0 decides each on the ad screen, 1 watches each to the end, 2 closes each at once,
    // 3 lets each fail to display; anything else is ignored.
    void setAdPolicy(int policy);

    // The page's connection (navigator.onLine and its online and offline events).
    void setOnline(bool online);

    // The next `frames` frames of the mix, SynthMixer::kChannels samples each; valid until the
    // next call. Asking for fewer than one frame gives an empty span.
    std::span<const float> pullAudio(int frames);
    int sampleRate();

    // Whether the screen should stay awake: the player is on the riding screen, where a held
    // finger and no touches elsewhere would otherwise let the phone dim and lock.
    bool wantsScreenAwake() const;

    const Presenter& presenter() const { return presenter_; }
    const WorldFrame& world() const { return world_; }
    const DrawList& list() const { return list_; }
    // Where the logical screen sat on the canvas in the last frame.
    const WindowFit& fit() const { return fit_; }
    std::string stateJson();
    bool hasQuit() const;

    // Writes the session down from here on (after boot), for `brindlecourt replay`.
    void startRecording(uint64_t contentIdentity);
    // The recording so far, sealed as if the session ended now; empty when none was started.
    std::string recording() const;

    GameHost& host() { return host_; }

private:
    void openRequestedAddresses();
    void forwardHaptics();

    content::Content content_;  // before the host: its scenes read it on every load
    PageCalls calls_;
    FedClock clock_;
    GameHost host_;
    std::unique_ptr<FrontEndInput> input_;
    Presenter presenter_;
    DrawList list_;
    WorldFrame world_;
    RiderTracker rider_;
    std::vector<float> audio_;
    size_t addressesSeen_ = 0;
    size_t hapticsSeen_ = 0;
    WindowFit fit_;
    std::string recording_;
};

}  // namespace bc::web
