#pragma once
// The game in a real SDL window driven by a script instead of a player: frames of exactly
// 1/60 s of game time, taps and holds delivered as mouse and finger events through the same
// mapping as play, and pictures read back from the renderer. The self-test and the frame
// benchmark are built on it.

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/desktop/desktop_window.h"
#include "app/desktop/frame_capture.h"
#include "app/view/front_end_input.h"
#include "app/view/game_host.h"
#include "app/view/presenter.h"
#include "platform/ui/screen_description.h"

namespace bc::desktop {

class ScriptedRun {
public:
    static constexpr int kFramesPerSecond = 60;

    // Plays on a fresh profile in a folder of its own, removed again at the end.
    ScriptedRun(const content::Content& content, uint64_t seed);
    ~ScriptedRun();
    ScriptedRun(const ScriptedRun&) = delete;
    ScriptedRun& operator=(const ScriptedRun&) = delete;

    // Before `start`: writes the run down for `brindlecourt replay` (the content folder names
    // the content in it). `finishRecording` seals it and writes the event log and the
    // preferences beside it, as FILE.events and FILE.prefs; false with `why` when a file
    // cannot be written.
    void recordTo(std::filesystem::path file, std::filesystem::path contentFolder);
    bool finishRecording(std::string& why);

    // Opens the window and boots the game; false with `why`.
    bool start(int width, int height, std::string& why);
    // Before the menu is built: which level the fresh profile plays.
    void chooseLevel(int levelIndex);

    // One frame of game time; drawn and presented when `draw` is set.
    void frame(bool draw = false);
    // Frames until the condition holds; false after `seconds` of game time.
    bool runUntil(const std::function<bool()>& condition, double seconds, bool draw = false);
    bool runFor(double seconds, bool draw = false);

    // The active UI element of that name or path suffix, as the screen describes it now.
    std::optional<DescribedElement> element(const std::string& name) const;
    bool shows(const std::string& name) const { return element(name).has_value(); }
    // Where a logical point lands in the window's pixels.
    Vec2 toPixels(Vec2 logical) const { return window_.fit().toWindow(logical); }

    // A mouse click at the middle of the element; false when it is not shown.
    bool click(const std::string& name);
    // A finger put down at (and later lifted from) the middle of the element.
    bool holdFinger(const std::string& name);
    void liftFinger();
    // The same with the mouse button.
    bool holdMouse(const std::string& name);
    void releaseMouse();

    // Draws the current state (leaving out what the filters name) and reads it back.
    bool capture(CapturedFrame& frame, std::string& why,
                 const WorldFrameBuilder::Filter& hiddenWorld = {},
                 const UiView::Filter& hiddenUi = {});

    GameHost& host() { return *host_; }
    Engine& engine() { return host_->engine(); }
    DesktopWindow& window() { return window_; }
    const Presenter& presenter() const { return presenter_; }
    double gameSeconds() const { return clock_.now(); }

    // Time spent in the parts of the last drawn frame, in seconds.
    struct FrameCost {
        double tick = 0, present = 0, draw = 0;
    };
    const FrameCost& lastCost() const { return cost_; }

private:
    const content::Content& content_;
    std::filesystem::path dataFolder_;
    uint64_t seed_;
    ManualClock clock_;
    std::unique_ptr<GameHost> host_;
    DesktopWindow window_;
    std::unique_ptr<FrontEndInput> input_;
    Presenter presenter_;
    DrawList list_;
    Vec2 fingerAt_, mouseAt_;
    bool fingerDown_ = false, mouseDown_ = false;
    FrameCost cost_;
    std::optional<std::filesystem::path> recordFile_;
    std::filesystem::path recordContent_;
    std::unique_ptr<std::ofstream> recording_;
};

}  // namespace bc::desktop
