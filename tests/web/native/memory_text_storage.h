#pragma once
// Browser storage for native tests: a map of texts that can be told to refuse writes (a full
// quota) or to be out of reach altogether (storage switched off by privacy settings).

#include <map>
#include <optional>
#include <string>

#include "app/web/text_storage.h"

namespace bc::web::test {

class MemoryTextStorage final : public TextStorage {
public:
    std::map<std::string, std::string, std::less<>> items;
    std::optional<std::string> refuseWrites;  // every write fails with this text
    std::optional<std::string> unreachable;   // every read fails with this text
    int writes = 0;

    StorageRead read(std::string_view key) override {
        StorageRead r;
        if (unreachable) {
            r.ok = false;
            r.error = *unreachable;
            return r;
        }
        if (auto it = items.find(key); it != items.end()) r.value = it->second;
        return r;
    }
    std::string write(std::string_view key, std::string_view value) override {
        if (refuseWrites) return *refuseWrites;
        ++writes;
        items.insert_or_assign(std::string(key), std::string(value));
        return {};
    }
    void remove(std::string_view key) override {
        if (auto it = items.find(key); it != items.end()) items.erase(it);
    }
};

}  // namespace bc::web::test
