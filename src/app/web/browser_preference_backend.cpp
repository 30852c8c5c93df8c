/*
 * Keeps the whole preference store as one text document in browser storage, read once at opening
 * and again at each commit that has changes. A commit picks a base map, applies its batch, encodes
 * the result and writes it whole. The parsed entries and the exact text they belong to are held as
 * a pair; comparing that text with what storage holds now tells whether something else has written
 * in between.
 */
#include "app/web/browser_preference_backend.h"

#include "app/web/preference_document.h"
#include "platform/engine/log.h"

namespace bc::web {
namespace {

// Enough tries to find a free name even after many damaged documents; past that the document
// is replaced rather than the game refusing to start.
constexpr int kMostAsideNames = 100;

std::string entriesWord(int n) {
    return n == 1 ? "entry" : "entries";
}

}  // namespace

BrowserOpenResult BrowserPreferenceBackend::open(std::shared_ptr<TextStorage> storage, Log& log,
                                                 std::string_view stamp, std::string_view key) {
    BrowserOpenResult result;
    if (!storage) {
        result.error = "no browser storage";
        return result;
    }
    StorageRead read = storage->read(key);
    if (!read.ok) {
        result.error = "browser storage cannot be reached (" + read.error + ")";
        return result;
    }
    std::unique_ptr<BrowserPreferenceBackend> backend(
        new BrowserPreferenceBackend(storage, std::string(key), log));
    // A missing key is a first start, not a failure: the backend keeps its empty map.
    if (read.value) {
        DecodedPreferences decoded = decodePreferences(*read.value);
        if (decoded.ok) {
            backend->stored_ = std::move(decoded.entries);
            backend->lastWritten_ = std::move(*read.value);
            if (decoded.skipped > 0) {
                log.warn(str("preferences: ignored ", decoded.skipped, " unreadable ",
                             entriesWord(decoded.skipped), " in browser storage"));
            }
        } else {
            const std::string base = std::string(key) + ".damaged-" + std::string(stamp);
            std::string aside;
            // With the stamp 20240131-235959 the first name tried ends in that stamp, the second
            // adds -2 and the last adds -100.
            for (int n = 1; n <= kMostAsideNames && aside.empty(); ++n) {
                std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
                StorageRead taken = storage->read(candidate);
                // A failed read does not count as free, since writing there could replace an
                // earlier copy.
                if (taken.ok && !taken.value) aside = std::move(candidate);
            }
            std::string refused =
                aside.empty() ? "no free name" : storage->write(aside, *read.value);
            if (refused.empty()) {
                // Removed only once the copy was accepted, so at no moment is the document missing
                // from both keys.
                storage->remove(key);
                result.keptAsideUnder = aside;
                log.error(str("preferences: the stored preferences were damaged (", decoded.problem,
                              "); kept aside as ", aside, "; starting with empty preferences"));
            } else {
                // The damaged text stays under the key here; the first commit with changes finds
                // it unreadable and writes over it.
                log.error(str("preferences: the stored preferences were damaged (", decoded.problem,
                              ") and could not be kept aside (", refused,
                              "); starting with empty preferences, which replace them"));
            }
        }
    }
    result.backend = std::move(backend);
    return result;
}

BackendResult BrowserPreferenceBackend::loadAll(PreferenceMap& into) {
    into = stored_;
    return {};
}

BackendResult BrowserPreferenceBackend::commit(const PreferenceBatch& batch) {
    if (batch.empty()) return {};
    StorageRead read = storage_->read(key_);
    if (!read.ok)
        return BackendResult::failure("browser storage cannot be reached (" + read.error + ")");

    // Built apart from stored_, so a refused write leaves the backend's state as it was.
    PreferenceMap next;
    if (!read.value) {
        // The site's data was cleared while the game ran: start again from nothing rather than
        // bring back what the player removed.
    } else if (*read.value == lastWritten_) {
        next = stored_;
    } else if (DecodedPreferences other = decodePreferences(*read.value); other.ok) {
        // Another tab of the game saved since our last write.
        next = std::move(other.entries);
    } else {
        // The flag is never cleared, so this is logged at most once per backend.
        if (!foreignReported_) {
            foreignReported_ = true;
            log_.warn(
                str("preferences: browser storage was overwritten with something "
                    "unreadable (",
                    other.problem, "); writing ours over it"));
        }
        next = stored_;
    }
    // The batch goes on last, over whichever base was chosen: if another tab saved a=2 and b=5 and
    // this batch sets a=3, the document becomes a=3, b=5.
    applyPreferenceBatch(next, batch);
    std::string text = encodePreferences(next);
    if (std::string refused = storage_->write(key_, text); !refused.empty()) {
        return BackendResult::failure("browser storage refused the write (" + refused + ")");
    }
    stored_ = std::move(next);
    lastWritten_ = std::move(text);
    return {};
}

}  // namespace bc::web
