// Any bytes as one content file, read by one reader (BC_FUZZ_READER picks which at build
// time): every fault is a line naming the file, and nothing crashes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "scenes/content/json_document.h"
#include "scenes/content/readers.h"

namespace {

using namespace bc::content;

void readWith(const Node& root) {
#if BC_FUZZ_READER == 0
    Settings out;
    readSettings(root, out);
#elif BC_FUZZ_READER == 1
    LevelTable out;
    readLevelTable(root, out);
#elif BC_FUZZ_READER == 2
    Skins out;
    readSkins(root, out);
#elif BC_FUZZ_READER == 3
    Skins skins;
    Shop out;
    readShop(root, &skins, out);
    readShop(root, nullptr, out);
#elif BC_FUZZ_READER == 4
    Progression out;
    readProgression(root, out);
#elif BC_FUZZ_READER == 5
    Weapons out;
    readWeapons(root, out);
#elif BC_FUZZ_READER == 6
    Store out;
    readStore(root, out);
#elif BC_FUZZ_READER == 7
    LevelLayout out;
    readLevelLayout(root, LevelRules{.index = 2, .boxes = 3, .enemyCount = 2}, out);
    LevelLayout unchecked;
    readLevelLayout(root, LevelRules{}, unchecked);
#else
#error "BC_FUZZ_READER names no reader"
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    FaultList faults;
    auto document = parseJsonText(text, "content/fuzz.json", faults);
    if (!document) {
        if (faults.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    const JsonSource source{&faults, "content/fuzz.json"};
    readWith(Node::root(*document, source));
    for (const std::string& line : faults.lines()) {
        if (line.rfind("content/fuzz.json", 0) != 0) __builtin_trap();
    }
    return 0;
}
