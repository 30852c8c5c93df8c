#include "platform/physics/sweep_and_prune.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bc {

namespace {

float lowerOn(const Aabb& b, int axis) {
    return axis == 0 ? b.min.x : (axis == 1 ? b.min.y : b.min.z);
}

template <int Axis>
float lowerAt(const Aabb& b) {
    return Axis == 0 ? b.min.x : (Axis == 1 ? b.min.y : b.min.z);
}
template <int Axis>
float upperAt(const Aabb& b) {
    return Axis == 0 ? b.max.x : (Axis == 1 ? b.max.y : b.max.z);
}

// The sweep along one axis, the other two tested without asking which they are.
template <int Axis>
void sweep(const Aabb* sorted, const float* lower, const uint32_t* order, size_t n,
           std::vector<SweepAndPrune::Pair>& pairs) {
    constexpr int k1 = (Axis + 1) % 3, k2 = (Axis + 2) % 3;
    for (size_t i = 0; i + 1 < n; ++i) {
        const Aabb& a = sorted[i];
        const float upper = upperAt<Axis>(a);
        if (!(lower[i + 1] <= upper)) continue;  // as for most: nothing starts before it ends
        for (size_t j = i + 1; j < n && lower[j] <= upper; ++j) {
            const Aabb& b = sorted[j];
            if (lowerAt<k1>(a) > upperAt<k1>(b) || lowerAt<k1>(b) > upperAt<k1>(a)) continue;
            if (lowerAt<k2>(a) > upperAt<k2>(b) || lowerAt<k2>(b) > upperAt<k2>(a)) continue;
            const uint32_t x = order[i];
            const uint32_t y = order[j];
            pairs.emplace_back(std::min(x, y), std::max(x, y));
        }
    }
}

}  // namespace

void SweepAndPrune::chooseAxis(const std::vector<Aabb>& bounds) {
    double sum[3] = {0, 0, 0};
    double sumSq[3] = {0, 0, 0};
    size_t counted = 0;
    for (const Aabb& b : bounds) {
        if (!(b.min.x <= b.max.x)) continue;  // empty bounds take no part
        const float c[3] = {(b.min.x + b.max.x) * 0.5f, (b.min.y + b.max.y) * 0.5f,
                            (b.min.z + b.max.z) * 0.5f};
        for (int k = 0; k < 3; ++k) {
            sum[k] += c[k];
            sumSq[k] += static_cast<double>(c[k]) * c[k];
        }
        ++counted;
    }
    if (counted < 2) return;
    double variance[3];
    for (int k = 0; k < 3; ++k) {
        const double mean = sum[k] / static_cast<double>(counted);
        variance[k] = sumSq[k] / static_cast<double>(counted) - mean * mean;
    }
    int best = axis_;
    for (int k = 0; k < 3; ++k) {
        if (variance[k] > variance[best]) best = k;
    }
    // Switching costs a full sort, so only switch for a clearly better spread.
    if (best != axis_ && (order_.empty() || variance[best] > 2.0 * variance[axis_])) {
        axis_ = best;
        order_.clear();
    }
}

void SweepAndPrune::sortFromScratch(const std::vector<Aabb>& bounds) {
    order_.resize(bounds.size());
    std::iota(order_.begin(), order_.end(), 0u);
    const int axis = axis_;
    std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
        const float la = lowerOn(bounds[a], axis);
        const float lb = lowerOn(bounds[b], axis);
        return la < lb || (la == lb && a < b);
    });
}

// Re-sorts the previous order; gives up (returns false) once it has done more shifting than a
// full sort would cost, so a scene that was shuffled wholesale never goes quadratic.
template <int Axis>
bool SweepAndPrune::insertionSort(const std::vector<Aabb>& bounds) {
    const size_t n = order_.size();
    lower_.resize(n);
    uint32_t* order = order_.data();
    float* lower = lower_.data();
    for (size_t i = 0; i < n; ++i) lower[i] = lowerAt<Axis>(bounds[order[i]]);
    size_t budget = 8 * n + 64;
    for (size_t i = 1; i < n; ++i) {
        const float key = lower[i];
        if (lower[i - 1] < key) continue;  // in place, as nearly everything is
        const uint32_t index = order[i];
        size_t j = i;
        while (j > 0 && (lower[j - 1] > key || (lower[j - 1] == key && order[j - 1] > index))) {
            if (budget-- == 0) return false;
            order[j] = order[j - 1];
            lower[j] = lower[j - 1];
            --j;
        }
        order[j] = index;
        lower[j] = key;
    }
    return true;
}

template <int Axis>
void SweepAndPrune::findPairsAlong(const std::vector<Aabb>& bounds, std::vector<Pair>& pairs) {
    if (order_.size() != bounds.size() || !insertionSort<Axis>(bounds)) {
        sortFromScratch(bounds);
        lower_.resize(order_.size());
        for (size_t i = 0; i < order_.size(); ++i) lower_[i] = lowerAt<Axis>(bounds[order_[i]]);
    }
    const size_t n = order_.size();
    sorted_.resize(n);
    for (size_t i = 0; i < n; ++i) sorted_[i] = bounds[order_[i]];
    sweep<Axis>(sorted_.data(), lower_.data(), order_.data(), n, pairs);
}

void SweepAndPrune::findPairs(const std::vector<Aabb>& bounds, std::vector<Pair>& pairs) {
    chooseAxis(bounds);
    switch (axis_) {
        case 0:
            return findPairsAlong<0>(bounds, pairs);
        case 1:
            return findPairsAlong<1>(bounds, pairs);
        default:
            return findPairsAlong<2>(bounds, pairs);
    }
}

}  // namespace bc
