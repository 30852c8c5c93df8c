#include "scenes/content/route_approaches.h"

#include <algorithm>
#include <cmath>

namespace bc::content {

std::vector<RouteApproach> routeApproaches(const PathGeometry& route, const PathGeometry& path,
                                           float reach) {
    std::vector<RouteApproach> found;
    if (!route.usable() || !path.usable()) return found;
    const float length = path.length();
    auto within = [&](float at) { return route.nearest(path.positionAt(at)).offset <= reach; };
    // Narrows [outside, inside] down to the edge of the stretch, to well under a sample step.
    auto edge = [&](float outside, float inside) {
        for (int i = 0; i < 10; ++i) {
            const float mid = (outside + inside) / 2;
            (within(mid) ? inside : outside) = mid;
        }
        return inside;
    };
    bool inside = false;
    float s = 0, previous = 0;
    while (true) {
        const auto near = route.nearest(path.positionAt(s));
        if (near.offset > reach) {
            if (inside) found.back().pathTo = edge(s, found.back().pathTo);
            inside = false;
        } else {
            if (!inside) {
                const float from = s > 0 ? edge(previous, s) : s;
                found.push_back({from, s, near.along, near.along, near.along, near.offset});
                inside = true;
            }
            RouteApproach& a = found.back();
            a.pathTo = s;
            a.routeFrom = std::min(a.routeFrom, near.along);
            a.routeTo = std::max(a.routeTo, near.along);
            if (near.offset < a.closest) {
                a.closest = near.offset;
                a.routeAt = near.along;
            }
        }
        if (s >= length) break;
        // A path point moves at most one unit per unit of path, so it cannot come within reach
        // sooner than (offset - reach) further on: far stretches are crossed in long strides.
        previous = s;
        const float stride = std::max(kApproachStep, near.offset - reach - kApproachStep);
        s = std::min(length, s + stride);
    }
    // A closed path's start is no real boundary: join a stretch cut in two by it.
    if (path.closed() && found.size() >= 2 && found.front().pathFrom <= 0 &&
        found.back().pathTo >= length) {
        RouteApproach tail = found.back();
        found.pop_back();
        RouteApproach& head = found.front();
        head.pathFrom = tail.pathFrom - length;
        head.routeFrom = std::min(head.routeFrom, tail.routeFrom);
        head.routeTo = std::max(head.routeTo, tail.routeTo);
        if (tail.closest < head.closest) {
            head.closest = tail.closest;
            head.routeAt = tail.routeAt;
        }
    }
    return found;
}

}  // namespace bc::content
