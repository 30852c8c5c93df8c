// brindlecourt-desktop: the game in a window (SDL2), or its headless self-test and frame
// benchmark. See desktop_options.h for the command line.

#include <iostream>
#include <string>
#include <vector>

#include "app/desktop/desktop_options.h"
#include "app/desktop/frame_bench.h"
#include "app/desktop/play_loop.h"
#include "app/desktop/screen_gallery.h"
#include "app/desktop/self_test.h"

int main(int argc, char** argv) {
    using namespace bc::desktop;
    std::vector<std::string> args(argv + 1, argv + argc);
    // Help is looked for before parsing, so it wins even beside a bad option: "--bogus --help"
    // prints the usage on standard output and returns 0.
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            std::cout << kDesktopUsage;
            return kDone;
        }
    }
    DesktopOptions options;
    std::string error;
    // A bad command line stops here, before any mode has started, with the reason ahead of the
    // usage on standard error.
    if (!parseDesktopOptions(args, options, error)) {
        std::cerr << error << "\n" << kDesktopUsage;
        return kBadUsage;
    }
    // There is no default case, so a compiler can warn when a new mode is not handled; Play leaves
    // the switch for the call below.
    switch (options.mode) {
        case DesktopMode::SelfTest:
            return runSelfTest(options);
        case DesktopMode::Bench:
            return runFrameBench(options);
        case DesktopMode::Gallery:
            return runScreenGallery(options);
        case DesktopMode::Play:
            break;
    }
    return runPlay(options);
}
