/*
 * Rides the level with the longest route under script and times its frames. The content is loaded
 * first, then SDL is started and a ScriptedRun opened, and the level is chosen before the menu is
 * clicked through to the riding screen. Each drawn frame leaves its costs in the run, which the
 * loop copies into one list per stage. The lists become printed figures at the end, and any failed
 * step before the loop returns kFailed with a message on stderr.
 */
#include "app/desktop/frame_bench.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

#include "app/desktop/desktop_setup.h"
#include "app/desktop/scripted_run.h"
#include "app/runner/session.h"

namespace bc::desktop {

namespace {

struct Figures {
    double mean = 0, median = 0, p95 = 0, worst = 0;
};

// Takes the list by value because it sorts it. An empty list gives all zeros. With 600 samples the
// median is element 300, the upper of the two middle ones, and p95 is element 600 * 95 / 100 =
// 570.
Figures figuresOf(std::vector<double> v) {
    Figures f;
    if (v.empty()) return f;
    std::sort(v.begin(), v.end());
    f.mean = std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
    f.median = v[v.size() / 2];
    f.p95 = v[std::min(v.size() - 1, v.size() * 95 / 100)];
    f.worst = v.back();
    return f;
}

void print(const char* what, const Figures& f) {
    std::printf("  %-8s mean %7.3f ms   median %7.3f ms   p95 %7.3f ms   worst %7.3f ms\n", what,
                f.mean * 1000, f.median * 1000, f.p95 * 1000, f.worst * 1000);
}

}  // namespace

int runFrameBench(const DesktopOptions& options) {
    // The last argument 0 keeps a driver already set in the environment. This has to come before
    // SDL starts, since SDL looks the variable up when it opens audio.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::optional<content::Content> content = loadGameContent(options.contentFolder, std::cerr);
    if (!content) return kFailed;
    if (content->levels.empty()) {
        std::cerr << "bench: the content has no levels\n";
        return kFailed;
    }
    // The check for an empty list above makes the result safe to dereference. Of equally long
    // routes the first wins.
    const auto largest = std::max_element(
        content->levels.begin(), content->levels.end(),
        [](const auto& a, const auto& b) { return a.routeLength < b.routeLength; });
    SdlLibrary sdl;
    std::string why;
    if (!sdl.start(why)) {
        std::cerr << "bench: " << why << "\n";
        return kFailed;
    }
    ScriptedRun run(*content, options.seed);
    const int width = options.windowWidth ? options.windowWidth : 390;
    const int height = options.windowHeight ? options.windowHeight : 844;
    if (!run.start(width, height, why)) {
        std::cerr << "bench: " << why << "\n";
        return kFailed;
    }
    // BC_BENCH_INSTANCING=0: every object its own draw call, the baseline for instancing.
    const char* instancing = std::getenv("BC_BENCH_INSTANCING");
    const bool instanced = !instancing || std::string(instancing) != "0";
    run.window().renderer().setInstancing(instanced);
    // Needs the started run, because the choice is written to the host's preferences.
    run.chooseLevel(largest->index);
    // The chain stops at the first step that fails. The limits, 30 and 15, are seconds of game
    // time, not real time.
    if (!run.runUntil([&] { return run.shows("TapToStart"); }, 30) || !run.click("TapToStart") ||
        !run.runUntil([&] { return run.shows(app::kHoldAreaName); }, 15) ||
        !run.holdFinger(app::kHoldAreaName)) {
        std::cerr << "bench: could not start riding level " << largest->index + 1 << "\n";
        return kFailed;
    }
    std::vector<double> tick, present, draw, total;
    size_t polygons = 0, drawCalls = 0;
    const int frames = static_cast<int>(options.benchSeconds * ScriptedRun::kFramesPerSecond);
    // Ends early once the hold area is gone from the screen, so fewer frames than asked for may be
    // measured.
    for (int i = 0; i < frames && run.shows(app::kHoldAreaName); ++i) {
        // Drawing must be on: without it the present and draw costs would keep the values of an
        // earlier frame.
        run.frame(true);
        const auto& c = run.lastCost();
        tick.push_back(c.tick);
        present.push_back(c.present);
        draw.push_back(c.draw);
        total.push_back(c.tick + c.present + c.draw);
        polygons += run.presenter().worldMeshes();
        drawCalls += run.window().renderer().lastDrawCalls();
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    std::printf(
        "bench: riding level %d (route %.0f m), %zu frames at %dx%d, video %s, renderer %s\n",
        largest->index + 1, static_cast<double>(largest->routeLength), total.size(), width, height,
        driver ? driver : "?", run.window().rendererName().c_str());
    std::printf("  instancing %s\n", instanced ? "on" : "off (BC_BENCH_INSTANCING=0)");
    // With no frames the divisor is 1, which avoids dividing zero by zero.
    const double frameCount = total.empty() ? 1.0 : static_cast<double>(total.size());
    std::printf("  world meshes per frame: %.0f, draw calls per frame: %.0f\n",
                static_cast<double>(polygons) / frameCount,
                static_cast<double>(drawCalls) / frameCount);
    print("frame", figuresOf(total));
    print("tick", figuresOf(tick));
    print("present", figuresOf(present));
    print("draw", figuresOf(draw));
    return total.empty() ? kFailed : kDone;
}

}  // namespace bc::desktop
