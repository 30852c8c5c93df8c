#pragma once
// Broadphase: finds the pairs of bounds that overlap without comparing every pair. Bounds are
// sorted by their lower edge along the axis where the scene is most spread out (a town street
// is long and narrow), then swept. The order of the previous call is kept, so a scene that
// moves a little between steps re-sorts in near-linear time.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/geometry.h"

namespace bc {

class SweepAndPrune {
public:
    using Pair = std::pair<uint32_t, uint32_t>;  // indices into the bounds, first < second

    // Appends to `pairs` every pair of indices whose bounds overlap (touching included).
    void findPairs(const std::vector<Aabb>& bounds, std::vector<Pair>& pairs);
    // The indices no longer mean what they meant: the next call sorts from scratch.
    void invalidate() { order_.clear(); }

    int axis() const { return axis_; }

private:
    void chooseAxis(const std::vector<Aabb>& bounds);
    void sortFromScratch(const std::vector<Aabb>& bounds);
    template <int Axis>
    bool insertionSort(const std::vector<Aabb>& bounds);
    template <int Axis>
    void findPairsAlong(const std::vector<Aabb>& bounds, std::vector<Pair>& pairs);

    std::vector<uint32_t> order_;  // indices sorted by lower edge on axis_
    std::vector<float> lower_;     // lower edges, in sorted order
    std::vector<Aabb> sorted_;     // the bounds in sorted order, so the sweep reads in a line
    int axis_ = 0;
};

}  // namespace bc
