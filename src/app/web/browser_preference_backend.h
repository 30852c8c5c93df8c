#pragma once
// The preference backend of the browser build: the whole store as one document (see
// preference_document.h) under one key of browser storage, so a refused write changes nothing
// and a reload finds the state after some whole frame.
//
// Each commit reads the stored document again before applying its batch, so two tabs of the game
// on the same site keep each other's keys instead of the last one to save wiping out the other's
// progress wholesale.
//
// A stored document that cannot be read is kept aside under "<key>.damaged-<stamp>" (never
// deleted: the player's data may still be recoverable by hand), one line is logged, and the game
// starts with empty preferences.

#include <memory>
#include <string>
#include <string_view>

#include "app/web/text_storage.h"
#include "platform/prefs/preference_backend.h"

namespace bc {
class Log;
}

namespace bc::web {

inline constexpr std::string_view kPreferenceStorageKey = "brindlecourt.prefs";

class BrowserPreferenceBackend;

struct BrowserOpenResult {
    std::unique_ptr<BrowserPreferenceBackend> backend;  // empty when storage cannot be reached
    std::string error;                                  // why, when there is no backend
    std::string keptAsideUnder;  // the key a damaged document was moved to, if one was
};

class BrowserPreferenceBackend final : public PreferenceBackend {
public:
    // `stamp` names a damaged document's copy ("20240131-235959", UTC); `storage` is shared so
    // that a caller (or a test) can keep looking at it.
    static BrowserOpenResult open(std::shared_ptr<TextStorage> storage, Log& log,
                                  std::string_view stamp,
                                  std::string_view key = kPreferenceStorageKey);

    BackendResult loadAll(PreferenceMap& into) override;
    BackendResult commit(const PreferenceBatch& batch) override;
    // Browser storage is written through by the browser itself; there is nothing more to ask.
    BackendResult makeDurable() override { return {}; }

private:
    BrowserPreferenceBackend(std::shared_ptr<TextStorage> storage, std::string key, Log& log)
        : storage_(std::move(storage)), key_(std::move(key)), log_(log) {}

    std::shared_ptr<TextStorage> storage_;
    std::string key_;
    Log& log_;
    PreferenceMap stored_;     // what the last successful read or write left in storage
    std::string lastWritten_;  // the text of that write, to skip re-reading our own document
    bool foreignReported_ = false;
};

}  // namespace bc::web
