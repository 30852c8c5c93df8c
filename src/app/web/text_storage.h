#pragma once
// Browser storage as the preference backend needs it: text values under text keys. Kept as an
// interface so the backend's rules (whole-document writes, damaged documents kept aside, refused
// writes reported) are the same code in the browser and in the native tests.

#include <optional>
#include <string>
#include <string_view>

namespace bc::web {

struct StorageRead {
    // False when the storage itself cannot be reached (switched off, blocked by privacy
    // settings); `error` says why. A missing key is a successful read with no value.
    bool ok = true;
    std::optional<std::string> value;
    std::string error;
};

class TextStorage {
public:
    virtual ~TextStorage() = default;

    virtual StorageRead read(std::string_view key) = 0;
    // Replaces the value whole or, on failure, changes nothing; empty on success, else why.
    virtual std::string write(std::string_view key, std::string_view value) = 0;
    virtual void remove(std::string_view key) = 0;
};

}  // namespace bc::web
