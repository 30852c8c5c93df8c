/*
 * Answers from a list of earlier searches when both tables and the reach match, and otherwise
 * searches, stores the result and returns it.
 */
#include "scenes/route_approach_memo.h"

#include <algorithm>

namespace bc::scenes {

std::vector<content::RouteApproach> RouteApproachMemo::approaches(
    const content::PathGeometry& route, const content::PathGeometry& path, float reach) {
    // Counts calls, so every entry's lastUsed is different and the oldest one is unambiguous.
    ++uses_;
    for (Entry& e : entries_) {
        if (e.route == route.table() && e.path == path.table() && e.reach == reach) {
            e.lastUsed = uses_;
            return e.found;
        }
    }
    // Making room before the push keeps the list from growing past kKept.
    if (entries_.size() >= kKept) {
        auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                       [](const Entry& a, const Entry& b) {
                                           return a.lastUsed < b.lastUsed;
                                       });
        entries_.erase(oldest);
    }
    entries_.push_back(
        {route.table(), path.table(), reach, content::routeApproaches(route, path, reach), uses_});
    return entries_.back().found;
}

}  // namespace bc::scenes
