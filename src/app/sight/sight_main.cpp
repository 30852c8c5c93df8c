// brindlecourt-sight [--content DIR] [--level N]: rides every level and tells, for each hazard, how
// long it is on the screen before it reaches the rider's lane. Exit code 1 when one shows for less
// than the minimum, or a level could not be ridden.

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/runner/commands.h"
#include "app/sight/hazard_sight.h"

int main(int argc, char** argv) {
    std::string folder = bc::app::defaultContentFolder();
    int only = 0;  // a level number, or 0 for all
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--level" && i + 1 < argc) {
            only = std::atoi(argv[++i]);
            if (only < 1 || only > 10) {
                std::cerr << "--level needs a level number from 1 to 10\n";
                return 2;
            }
        } else if (a == "--content" && i + 1 < argc) {
            folder = argv[++i];
        } else if (a.rfind("--content=", 0) == 0) {
            folder = a.substr(10);
        } else {
            std::cerr << "usage: brindlecourt-sight [--content DIR] [--level N]\n";
            return 2;
        }
    }
    bc::content::LoadResult loaded = bc::content::loadContent(folder);
    if (!loaded.content) {
        for (auto& f : loaded.faults) std::cerr << f << "\n";
        return 1;
    }
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("bc-sight-" + std::to_string(::getpid()));
    bool ok = true;
    std::printf("level  hazard        at     on screen before the lane (s)\n");
    for (int level = 0; level < static_cast<int>(loaded.content->levels.size()); ++level) {
        if (only && level + 1 != only) continue;
        std::filesystem::remove_all(scratch);
        const bc::app::LevelSight sight =
            bc::app::measureLevelSight(*loaded.content, level, scratch);
        if (!sight.error.empty()) {
            std::printf("%5d  could not be ridden: %s\n", level + 1, sight.error.c_str());
            ok = false;
            continue;
        }
        for (const auto& h : sight.hazards) {
            const auto lead = h.shortestLead();
            const bool short_ = lead && *lead < bc::app::kMinimumSightSeconds;
            ok = ok && !short_;
            if (lead)
                std::printf("%5d  %-12s %5.0f  %5.2f%s\n", level + 1, h.source.c_str(), h.routeAt,
                            *lead, short_ ? "  TOO SHORT" : "");
            else
                std::printf("%5d  %-12s %5.0f  (passes clear of a riding rider)\n", level + 1,
                            h.source.c_str(), h.routeAt);
        }
    }
    std::filesystem::remove_all(scratch);
    return ok ? 0 : 1;
}
