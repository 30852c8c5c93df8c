#pragma once
// Built curves, kept so that a scene built again from the same content (the menu reloads
// every level) finds its routes and traffic paths measured already. A curve is only ever
// shared with one built from the very same points, bit for bit, so every answer is exactly
// what building it afresh would give. Tables some curve still uses cost nothing to keep; of
// the others, the most recently used are kept up to kSpareSamples samples in all.
//
// Add it as a service (engine.addService<SplineTables>()); paths and scene builders that find
// it use it, and build on their own where there is none.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/engine_system.h"
#include "platform/engine/math.h"
#include "platform/paths/arc_length_spline.h"

namespace bc {

class SplineTables : public EngineSystem {
public:
    using Table = ArcLengthSpline::Table;

    // The table built from exactly these points, if one is kept.
    std::shared_ptr<const Table> find(const std::vector<Vec3>& points, bool closed);
    void keep(const std::vector<Vec3>& points, bool closed,
              const std::shared_ptr<const Table>& table);

    size_t size() const { return entries_.size(); }
    size_t keptSamples() const { return keptSamples_; }

    // About six megabytes of tables no curve uses: every route and traffic path of the shipped
    // levels, with room to spare.
    static constexpr size_t kSpareSamples = size_t{1} << 18;

private:
    struct Entry {
        std::vector<Vec3> points;
        bool closed;
        std::shared_ptr<const Table> table;
        uint64_t lastUsed;
    };
    static uint64_t keyOf(const std::vector<Vec3>& points, bool closed);
    Entry* entryFor(const std::vector<Vec3>& points, bool closed, uint64_t key);
    void dropSpares();

    std::unordered_multimap<uint64_t, Entry> entries_;
    uint64_t uses_ = 0;
    size_t keptSamples_ = 0;  // in every kept table, used or not
    size_t sweepAt_ = kSpareSamples;
};

}  // namespace bc
