#pragma once
// Keyframed values for animation clips. Values are linear between keys and held flat before the
// first key and after the last, so a clip can be sampled at any time without surprises.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/engine/math.h"

namespace bc {

template <class T>
struct Keyframe {
    float time = 0;
    T value{};
};

template <class T>
class KeyframeCurve {
public:
    KeyframeCurve() = default;
    KeyframeCurve(std::initializer_list<Keyframe<T>> keys) {
        for (const auto& k : keys) addKey(k.time, k.value);
    }

    // Keys stay ordered by time; a key at a time already present replaces that key. A time
    // that is not a finite number is refused (returns false) so sampling stays well defined.
    bool addKey(float time, T value) {
        if (!std::isfinite(time)) return false;
        auto at = std::lower_bound(keys_.begin(), keys_.end(), time,
                                   [](const Keyframe<T>& k, float t) { return k.time < t; });
        if (at != keys_.end() && at->time == time) {
            at->value = value;
        } else {
            keys_.insert(at, Keyframe<T>{time, value});
        }
        return true;
    }

    // An empty curve reads as the value type's zero.
    T evaluate(float time) const {
        if (keys_.empty()) return T{};
        if (!(time > keys_.front().time)) return keys_.front().value;
        if (time >= keys_.back().time) return keys_.back().value;
        // The first key after `time` (the first one is not, the last one is): the few keys of
        // a clip's curve are walked, a long curve's are searched.
        auto next = keys_.begin() + 1;
        if (keys_.size() <= kWalkedKeys) {
            while (!(time < next->time)) ++next;
        } else {
            next = std::upper_bound(next, keys_.end(), time,
                                    [](float t, const Keyframe<T>& k) { return t < k.time; });
        }
        auto prev = next - 1;
        const float span = next->time - prev->time;
        return lerp(prev->value, next->value, (time - prev->time) / span);
    }

    bool empty() const { return keys_.empty(); }
    const std::vector<Keyframe<T>>& keys() const { return keys_; }

private:
    static constexpr size_t kWalkedKeys = 8;
    std::vector<Keyframe<T>> keys_;
};

using AnimationCurve = KeyframeCurve<float>;
using Vec3Curve = KeyframeCurve<Vec3>;

}  // namespace bc
