#include "platform/prefs/preference_store.h"

#include <cmath>
#include <utility>

#include "platform/engine/log.h"
#include "platform/prefs/memory_preference_backend.h"

namespace bc {
namespace {

// Keys are any text; in a log line they are quoted with control characters escaped, so a
// strange key cannot forge or split lines.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7f) {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceBackend> backend, Log& log)
    : backend_(std::move(backend)), log_(log) {
    if (!backend_) {
        log_.error("preferences: no storage given; values will last for this run only");
        backend_ = std::make_unique<MemoryPreferenceBackend>();
    }
    if (BackendResult loaded = backend_->loadAll(values_); !loaded.ok) {
        values_.clear();
        log_.error(str("preferences: could not load stored values (", loaded.error,
                       "); starting with empty preferences"));
    }
    if (backend_->readOnlyReason()) notice_ = StorageNotice::NotSaving;
    if (backend_->lostProgressAtOpen()) notice_ = StorageNotice::ProgressLost;
}

StorageNotice PreferenceStore::takeStartupNotice() {
    return std::exchange(notice_, StorageNotice::None);
}

PreferenceStore::~PreferenceStore() {
    // A quit that already waited out a lock in vain does not wait a second time.
    // Committed but not flushed is already logged by commit(); only changes still pending are
    // lost.
    if (commit(true, !failing_) || !hasUnsavedChanges()) return;
    const size_t lost = unsavedChangeCount();
    log_.error(str("preferences: ", lost, " unsaved change(s) lost at shutdown"));
}

const PreferenceValue* PreferenceStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int PreferenceStore::getInt(std::string_view key, int defaultValue) const {
    const PreferenceValue* v = find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : defaultValue;
}

float PreferenceStore::getFloat(std::string_view key, float defaultValue) const {
    const PreferenceValue* v = find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : defaultValue;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    const PreferenceValue* v = find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(defaultValue);
}

bool PreferenceStore::hasKey(std::string_view key) const {
    return find(key) != nullptr;
}

std::optional<PreferenceType> PreferenceStore::typeOf(std::string_view key) const {
    const PreferenceValue* v = find(key);
    if (!v) return std::nullopt;
    return preferenceTypeOf(*v);
}

void PreferenceStore::setInt(std::string_view key, int value) {
    set(key, value);
}

void PreferenceStore::setFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        log_.warn(str("preferences: refused NaN for ", quoted(key), "; the key is unchanged"));
        return;
    }
    set(key, value);
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void PreferenceStore::set(std::string_view key, PreferenceValue value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (samePreferenceValue(it->second, value)) return;
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
    if (auto p = pending_.find(key); p != pending_.end()) {
        p->second = std::move(value);
    } else {
        pending_.emplace(std::string(key), std::move(value));
    }
}

void PreferenceStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    if (auto p = pending_.find(key); p != pending_.end()) {
        p->second.reset();
    } else {
        pending_.emplace(std::string(key), std::nullopt);
    }
}

void PreferenceStore::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    pending_.clear();
    clearAllPending_ = true;
}

bool PreferenceStore::save() {
    return commit(true, false);
}

std::vector<PreferenceEntry> PreferenceStore::snapshot() const {
    std::vector<PreferenceEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        entries.push_back({key, preferenceTypeOf(value), value});
    }
    return entries;
}

void PreferenceStore::endOfFrame() {
    if (hasUnsavedChanges()) commit(false, false);
}

void PreferenceStore::applicationPause(bool paused) {
    if (paused) commit(true, true);
}

void PreferenceStore::applicationQuit() {
    commit(true, true);
}

bool PreferenceStore::commit(bool durable, bool patient) {
    if (hasUnsavedChanges()) {
        PreferenceBatch batch;
        batch.clearAll = clearAllPending_;
        batch.changes.reserve(pending_.size());
        for (const auto& [key, value] : pending_) batch.changes.push_back({key, value});
        backend_->setLockWait(patient ? kPatientLockWaitMs : kFrameLockWaitMs);
        BackendResult result = backend_->commit(batch);
        if (!result.ok) {
            saveError_ = result.error;
            if (!failing_) {
                log_.error(str("preferences: could not save ", batch.changes.size(), " change(s) (",
                               result.error, "); keeping them in memory and retrying"));
                failing_ = true;
            }
            return false;
        }
        pending_.clear();
        clearAllPending_ = false;
        committedSinceDurable_ = true;
        saveError_.clear();
        if (failing_) {
            log_.info("preferences: saved again; nothing was lost");
            failing_ = false;
        }
    }
    if (durable && committedSinceDurable_) {
        BackendResult result = backend_->makeDurable();
        if (!result.ok) {
            log_.warn(
                str("preferences: saved, but could not flush to storage (", result.error, ")"));
            return false;
        }
        committedSinceDurable_ = false;
    }
    return true;
}

}  // namespace bc
