/*
 * Keeps finished curve tables under a hash of their points and closed flag, so an identical curve
 * can reuse one. Both find() and keep() go through entryFor(), which settles hash collisions by
 * comparing the points themselves. keep() also tracks the total number of samples and calls
 * dropSpares() when that reaches a threshold. Whether a table is in use is read from its shared
 * pointer's count, so users never have to report back.
 */
#include "platform/paths/spline_tables.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace bc {

namespace {

bool samePoints(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
    // Padding bytes would hold arbitrary values and make equal points compare as different.
    static_assert(sizeof(Vec3) == 3 * sizeof(float), "points are compared as plain bytes");
    // Comparing bytes tells 0.0 from -0.0 and lets a NaN match itself. The empty case is split off
    // because data() may then be null, which memcmp must not be given.
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vec3)) == 0);
}

}  // namespace

uint64_t SplineTables::keyOf(const std::vector<Vec3>& points, bool closed) {
    // FNV-1a over the points' bytes: exact equality is what counts, so the bits are hashed.
    uint64_t hash = closed ? 0x9e3779b97f4a7c15ull : 0xcbf29ce484222325ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(points.data());
    for (size_t i = 0; i < points.size() * sizeof(Vec3); ++i) {
        hash = (hash ^ bytes[i]) * 0x100000001b3ull;
    }
    // A collision here costs only an extra comparison in entryFor(), never a wrong table.
    return hash ^ points.size();
}

SplineTables::Entry* SplineTables::entryFor(const std::vector<Vec3>& points, bool closed,
                                            uint64_t key) {
    const auto [first, last] = entries_.equal_range(key);
    for (auto it = first; it != last; ++it) {
        Entry& entry = it->second;
        if (entry.closed == closed && samePoints(entry.points, points)) return &entry;
    }
    return nullptr;
}

std::shared_ptr<const SplineTables::Table> SplineTables::find(const std::vector<Vec3>& points,
                                                              bool closed) {
    Entry* entry = entryFor(points, closed, keyOf(points, closed));
    if (!entry) return nullptr;
    // The counter goes up on every hit and every keep, so no two entries share a last use. The
    // cutoff in dropSpares() relies on that.
    entry->lastUsed = ++uses_;
    return entry->table;
}

void SplineTables::keep(const std::vector<Vec3>& points, bool closed,
                        const std::shared_ptr<const Table>& table) {
    const uint64_t key = keyOf(points, closed);
    if (Entry* entry = entryFor(points, closed, key)) {
        // The old table's samples leave the total before the pointer is replaced; afterwards their
        // count could no longer be read from the entry.
        keptSamples_ -= entry->table->samples.size();
        keptSamples_ += table->samples.size();
        entry->table = table;
        entry->lastUsed = ++uses_;
        return;
    }
    entries_.emplace(key, Entry{points, closed, table, ++uses_});
    keptSamples_ += table->samples.size();
    // The caller's pointer still holds the table just added, so its count is at least two and this
    // sweep cannot drop it.
    if (keptSamples_ >= sweepAt_) dropSpares();
}

void SplineTables::dropSpares() {
    // The tables no curve holds, newest first; those beyond the allowance go.
    std::vector<std::pair<uint64_t, size_t>> spare;  // last use, samples
    for (const auto& [key, entry] : entries_) {
        // A count of one means that only this map holds the table.
        if (entry.table.use_count() == 1)
            spare.emplace_back(entry.lastUsed, entry.table->samples.size());
    }
    std::sort(spare.begin(), spare.end(), std::greater<>());
    uint64_t oldestKept = 0;
    size_t allowed = kSpareSamples;
    for (const auto& [used, samples] : spare) {
        // With 262144 samples allowed, spares of 200000 (use 9), 50000 (use 7) and 20000 (use 4)
        // leave 12144 after the first two. The third does not fit, so oldestKept becomes 5 and it
        // goes, as does any older spare, even one small enough to fit.
        if (samples > allowed) {
            oldestKept = used + 1;
            break;
        }
        allowed -= samples;
    }
    if (oldestKept > 0) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            const Entry& entry = it->second;
            if (entry.table.use_count() == 1 && entry.lastUsed < oldestKept) {
                keptSamples_ -= entry.table->samples.size();
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Sweeping again only once as many samples again have come: a path that is moved every
    // frame makes a new table each time, and this keeps that linear.
    sweepAt_ = std::max(kSpareSamples, 2 * keptSamples_);
}

}  // namespace bc
