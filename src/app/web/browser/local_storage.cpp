#include "app/web/browser/local_storage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

// The page-side halves. Their JavaScript passes through the C preprocessor, so it keeps to
// double-quoted strings; clang-format would rewrite its operators, so it is left alone.
// clang-format off

// Each answer is a block from malloc, freed by the caller: a first byte of v (a value
// follows), m (the key is missing) or e (an error text follows).
EM_JS(char*, bc_storage_read, (const char* key, int keyLength), {
    let answer;
    try {
        const value = window.localStorage.getItem(UTF8ToString(key, keyLength));
        answer = value === null ? "m" : "v" + value;
    } catch (error) {
        answer = "e" + (error && error.name ? error.name + ": " + error.message : String(error));
    }
    const size = lengthBytesUTF8(answer) + 1;
    const block = _malloc(size);
    stringToUTF8(answer, block, size);
    return block;
});

// Null on success, else an error text from malloc.
EM_JS(char*, bc_storage_write, (const char* key, int keyLength, const char* value,
                                int valueLength), {
    try {
        window.localStorage.setItem(UTF8ToString(key, keyLength),
                                    UTF8ToString(value, valueLength));
        return 0;
    } catch (error) {
        const text = error && error.name ? error.name + ": " + error.message : String(error);
        const size = lengthBytesUTF8(text) + 1;
        const block = _malloc(size);
        stringToUTF8(text, block, size);
        return block;
    }
});

EM_JS(void, bc_storage_remove, (const char* key, int keyLength), {
    try {
        window.localStorage.removeItem(UTF8ToString(key, keyLength));
    } catch (error) {
    }
});

// clang-format on

namespace {

struct FreeBlock {
    void operator()(char* block) const { std::free(block); }
};
using Block = std::unique_ptr<char, FreeBlock>;

}  // namespace

namespace bc::web {

// UTF8ToString stops at a NUL, so keys and values are passed with their lengths instead.
StorageRead LocalStorage::read(std::string_view key) {
    Block answer(bc_storage_read(key.data(), static_cast<int>(key.size())));
    StorageRead result;
    if (!answer) {
        result.ok = false;
        result.error = "out of memory";
        return result;
    }
    const char kind = answer.get()[0];
    if (kind == 'v') {
        result.value = std::string(answer.get() + 1);
    } else if (kind == 'e') {
        result.ok = false;
        result.error = answer.get() + 1;
    }
    return result;
}

std::string LocalStorage::write(std::string_view key, std::string_view value) {
    Block refused(bc_storage_write(key.data(), static_cast<int>(key.size()), value.data(),
                                   static_cast<int>(value.size())));
    return refused ? std::string(refused.get()) : std::string();
}

void LocalStorage::remove(std::string_view key) {
    bc_storage_remove(key.data(), static_cast<int>(key.size()));
}

}  // namespace bc::web
