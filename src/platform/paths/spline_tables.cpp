#include "platform/paths/spline_tables.h"

#include <cstring>

namespace bc {

namespace {

bool samePoints(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
    static_assert(sizeof(Vec3) == 3 * sizeof(float), "points are compared as plain bytes");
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
    return hash ^ points.size();
}

std::shared_ptr<const SplineTables::Table> SplineTables::find(const std::vector<Vec3>& points,
                                                              bool closed) const {
    const auto [first, last] = entries_.equal_range(keyOf(points, closed));
    for (auto it = first; it != last; ++it) {
        const Entry& entry = it->second;
        if (entry.closed != closed || !samePoints(entry.points, points)) continue;
        if (auto table = entry.table.lock()) return table;
    }
    return nullptr;
}

void SplineTables::keep(const std::vector<Vec3>& points, bool closed,
                        const std::shared_ptr<const Table>& table) {
    const uint64_t key = keyOf(points, closed);
    const auto [first, last] = entries_.equal_range(key);
    for (auto it = first; it != last; ++it) {
        Entry& entry = it->second;
        if (entry.closed == closed && samePoints(entry.points, points)) {
            entry.table = table;
            return;
        }
    }
    entries_.emplace(key, Entry{points, closed, table});
    if (entries_.size() >= sweepAt_) dropUnused();
}

void SplineTables::dropUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        it = it->second.table.expired() ? entries_.erase(it) : std::next(it);
    }
    // Sweeping again only once as many entries again have come: a path that is moved every
    // frame makes a new entry each time, and this keeps that linear.
    sweepAt_ = std::max<size_t>(64, 2 * entries_.size());
}

}  // namespace bc
