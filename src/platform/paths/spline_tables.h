#pragma once
// Built curves, kept for as long as some path still uses them, so that a scene built again
// from the same content (the menu reloads every level) finds its routes and traffic paths
// measured already. A curve is only ever shared with one built from the very same points, bit
// for bit, so every answer is exactly what building it afresh would give.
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

    // The table built from exactly these points, while some curve still holds it.
    std::shared_ptr<const Table> find(const std::vector<Vec3>& points, bool closed) const;
    void keep(const std::vector<Vec3>& points, bool closed,
              const std::shared_ptr<const Table>& table);

    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::vector<Vec3> points;
        bool closed;
        std::weak_ptr<const Table> table;
    };
    static uint64_t keyOf(const std::vector<Vec3>& points, bool closed);
    void dropUnused();

    std::unordered_multimap<uint64_t, Entry> entries_;
    size_t sweepAt_ = 64;  // entry count at which tables no curve holds any more are let go
};

}  // namespace bc
