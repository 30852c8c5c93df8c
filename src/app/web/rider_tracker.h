#pragma once
// Where the rider is and how fast it goes, seen from outside the game: the first active object
// tagged "Player", sampled once a frame. The speed is measured over the last quarter second of
// game time rather than one frame, because a frame in which no physics step ran moves nothing
// and would read as a stop.

#include <deque>
#include <optional>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace bc {
class Engine;
class GameObject;
}  // namespace bc

namespace bc::web {

class RiderTracker {
public:
    static constexpr const char* kRiderTag = "Player";
    static constexpr double kWindowSeconds = 0.25;

    void sample(const Engine& engine);

    bool found() const { return position_.has_value(); }
    Vec3 position() const { return position_.value_or(Vec3{}); }
    const std::string& name() const { return name_; }
    // World units per second of game time; 0 while fewer than two samples span any time.
    float speed() const { return speed_; }

private:
    struct Sample {
        double time;
        Vec3 position;
    };
    Ref<const GameObject> rider_;
    std::optional<Vec3> position_;
    std::string name_;
    std::deque<Sample> samples_;
    float speed_ = 0;
};

}  // namespace bc::web
