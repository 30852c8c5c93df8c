#include "platform/prefs/damaged_file.h"

#include <ctime>
#include <system_error>

#include "platform/engine/log.h"

namespace bc {
namespace {

constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

bool nameTaken(const std::filesystem::path& candidate) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) return true;
    for (const char* suffix : kCompanionSuffixes) {
        auto companion = candidate;
        companion += suffix;
        if (std::filesystem::exists(std::filesystem::symlink_status(companion, ec))) return true;
    }
    return false;
}

}  // namespace

MoveAsideResult moveDamagedAside(const std::filesystem::path& file) {
    MoveAsideResult result;
    const std::string base = file.string() + ".damaged-" + utcStamp();
    std::filesystem::path target = base;
    for (int n = 2; nameTaken(target); ++n) {
        if (n > 1000) {
            result.error = str("no free name next to ", file.string());
            return result;
        }
        target = str(base, "-", n);
    }

    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    if (ec) {
        result.error = str("cannot rename ", file.string(), ": ", ec.message());
        return result;
    }
    result.movedTo = target;
    for (const char* suffix : kCompanionSuffixes) {
        auto from = file;
        from += suffix;
        if (!std::filesystem::exists(std::filesystem::symlink_status(from, ec))) continue;
        auto to = target;
        to += suffix;
        std::filesystem::rename(from, to, ec);
        if (ec) {
            // The main file is already aside; a companion left behind would be read back into
            // the fresh database, so this is a failure too.
            result.error = str("cannot rename ", from.string(), ": ", ec.message());
            return result;
        }
    }
    result.ok = true;
    return result;
}

}  // namespace bc
