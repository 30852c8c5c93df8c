/*
 * Drives the real game in a real window from code, on a clock that moves only when a frame is run.
 * start() makes an empty data folder, opens the window, boots the host and connects the input;
 * nearly everything else needs it to have succeeded. Clicks and holds look an element up by name,
 * send input at its centre and run a frame so the game can react. The run functions repeat
 * frame(), and capture() draws the current state again without ticking the game.
 */
#include "app/desktop/scripted_run.h"

#include <chrono>
#include <cstdio>
#include <system_error>

#include <unistd.h>

#include "app/desktop/desktop_setup.h"
#include "app/desktop/window_events.h"
#include "app/runner/prefs_json.h"
#include "app/view/synth_mixer.h"
#include "data/controller.h"
#include "platform/prefs/preference_store.h"
#include "platform/sdk/ad_stage.h"
#include "platform/sdk/event_log.h"
#include "platform/ui/event_system.h"

namespace bc::desktop {

namespace {

// The self-test's finger, told apart from anything a window system could send.
constexpr int64_t kScriptFinger = 7001;

// Several runs in one process each get a folder of their own.
int& runsStarted() {
    static int count = 0;
    return count;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Only works out the folder's name; start() creates it. The process id and the counter keep runs
// apart: the first two in one process end in -0 and -1.
ScriptedRun::ScriptedRun(const content::Content& content, uint64_t seed)
    : content_(content),
      dataFolder_(std::filesystem::temp_directory_path() /
                  ("brindlecourt-desktop-" + std::to_string(::getpid()) + "-" +
                   std::to_string(runsStarted()++))),
      seed_(seed) {}

ScriptedRun::~ScriptedRun() {
    host_.reset();  // closes the preference store before its folder goes
    // The error code overload keeps a failed removal from throwing out of the destructor; the
    // error is ignored.
    std::error_code ec;
    std::filesystem::remove_all(dataFolder_, ec);
}

bool ScriptedRun::start(int width, int height, std::string& why) {
    std::error_code ec;
    // Clears anything left under the same name, so the game starts on an empty profile. The error
    // code is then overwritten by create_directories, so only a failure to create stops the start.
    std::filesystem::remove_all(dataFolder_, ec);
    std::filesystem::create_directories(dataFolder_, ec);
    if (ec) {
        why = "cannot make the data folder " + dataFolder_.string() + ": " + ec.message();
        return false;
    }
    if (!window_.open("Brindlecourt self-test", width, height, why)) return false;
    host_ = std::make_unique<GameHost>(clock_, content_, GameHostOptions{seed_, 22050});
    // Added before boot so that warnings raised while booting are printed too. Lower levels are
    // dropped.
    host_->engine().log().addSink([](const LogLine& line) {
        if (line.level >= LogLevel::Warning)
            std::fprintf(stderr, "%s: %s\n", logLevelName(line.level), line.text.c_str());
    });
    if (!host_->boot(sqlitePreferences(dataFolder_))) {
        why = host_->error();
        return false;
    }
    // Happens only if recordTo() was called before start(); calling it later does not begin a
    // recording.
    if (recordFile_ && !startRecordingTo(*host_, *recordFile_, recordContent_, recording_)) {
        why = "cannot record to " + recordFile_->string();
        return false;
    }
    input_ = std::make_unique<FrontEndInput>(host_->input());
    input_->setFit(window_.fit());
    // The self-test looks at the game itself: every full-screen ad is closed the frame after
    // it shows, as by a player who skips them all.
    if (AdStage* stage = engine().service<AdStage>()) stage->setPolicy(AdPolicy::Close);
    return true;
}

void ScriptedRun::recordTo(std::filesystem::path file, std::filesystem::path contentFolder) {
    recordFile_ = std::move(file);
    recordContent_ = std::move(contentFolder);
}

// Writes two files beside the recording: for `run.rec`, `run.rec.events` holds one JSON record per
// line and `run.rec.prefs` the final preferences. Returns false if no recording was started.
bool ScriptedRun::finishRecording(std::string& why) {
    if (!host_ || !recording_) {
        why = "nothing was recorded";
        return false;
    }
    host_->finishRecording();
    recording_->flush();
    std::ofstream events(recordFile_->string() + ".events");
    for (const auto& r : host_->events().records()) events << r.toJson() << "\n";
    std::ofstream prefs(recordFile_->string() + ".prefs");
    prefs << app::preferencesJson(host_->prefs().snapshot()) << "\n";
    events.flush();
    prefs.flush();
    // The streams are tested after their flushes, because buffered data may only fail to be
    // written then.
    if (!*recording_ || !events || !prefs) {
        why = "cannot write " + recordFile_->string() + " or the files beside it";
        return false;
    }
    return true;
}

// Needs a successful start(). The callers here use it before running any frame, so the game finds
// the level in its preferences as it starts up.
void ScriptedRun::chooseLevel(int levelIndex) {
    host_->prefs().setInt(Controller::kCurrentLevelKey, levelIndex);
    host_->prefs().save();
}

void ScriptedRun::frame(bool draw) {
    pumpWindowEvents(window_, *input_, engine());
    // Advances by one fixed step however long the frame really takes, so the game sees the same
    // timing on slow and fast machines. It comes before the tick, which then sees the new time.
    clock_.advance(1.0 / kFramesPerSecond);
    auto t0 = std::chrono::steady_clock::now();
    host_->tick();
    // Costs are real seconds from the steady clock, unlike the game's own time.
    cost_.tick = secondsSince(t0);
    // Sound is made (and thrown away) as a device would pull it, so voices end on time.
    std::vector<float> sound(static_cast<size_t>(host_->mixer().sampleRate() / kFramesPerSecond) *
                             SynthMixer::kChannels);
    host_->mixer().render(sound);
    // Without drawing, the present and draw costs keep the values of the last drawn frame.
    if (!draw) return;
    t0 = std::chrono::steady_clock::now();
    presenter_.present(engine(), window_.fit(), window_.world(), list_);
    cost_.present = secondsSince(t0);
    t0 = std::chrono::steady_clock::now();
    window_.draw(list_);
    window_.present();
    // Includes the buffer swap, so any waiting done in the swap counts as drawing.
    cost_.draw = secondsSince(t0);
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame and one met by the final frame still counts. `seconds` is game time turned
// into a number of frames.
bool ScriptedRun::runUntil(const std::function<bool()>& condition, double seconds, bool draw) {
    const int frames = static_cast<int>(seconds * kFramesPerSecond);
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        frame(draw);
    }
    return condition();
}

// Stops early when the game quits and returns false then, also when the quit came in the last
// frame.
bool ScriptedRun::runFor(double seconds, bool draw) {
    const int frames = static_cast<int>(seconds * kFramesPerSecond);
    for (int i = 0; i < frames && !engine().hasQuit(); ++i) frame(draw);
    return !engine().hasQuit();
}

std::optional<DescribedElement> ScriptedRun::element(const std::string& name) const {
    const EventSystem* events = host_->engine().service<EventSystem>();
    if (!events) return std::nullopt;
    const ScreenDescription screen = describeScreen(*events);
    // Returns a copy, since the description it points into is a local that ends with this call.
    if (const DescribedElement* e = screen.find(name)) return *e;
    return std::nullopt;
}

bool ScriptedRun::click(const std::string& name) {
    const auto e = element(name);
    if (!e) return false;
    const Vec2 at = toPixels(e->rect.centre());
    input_->setFit(window_.fit());
    // Press and release are both sent before the single frame that follows. The result is what the
    // press reported, not whether the click had any effect; a missing element returns false
    // without running a frame.
    const bool down = input_->mouseDown(at);
    input_->mouseUp(at);
    frame();
    return down;
}

bool ScriptedRun::holdFinger(const std::string& name) {
    const auto e = element(name);
    if (!e || fingerDown_) return false;
    // The point is remembered so that liftFinger() releases where the finger went down, even if
    // the element has moved or vanished since.
    fingerAt_ = toPixels(e->rect.centre());
    input_->setFit(window_.fit());
    fingerDown_ = input_->fingerDown(kScriptFinger, fingerAt_);
    frame();
    return fingerDown_;
}

// Does nothing, not even a frame, when no finger is held, so it may be called at any time after a
// hold.
void ScriptedRun::liftFinger() {
    if (!fingerDown_) return;
    input_->fingerUp(kScriptFinger, fingerAt_);
    fingerDown_ = false;
    frame();
}

// The mouse's counterpart of holdFinger(), with its own flag and point, so both can be held at
// once.
bool ScriptedRun::holdMouse(const std::string& name) {
    const auto e = element(name);
    if (!e || mouseDown_) return false;
    mouseAt_ = toPixels(e->rect.centre());
    input_->setFit(window_.fit());
    mouseDown_ = input_->mouseDown(mouseAt_);
    frame();
    return mouseDown_;
}

void ScriptedRun::releaseMouse() {
    if (!mouseDown_) return;
    input_->mouseUp(mouseAt_);
    mouseDown_ = false;
    frame();
}

bool ScriptedRun::capture(CapturedFrame& frame, std::string& why,
                          const WorldFrameBuilder::Filter& hiddenWorld,
                          const UiView::Filter& hiddenUi) {
    // The filters apply to this one picture. They are cleared straight after present() so that
    // later frames show everything again.
    presenter_.hiddenWorld = hiddenWorld;
    presenter_.hiddenUi = hiddenUi;
    presenter_.present(engine(), window_.fit(), window_.world(), list_);
    presenter_.hiddenWorld = {};
    presenter_.hiddenUi = {};
    window_.draw(list_);
    const WindowFit fit = window_.fit();
    // Read between the draw and the swap, since the back buffer's contents are undefined once it
    // has been swapped.
    const bool ok = captureFrame(fit.windowWidth, fit.windowHeight, frame, why);
    window_.present();
    return ok;
}

}  // namespace bc::desktop
