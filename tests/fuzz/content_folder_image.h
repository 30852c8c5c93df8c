#pragma once
// One fuzz input standing for a content folder: lines "@@ NAME" start each file (NAME is one of
// the content files, "levels/NN.json" included); what follows, up to the next such line, is
// its text. Names outside the content set are dropped, so a fuzz run never writes elsewhere.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace bc::fuzz {

inline bool isContentFileName(std::string_view name) {
    static const char* const top[] = {"settings.json", "levels.json", "progression.json",
                                      "weapons.json",  "shop.json",   "store.json",
                                      "skins.json"};
    for (const char* n : top) {
        if (name == n) return true;
    }
    return name.size() == 14 && name.substr(0, 7) == "levels/" && name.substr(9) == ".json" &&
           name[7] >= '0' && name[7] <= '1' && name[8] >= '0' && name[8] <= '9';
}

inline void writeContentFolder(const std::string& image, const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder / "levels", ec);
    size_t at = image.rfind("@@ ", 0) == 0 ? 0 : image.find("\n@@ ");
    while (at != std::string::npos) {
        const size_t nameStart = at + (image[at] == '\n' ? 4 : 3);
        const size_t nameEnd = image.find('\n', nameStart);
        if (nameEnd == std::string::npos) break;
        const std::string name = image.substr(nameStart, nameEnd - nameStart);
        const size_t next = image.find("\n@@ ", nameEnd);
        const size_t end = next == std::string::npos ? image.size() : next;
        if (isContentFileName(name)) {
            std::ofstream(folder / name, std::ios::binary | std::ios::trunc)
                << image.substr(nameEnd + 1, end - nameEnd - 1);
        }
        at = next;
    }
}

}  // namespace bc::fuzz
