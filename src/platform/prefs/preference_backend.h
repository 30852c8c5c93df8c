#pragma once
// Where preferences live between runs. The store keeps every value in memory and hands the
// backend one batch of changes per commit point; the backend applies a batch all or nothing, so
// the stored state is always the state after some whole frame. SQLite on the desktop, browser
// storage on the web build, memory in tests.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/preference_value.h"

namespace bc {

// Keyed by the full key text; std::less<> so lookups take a string_view without a copy.
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

struct PreferenceChange {
    std::string key;
    std::optional<PreferenceValue> value;  // empty: the key is deleted
};

// Applied in order: first, when `clearAll`, every stored key goes; then each change.
struct PreferenceBatch {
    bool clearAll = false;
    std::vector<PreferenceChange> changes;

    bool empty() const { return !clearAll && changes.empty(); }
};

// A backend's answer. On failure `error` says why in words fit for the log.
struct BackendResult {
    bool ok = true;
    std::string error;

    static BackendResult failure(std::string why) { return {false, std::move(why)}; }
};

class PreferenceBackend {
public:
    virtual ~PreferenceBackend() = default;

    // Replaces `into` with every stored entry.
    virtual BackendResult loadAll(PreferenceMap& into) = 0;
    // Applies the whole batch or, on failure, nothing.
    virtual BackendResult commit(const PreferenceBatch& batch) = 0;
    // Makes what was committed so far survive a power loss, not just a crash of the game. The
    // store asks for it at the moments the player may walk away: save, pause, quit.
    virtual BackendResult makeDurable() { return {}; }
    // How long a commit may wait for another program that holds the storage locked. Frames
    // wait briefly; save, pause and quit wait longer, since what they miss may be lost.
    virtual void setLockWait(int /*milliseconds*/) {}
    // Set when the stored values could be read but nothing can be written back this run.
    virtual std::optional<std::string> readOnlyReason() const { return std::nullopt; }
    // True when opening replaced a damaged file and not every entry in it could be kept.
    virtual bool lostProgressAtOpen() const { return false; }
};

}  // namespace bc
