// Any sequence of preference writes, deletions and commits against the SQLite store, checked
// against a plain map: after the store is closed and opened again it holds exactly the map,
// value for value and type for type, and every value's text reads back as the same value.

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <locale>
#include <map>
#include <sstream>
#include <string>

#include "platform/engine/log.h"
#include "platform/prefs/preference_store.h"
#include "platform/prefs/sqlite_open_preferences.h"

namespace {

// Hands out values from the front of the fuzz input. Running out is no error: missing bytes read
// as zero and strings come back shorter, so any input decodes to some list of operations.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    bool done() const { return at >= size; }
    uint8_t byte() { return at < size ? data[at++] : 0; }
    std::string bytes(size_t n) {
        // The clamp keeps `at` from passing `size`; without it a length byte larger than the
        // remaining input would read beyond the buffer.
        n = std::min(n, size - std::min(at, size));
        std::string out(reinterpret_cast<const char*>(data + at), n);
        at += n;
        return out;
    }
    template <class T>
    T raw() {
        // Zeroed first because fewer than sizeof(T) bytes may be left: with two left, an int gets
        // those two and zeros in the rest.
        T value{};
        const std::string b = bytes(sizeof(T));
        // Copying bytes avoids an unaligned read through a cast pointer; T has to be trivially
        // copyable.
        std::memcpy(&value, b.data(), b.size());
        return value;
    }
};

void checkText(const bc::PreferenceValue& value) {
    const std::string text = bc::preferenceValueText(value);
    if (const float* f = std::get_if<float>(&value)) {
        // NaN compares unequal to itself, so the comparison below would trap on a correct text.
        if (std::isnan(*f)) return;
        std::istringstream in(text);
        // The classic locale fixes '.' as the decimal point, whatever the process locale is.
        in.imbue(std::locale::classic());
        float back = 0;
        in >> back;
        // Stream extraction does not parse an infinity, so just finite values are compared, and
        // those exactly, without a tolerance.
        if (std::isfinite(*f) && back != *f) __builtin_trap();
    } else if (const int* i = std::get_if<int>(&value)) {
        if (std::stoll(text) != *i) __builtin_trap();
    } else if (text != std::get<std::string>(value)) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    // Named once per process; the process id keeps fuzzers running side by side out of each
    // other's folder.
    static const fs::path folder =
        fs::temp_directory_path() / ("bc-fuzz-values-" + std::to_string(getpid()));
    std::error_code ec;
    // The model starts empty, so whatever an earlier input stored has to go first.
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);

    bc::Log log;
    bc::PreferenceMap model;
    Reader in{data, size};
    {
        // The inner scope closes this store before the second one opens. No save follows the loop,
        // so the final comparison also demands that uncommitted writes survive closing.
        bc::PreferenceStore store(bc::openPreferencesInFolder(folder, log), log);
        for (int op = 0; op < 64 && !in.done(); ++op) {
            // Kinds 0 to 5 have their own case; 6 falls to the default, an explicit save.
            const uint8_t kind = in.byte() % 7;
            // Keys are 0 to 23 arbitrary bytes, so the empty key is exercised too.
            const std::string key = in.bytes(in.byte() % 24);
            switch (kind) {
                case 0: {
                    const int v = in.raw<int>();
                    store.setInt(key, v);
                    model.insert_or_assign(key, v);
                    break;
                }
                case 1: {
                    const float v = in.raw<float>();
                    store.setFloat(key, v);
                    // A NaN leaves the model alone, so the store must refuse it and keep what the
                    // key held before, or keep the key absent.
                    if (!std::isnan(v)) model.insert_or_assign(key, v);
                    break;
                }
                case 2: {
                    const std::string v = in.bytes(in.byte());
                    store.setString(key, v);
                    model.insert_or_assign(key, v);
                    break;
                }
                case 3:
                    store.deleteKey(key);
                    if (auto it = model.find(key); it != model.end()) model.erase(it);
                    break;
                case 4:
                    // Wiping on one byte value in eight lets most sequences build up entries.
                    // Exhausted input reads as 0 and therefore wipes.
                    if (in.byte() % 8 == 0) {
                        store.deleteAll();
                        model.clear();
                    }
                    break;
                case 5:
                    // The model does not change here: the end of a frame must not alter any value.
                    store.endOfFrame();
                    break;
                default:
                    if (!store.save()) __builtin_trap();
                    break;
            }
        }
    }
    bc::PreferenceStore again(bc::openPreferencesInFolder(folder, log), log);
    const auto entries = again.snapshot();
    // Equal counts catch a lost key; the loop then catches a foreign key, a changed value or a
    // changed type.
    if (entries.size() != model.size()) __builtin_trap();
    for (const auto& e : entries) {
        auto it = model.find(e.key);
        if (it == model.end() || !bc::samePreferenceValue(it->second, e.value)) __builtin_trap();
        checkText(e.value);
    }
    return 0;
}
