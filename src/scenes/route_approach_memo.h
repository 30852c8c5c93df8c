#pragma once
// Where each traffic path meets the route, kept across scene builds: the menu builds every
// level again on each load, and finding where a path comes near the route is the dearest part
// of placing its mover. An answer is only reused for the very same two curves (the same
// shared tables, see SplineTables) and the same reach, so it is exactly what searching again
// would find.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/engine_system.h"
#include "scenes/content/route_approaches.h"

namespace bc::scenes {

class RouteApproachMemo : public EngineSystem {
public:
    std::vector<content::RouteApproach> approaches(const content::PathGeometry& route,
                                                   const content::PathGeometry& path, float reach);

    size_t size() const { return entries_.size(); }
    // Many times the shipped levels' movers; beyond it the least recently used answer goes.
    static constexpr size_t kKept = 512;

private:
    using Table = std::shared_ptr<const ArcLengthSpline::Table>;
    struct Entry {
        Table route;  // held, so no other curve can take its place at the same address
        Table path;
        float reach;
        std::vector<content::RouteApproach> found;
        uint64_t lastUsed;
    };
    std::vector<Entry> entries_;
    uint64_t uses_ = 0;
};

}  // namespace bc::scenes
