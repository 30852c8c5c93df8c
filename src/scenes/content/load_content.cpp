/*
 * Loads a content folder into one Content, or into a list of fault lines when anything in it is
 * wrong. loadContent reads the files in an order that lets later ones be checked against earlier
 * ones: skins before shop, shop and progression before their joint check, levels.json before the
 * level files. All steps add to one FaultList, and a check spanning files runs only on data whose
 * reading went well. checkContent does the same work and keeps only the faults.
 */
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <system_error>

#include "scenes/content/content.h"
#include "scenes/content/content_constants.h"
#include "scenes/content/json_document.h"
#include "scenes/content/readers.h"

namespace bc::content {

namespace fs = std::filesystem;

namespace {

// The folder's own name as the user wrote it, which starts every file name in a fault line.
std::string folderDisplayName(const fs::path& dir) {
    fs::path p = dir.lexically_normal();
    // A trailing slash survives normalising and leaves the filename empty, so the name is taken
    // from the parent path.
    if (!p.has_filename() && p.has_parent_path()) p = p.parent_path();  // "content/"
    std::string name = p.filename().generic_string();
    // These names would tell the reader of a fault line nothing, so the path is resolved to find
    // the folder's real name. A file system root has no filename even then, and its whole path is
    // used.
    if (name.empty() || name == "." || name == "..") {
        std::error_code error;
        const fs::path full = fs::weakly_canonical(fs::absolute(dir, error), error);
        name = full.filename().generic_string();
        if (name.empty()) name = full.generic_string();
    }
    return name;
}

std::string levelFileName(int index) {
    char name[32];
    // File numbers start at 1 and level indexes at 0: index 0 gives levels/01.json and index 9
    // gives levels/10.json.
    std::snprintf(name, sizeof name, "levels/%02d.json", index + 1);
    return name;
}

const char* unlockName(UnlockKind kind) {
    switch (kind) {
        case UnlockKind::Free:
            return "free";
        case UnlockKind::Video:
            return "video";
        case UnlockKind::Random:
            return "random";
        case UnlockKind::Progression:
            return "progression";
    }
    return "unknown";
}

// The three outfit steps give shop items; those items must be waiting for it, and no item
// may wait for a step that never comes.
void checkProgressionItems(const Progression& progression, const Shop& shop,
                           const std::string& progressionFile, const std::string& shopFile,
                           FaultList& faults) {
    // Each pointer is the place in progression.json that a fault on that step is reported at.
    const std::pair<const char*, int> steps[] = {
        {"/santa", progression.santa},
        {"/skeleton", progression.skeleton},
        {"/clown", progression.clown},
    };
    for (const auto& [pointer, item] : steps) {
        // The size test has to come first, since the next branch indexes the shop's items.
        // Negative items cannot arrive here, because readRiderSkin rejects them and loadContent
        // calls this only after a clean read of both files.
        if (item >= static_cast<int>(shop.items.size())) {
            faults.add(
                progressionFile, pointer,
                "names shop item " + std::to_string(item) + ", which shop.json does not have");
        } else if (shop.items[item].unlock != UnlockKind::Progression) {
            faults.add(progressionFile, pointer,
                       "names shop item " + std::to_string(item) +
                           ", which must unlock by progression (it unlocks by " +
                           unlockName(shop.items[item].unlock) + ")");
        }
    }
    // The opposite direction: each shop item that waits for progression must be named by one of
    // the three steps.
    for (size_t i = 0; i < shop.items.size(); ++i) {
        if (shop.items[i].unlock != UnlockKind::Progression) continue;
        const int index = static_cast<int>(i);
        if (index != progression.santa && index != progression.skeleton &&
            index != progression.clown) {
            faults.add(shopFile, "/items/" + std::to_string(i) + "/unlock",
                       "no step of progression.json gives this item, so it can never unlock");
        }
    }
}

// A level file that is not one of the ten is never played; its author expects otherwise.
void reportStrayLevelFiles(const fs::path& dir, const std::string& root, FaultList& faults) {
    std::error_code error;
    const fs::path levels = dir / "levels";
    if (!fs::is_directory(levels, error)) return;
    std::set<std::string> expected;
    for (int i = 0; i < kLevelCount; ++i)
        expected.insert(fs::path(levelFileName(i)).filename().generic_string());
    std::vector<std::string> stray;
    for (const auto& entry : fs::directory_iterator(levels, error)) {
        const std::string name = entry.path().filename().generic_string();
        // Names are compared exactly, so "1.json" and "11.json" are both strays, while files with
        // another extension are ignored.
        if (entry.path().extension() == ".json" && !expected.count(name)) stray.push_back(name);
    }
    // Directory order is unspecified; sorting gives the same fault lines in the same order on each
    // run.
    std::sort(stray.begin(), stray.end());
    for (const auto& name : stray) {
        faults.addForFile(root + "/levels/" + name,
                          "is not one of the ten level files (01.json to 10.json)");
    }
}

}  // namespace

LoadResult loadContent(const fs::path& dir) {
    FaultList faults;
    LoadResult result;
    const std::string root = folderDisplayName(dir);
    std::error_code error;
    // Without the folder, reading on would only add further faults for the files in it.
    if (!fs::is_directory(dir, error)) {
        faults.addForFile(root, "is not a folder");
        result.faults = faults.take();
        return result;
    }

    Content c;
    // Reads one file; true when it has no fault, so that checks spanning files can rely on it.
    auto readFile = [&](const std::string& relative, auto&& reader) {
        const std::string display = root + "/" + relative;
        // The list is shared by all files, so this file's own result is whether the count grew
        // while it was read.
        const size_t before = faults.size();
        auto document = readJsonFile(dir / relative, display, faults);
        if (!document) return false;
        const JsonSource source{&faults, display};
        reader(Node::root(*document, source));
        return faults.size() == before;
    };

    // The result is dropped here because no later check relies on the settings; any fault still
    // counts at the end.
    readFile("settings.json", [&](const Node& n) { readSettings(n, c.settings); });
    const bool tableOk =
        readFile("levels.json", [&](const Node& n) { readLevelTable(n, c.levelTable); });
    const bool skinsOk = readFile("skins.json", [&](const Node& n) { readSkins(n, c.skins); });
    // With faulty skins the reader gets a null pointer instead of a half-filled table to compare
    // the shop with.
    const bool shopOk = readFile(
        "shop.json", [&](const Node& n) { readShop(n, skinsOk ? &c.skins : nullptr, c.shop); });
    const bool progressionOk =
        readFile("progression.json", [&](const Node& n) { readProgression(n, c.progression); });
    readFile("weapons.json", [&](const Node& n) { readWeapons(n, c.weapons); });
    readFile("store.json", [&](const Node& n) { readStore(n, c.store); });
    if (shopOk && progressionOk) {
        checkProgressionItems(c.progression, c.shop, root + "/progression.json",
                              root + "/shop.json", faults);
    }

    const auto& table = c.levelTable;
    c.levels.resize(kLevelCount);
    for (int i = 0; i < kLevelCount; ++i) {
        LevelRules rules;
        rules.index = i;
        // Tested by size and not by tableOk: readPerLevelInts fills the list whole or not at all,
        // so a fault elsewhere in levels.json does not cost the level files their box check.
        if (table.amountofBoxes.size() == static_cast<size_t>(kLevelCount)) {
            rules.boxes = table.amountofBoxes[i];
        }
        // Needs the whole table clean, because readRecord leaves out enemy entries that fail,
        // which would make the count too low, and because Levels may be empty after a fault.
        if (tableOk) rules.enemyCount = static_cast<int>(table.Levels[i]._enemyData.size());
        readFile(levelFileName(i), [&](const Node& n) { readLevelLayout(n, rules, c.levels[i]); });
    }
    reportStrayLevelFiles(dir, root, faults);

    // Content is handed over only when there is no fault at all. The list must be tested before
    // take() hands its lines to the result.
    if (faults.empty()) result.content = std::move(c);
    result.faults = faults.take();
    return result;
}

std::vector<std::string> checkContent(const fs::path& dir) {
    return loadContent(dir).faults;
}

}  // namespace bc::content
