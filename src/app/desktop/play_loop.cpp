/*
 * Runs the game in a window until the engine quits. The set-up is ordered: the log is routed
 * before the host boots, and recording, ad policy, offline state and the events file are settled
 * before the first tick. Each pass of the loop then feeds window events to the input, ticks the
 * host, carries out the game's device requests, draws, tops up the sound and sleeps off the rest
 * of the frame. After the loop the recording is finished and its stream checked.
 */
#include "app/desktop/play_loop.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "app/desktop/desktop_setup.h"
#include "app/desktop/desktop_window.h"
#include "app/desktop/sdl_audio.h"
#include "app/desktop/window_events.h"
#include "app/view/front_end_input.h"
#include "app/view/presenter.h"
#include "platform/sdk/ad_stage.h"
#include "platform/sdk/device_platform_sandbox.h"
#include "platform/sdk/event_log.h"

namespace bc::desktop {

namespace {

constexpr int kDefaultFrameRate = 60;
constexpr int kLowestFrameRate = 10, kHighestFrameRate = 240;

// Zero or a negative rate means the game has no wish and gets 60. Other values are clamped: 5
// becomes 10 and 500 becomes 240.
int frameRateOf(const Application& app) {
    const int asked = app.targetFrameRate();
    return asked > 0 ? std::clamp(asked, kLowestFrameRate, kHighestFrameRate) : kDefaultFrameRate;
}

// Does what the game asked of the device since the last frame.
class DeviceRequests {
public:
    explicit DeviceRequests(Log& log) : log_(log) {}

    void apply(const Application& app) {
        // The list is read from where the last call stopped, so each address is tried once. One
        // that fails to open is logged and counted as handled, not tried again.
        const auto& addresses = app.openedAddresses();
        for (; opened_ < addresses.size(); ++opened_) {
            const std::string& address = addresses[opened_];
            if (SDL_OpenURL(address.c_str()) != 0)
                log_.warn("cannot open " + address + ": " + SDL_GetError());
            else
                log_.info("opened " + address);
        }
        const bool awake = app.sleepTimeout() == Application::kNeverSleep;
        // SDL is called only when the wish changes, not on every frame.
        if (awake != keptAwake_) {
            awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
            keptAwake_ = awake;
        }
    }

private:
    Log& log_;
    // Index of the first address not yet handled. It relies on the application's list only growing
    // at its end.
    size_t opened_ = 0;
    bool keptAwake_ = false;
};

}  // namespace

int runPlay(const DesktopOptions& options) {
    std::optional<content::Content> content = loadGameContent(options.contentFolder, std::cerr);
    if (!content) return kFailed;
    SdlLibrary sdl;
    std::string why;
    if (!sdl.start(why)) {
        std::cerr << why << "\n";
        return kFailed;
    }

    SteadyClock clock;
    GameHost host(clock, *content, GameHostOptions{options.seed, 48000});
    std::unique_ptr<std::ofstream> logFile, eventsFile;
    // Done before boot so that messages logged while booting reach the file too.
    if (!routeLog(host.engine().log(), std::cerr, options.logFile, logFile)) {
        std::cerr << "cannot write the log file " << options.logFile->string() << "\n";
        return kBadUsage;
    }
    if (!host.boot(sqlitePreferences(options.dataFolder))) {
        std::cerr << host.error() << "\n";
        return kFailed;
    }
    std::unique_ptr<std::ofstream> recording;
    if (options.recordFile &&
        !startRecordingTo(host, *options.recordFile, options.contentFolder, recording)) {
        return kBadUsage;
    }
    if (options.adPolicy) {
        // A policy name that is not recognised falls back to Manual.
        if (AdStage* stage = host.engine().service<AdStage>())
            stage->setPolicy(AdStage::policyFromName(*options.adPolicy).value_or(AdPolicy::Manual));
    }
    // Before the first frame, so that the start-up already sees the device offline.
    if (options.offline) host.engine().service<DevicePlatformSandbox>()->setOnline(false);
    if (options.eventsFile) {
        eventsFile = std::make_unique<std::ofstream>(*options.eventsFile);
        if (!*eventsFile) {
            std::cerr << "cannot write the events file " << options.eventsFile->string() << "\n";
            return kBadUsage;
        }
        // Flushing after each line keeps the file up to date while the game is still running.
        host.events().addWriter([f = eventsFile.get()](const std::string& line) {
            *f << line << "\n";
            f->flush();
        });
    }

    int width = options.windowWidth, height = options.windowHeight;
    // Only the width is tested: a width of 0 replaces both sizes, even if a height was given.
    if (width == 0) defaultWindowSize(width, height);
    DesktopWindow window;
    if (!window.open("Brindlecourt", width, height, why)) {
        std::cerr << why << "\n";
        return kFailed;
    }
    SdlAudio audio(host.mixer());
    // A missing sound device is not fatal; the loop discards the sound instead.
    if (!audio.open())
        host.engine().log().info("no sound device (" + audio.why() + "); playing silently");

    Engine& engine = host.engine();
    FrontEndInput input(host.input());
    Presenter presenter;
    DrawList list;
    DeviceRequests requests(engine.log());
    const double tickSeconds = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!engine.hasQuit()) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        pumpWindowEvents(window, input, engine);
        host.tick();
        // A quit raised during the tick leaves at once, without drawing another picture.
        if (engine.hasQuit()) break;
        requests.apply(engine.application());
        presenter.present(engine, window.fit(), window.world(), list);
        window.draw(list);
        window.present();
        const int fps = frameRateOf(engine.application());
        // Time from the start of the previous frame to the start of this one, so it includes the
        // previous frame's sleep. On the first pass it is close to zero.
        const double elapsed = static_cast<double>(frameStart - last) * tickSeconds;
        last = frameStart;
        // The device is topped up by three frames' time, 0.05 s at 60 frames a second. Without a
        // device the time that really passed is discarded, so the mixer still moves on.
        if (audio.isOpen())
            audio.pump(3.0 / fps);
        else
            audio.discard(elapsed);
        const double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - frameStart) * tickSeconds;
        // At 60 frames a second a frame that took 6 ms leaves about 10.67 ms, cut to a 10 ms
        // delay. Less than 1 ms is not slept, as SDL_Delay counts whole milliseconds.
        const double rest = 1.0 / fps - spent;
        if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
    }
    // Has to come before the flush and the check, so that they cover whatever finishing still
    // writes.
    host.finishRecording();
    if (recording) {
        recording->flush();
        if (!*recording) {
            std::cerr << "could not write the recording " << options.recordFile->string() << "\n";
            return kFailed;
        }
    }
    return kDone;
}

}  // namespace bc::desktop
