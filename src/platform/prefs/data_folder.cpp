#include "platform/prefs/data_folder.h"

#include <cstdlib>
#include <system_error>

#include "platform/engine/log.h"

namespace bc {
namespace {

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

}  // namespace

DataFolder resolveDataFolder(std::optional<std::string_view> commandLineValue) {
    DataFolder result;
    std::string source;
    if (commandLineValue) {
        if (commandLineValue->empty()) {
            result.error = "the --data option needs a folder";
            return result;
        }
        result.path = std::string(*commandLineValue);
        source = "--data";
    } else if (auto own = environment("BRINDLECOURT_DATA")) {
        result.path = *own;
        source = "BRINDLECOURT_DATA";
    } else if (auto xdg = environment("XDG_DATA_HOME");
               xdg && std::filesystem::path(*xdg).is_absolute()) {
        result.path = std::filesystem::path(*xdg) / "brindlecourt";
        source = "XDG_DATA_HOME";
    } else if (auto home = environment("HOME")) {
        result.path = std::filesystem::path(*home) / ".local" / "share" / "brindlecourt";
        source = "HOME";
    } else {
        result.error = "no data folder: pass --data DIR or set BRINDLECOURT_DATA (HOME is not set)";
        return result;
    }

    std::error_code ec;
    std::filesystem::create_directories(result.path, ec);
    if (!ec && !std::filesystem::is_directory(result.path, ec)) {
        ec = std::make_error_code(std::errc::not_a_directory);
    }
    if (ec) {
        result.error = str("cannot create the data folder ", result.path.string(), " (from ",
                           source, "): ", ec.message());
        result.path.clear();
    }
    return result;
}

std::optional<std::filesystem::path> resolveDataFolder(
    const std::optional<std::filesystem::path>& commandLineValue, Log& log) {
    const std::optional<std::string> text =
        commandLineValue ? std::optional<std::string>(commandLineValue->string()) : std::nullopt;
    DataFolder folder =
        resolveDataFolder(text ? std::optional<std::string_view>(*text) : std::nullopt);
    if (!folder.ok()) {
        log.error("data folder: " + folder.error);
        return std::nullopt;
    }
    return folder.path;
}

}  // namespace bc
