/*
 * Keeps a short queue of timed positions of the tagged object and derives its speed from the
 * oldest and the newest. Losing the rider clears all of it.
 */
#include "app/web/rider_tracker.h"

#include "platform/engine/engine.h"

namespace bc::web {

void RiderTracker::sample(const Engine& engine) {
    const GameObject* rider = engine.findWithTag(kRiderTag);
    if (!rider) {
        rider_.reset();
        position_.reset();
        name_.clear();
        samples_.clear();
        speed_ = 0;
        return;
    }
    const double now = engine.time().timeExact();
    const Vec3 at = rider->transform().position();
    // A different rider (the menu scene was built again) starts a new measurement.
    if (rider_.get() != rider || (!samples_.empty() && now < samples_.back().time)) {
        samples_.clear();
        rider_ = Ref<const GameObject>(rider);
    }
    position_ = at;
    name_ = rider->name();
    // Times in the queue strictly increase, so a tick without game time adds nothing. The front
    // goes only once the second sample is 0.25 s old: with 0, 0.1, 0.3 and 0.4 the 0 is dropped
    // and the span is 0.3.
    if (samples_.empty() || now > samples_.back().time) samples_.push_back({now, at});
    while (samples_.size() > 2 && now - samples_[1].time >= kWindowSeconds) samples_.pop_front();
    const double span = samples_.back().time - samples_.front().time;
    speed_ = span > 0 ? static_cast<float>(
                            distance(samples_.front().position, samples_.back().position) / span)
                      : 0.0f;
}

}  // namespace bc::web
