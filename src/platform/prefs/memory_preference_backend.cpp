#include "platform/prefs/memory_preference_backend.h"

namespace bc {

MemoryPreferenceBackend::MemoryPreferenceBackend()
    : storage_(std::make_shared<MemoryPreferenceStorage>()) {}

MemoryPreferenceBackend::MemoryPreferenceBackend(std::shared_ptr<MemoryPreferenceStorage> storage)
    : storage_(storage ? std::move(storage) : std::make_shared<MemoryPreferenceStorage>()) {}

BackendResult MemoryPreferenceBackend::loadAll(PreferenceMap& into) {
    into = storage_->committed;
    return {};
}

BackendResult MemoryPreferenceBackend::commit(const PreferenceBatch& batch) {
    if (storage_->failure || storage_->readOnly) {
        ++storage_->failedCommits;
        return BackendResult::failure(storage_->failure ? *storage_->failure
                                                        : "read-only: " + *storage_->readOnly);
    }
    if (batch.clearAll) storage_->committed.clear();
    for (const auto& change : batch.changes) {
        if (change.value) {
            storage_->committed.insert_or_assign(change.key, *change.value);
        } else if (auto it = storage_->committed.find(change.key);
                   it != storage_->committed.end()) {
            storage_->committed.erase(it);
        }
    }
    ++storage_->commits;
    return {};
}

BackendResult MemoryPreferenceBackend::makeDurable() {
    ++storage_->durableRequests;
    return {};
}

}  // namespace bc
