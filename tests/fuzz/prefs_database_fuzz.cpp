// Any bytes as the preferences file: opening never crashes and always leaves a working store;
// when the store says it saved, a second opening reads back exactly what was written.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/log.h"
#include "platform/prefs/preference_store.h"
#include "platform/prefs/sqlite_open_preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    static const fs::path folder =
        fs::temp_directory_path() / ("bc-fuzz-prefs-" + std::to_string(getpid()));
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    std::ofstream(folder / "prefs.sqlite3", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    bc::Log log;
    bool saved = false;
    {
        bc::PreferenceStore store(bc::openPreferencesInFolder(folder, log), log);
        for (const auto& entry : store.snapshot()) (void)bc::preferenceValueText(entry.value);
        store.setInt("FuzzCash", 1234);
        store.setString("FuzzName", "rider");
        store.deleteKey("Music");
        saved = store.save();
    }
    if (saved) {
        bc::PreferenceStore again(bc::openPreferencesInFolder(folder, log), log);
        if (again.getInt("FuzzCash") != 1234 || again.getString("FuzzName") != "rider" ||
            again.hasKey("Music")) {
            __builtin_trap();
        }
    }
    return 0;
}
