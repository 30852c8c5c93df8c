#pragma once
// The game's typed key-value preferences (all progress lives here). Reads are served from
// memory. Writes land in memory at once and reach the backend as one all-or-nothing batch at
// the end of the frame in which they happened, and on save, pause, quit and destruction: a
// crash loses at most the current frame, and a frame that changed nothing costs nothing.
//
// When the backend refuses a commit (disk full, read-only, locked) nothing is lost and nothing
// pretends to be saved: the values stay in memory, the changes stay pending for the next commit
// point, the log gets one line per episode, and save() answers false.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine_system.h"
#include "platform/prefs/preference_backend.h"
#include "platform/prefs/preference_value.h"

namespace bc {

class Log;

// What the player should be told once at start-up about the stored progress.
enum class StorageNotice {
    None,
    ProgressLost,  // a damaged file was replaced and not everything in it could be kept
    NotSaving,     // the stored values were read, but nothing can be written this session
};

class PreferenceStore : public EngineSystem {
public:
    // Loads everything the backend holds. Without a backend the store keeps values for this
    // run only, and says so in the log.
    PreferenceStore(std::unique_ptr<PreferenceBackend> backend, Log& log);
    ~PreferenceStore() override;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A key that is missing, or holds another type, reads as the default.
    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0) const;
    std::string getString(std::string_view key, std::string_view defaultValue = "") const;

    // Setting a key replaces its value and its type. A NaN float is refused with a log line
    // (it cannot be stored and read back), leaving the key as it was.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    // The type a key holds, or nothing when it is missing.
    std::optional<PreferenceType> typeOf(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Commits now and asks the backend to make it durable. False when the backend refused;
    // the changes then stay pending.
    bool save();

    // Every key with its type and value, ordered by key.
    std::vector<PreferenceEntry> snapshot() const;
    // Changes in memory that the backend does not have yet.
    bool hasUnsavedChanges() const { return clearAllPending_ || !pending_.empty(); }
    size_t unsavedChangeCount() const { return pending_.size() + (clearAllPending_ ? 1 : 0); }
    // Why the last commit was refused, while it stays refused.
    const std::string& saveError() const { return saveError_; }

    // What the backend reported at opening, handed once to the screen that tells the player.
    StorageNotice takeStartupNotice();

    // How long pause, quit and destruction wait for another program holding the storage locked.
    static constexpr int kPatientLockWaitMs = 3000;
    // A frame's commit or a save() does not wait: what misses is retried at the next one, and
    // a lock held elsewhere must not slow the game down frame after frame.
    static constexpr int kFrameLockWaitMs = 0;

    void endOfFrame() override;
    void applicationPause(bool paused) override;
    void applicationQuit() override;

private:
    const PreferenceValue* find(std::string_view key) const;
    void set(std::string_view key, PreferenceValue value);
    // `patient`: wait out another program's lock for longer, at the moments the game may be
    // about to end (pause, quit, destruction); play itself never stalls that long.
    bool commit(bool durable, bool patient);

    std::unique_ptr<PreferenceBackend> backend_;
    Log& log_;
    PreferenceMap values_;
    // What the backend lacks: per key the new value, or empty for a deletion.
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> pending_;
    bool clearAllPending_ = false;
    bool committedSinceDurable_ = false;
    bool failing_ = false;  // the last commit was refused and the log has said so
    std::string saveError_;
    StorageNotice notice_ = StorageNotice::None;
};

}  // namespace bc
