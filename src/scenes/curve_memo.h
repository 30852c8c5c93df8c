#pragma once
// Answers worked out from a level's curves, kept across scene builds: the menu builds every
// level again on each load, and some of what it works out from a route or a traffic path
// (where a path comes near the route, the road's meshes) costs more than all the rest of
// placing it. An answer is only reused for the very same curves (the same shared tables, see
// SplineTables) and the same measure, so it is exactly what working it out again would give.
//
// Add one per kind of answer as a service (`RouteApproachMemo`, `RoadRibbonMemo`); builders
// that find it use it and work the answer out afresh where there is none.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/engine_system.h"
#include "scenes/content/path_geometry.h"
#include "scenes/content/route_approaches.h"
#include "scenes/models/road_ribbon.h"

namespace bc::scenes {

template <class Answer>
class CurveMemo : public EngineSystem {
public:
    using Table = std::shared_ptr<const ArcLengthSpline::Table>;

    // The answer kept for these curves and this measure, or `work()`'s, kept from now on.
    // `second` may be empty for an answer about one curve.
    template <class Work>
    Answer find(const Table& first, const Table& second, float measure, Work work) {
        ++uses_;
        for (Entry& e : entries_) {
            if (e.first == first && e.second == second && e.measure == measure) {
                e.lastUsed = uses_;
                return e.answer;
            }
        }
        if (entries_.size() >= kKept) {
            entries_.erase(std::min_element(
                entries_.begin(), entries_.end(),
                [](const Entry& a, const Entry& b) { return a.lastUsed < b.lastUsed; }));
        }
        entries_.push_back({first, second, measure, work(), uses_});
        return entries_.back().answer;
    }

    size_t size() const { return entries_.size(); }
    // Many times what the shipped levels need; beyond it the least recently used answer goes.
    static constexpr size_t kKept = 512;

private:
    struct Entry {
        Table first;  // held, so no other curve can be built at the same address meanwhile
        Table second;
        float measure;
        Answer answer;
        uint64_t lastUsed;
    };
    std::vector<Entry> entries_;
    uint64_t uses_ = 0;
};

// Where a traffic path comes within a reach of the route.
class RouteApproachMemo : public CurveMemo<std::vector<content::RouteApproach>> {};
// A route's road ribbon at a half width. Its meshes never change once made, so every build of
// the level draws the same ones.
class RoadRibbonMemo : public CurveMemo<std::vector<models::RibbonSection>> {};

}  // namespace bc::scenes
