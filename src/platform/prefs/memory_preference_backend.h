#pragma once
// A backend that keeps its "disk" in memory. The storage is shared, so a test (or a later run in
// the same process) can open a second store on it and see what the first one committed, and
// can make commits fail to exercise the store's retry path.

#include <memory>
#include <optional>
#include <string>

#include "platform/prefs/preference_backend.h"

namespace bc {

struct MemoryPreferenceStorage {
    PreferenceMap committed;
    int commits = 0;  // successful commits
    int failedCommits = 0;
    int durableRequests = 0;
    // While set, every commit fails with this text and changes nothing.
    std::optional<std::string> failure;
    // While set, the backend reads but never writes: every commit fails with this reason.
    std::optional<std::string> readOnly;
};

class MemoryPreferenceBackend final : public PreferenceBackend {
public:
    MemoryPreferenceBackend();
    explicit MemoryPreferenceBackend(std::shared_ptr<MemoryPreferenceStorage> storage);

    BackendResult loadAll(PreferenceMap& into) override;
    BackendResult commit(const PreferenceBatch& batch) override;
    BackendResult makeDurable() override;
    std::optional<std::string> readOnlyReason() const override { return storage_->readOnly; }

    const std::shared_ptr<MemoryPreferenceStorage>& storage() const { return storage_; }

private:
    std::shared_ptr<MemoryPreferenceStorage> storage_;
};

}  // namespace bc
