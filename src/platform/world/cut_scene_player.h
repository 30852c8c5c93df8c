#pragma once
// Plays a cut scene: a stretch of game time with keyframed events along it (switch a camera,
// show the rider, start an animation). The scene's own content hangs off the events; the
// player only keeps the playhead, its speed and the order things happen in.
//
// Time is game time scaled by the playback speed, which can be changed at any moment (a level
// can run its intro faster). Playback counts from the frame after play(), so the time that
// passed before it was asked for is not played. Events run in time order, each once per play,
// on the first frame the playhead reaches them; a frame that jumps past several runs them all.
//
// Ending: with WrapMode::None the scene stops at its end and onStopped runs; Hold stays on the
// last moment, still playing; Loop starts over and its events run again. Deactivating the
// object ends playback quietly (onStopped does not run: whatever it would call may be going
// away with the scene).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace bc {

class CutScenePlayer : public Component {
public:
    enum class WrapMode { None, Hold, Loop };

    struct Event {
        double time;  // seconds into the scene
        std::string name;
        std::function<void()> action;
        bool ran = false;
    };

    bool playOnAwake = true;  // starts each time its object is activated
    WrapMode wrapMode = WrapMode::None;
    std::function<void()> onStopped;

    // Each refuses bad values (with a log line), changing nothing.
    bool setDuration(double seconds);  // not negative, and not before an existing event
    double duration() const { return duration_; }
    bool addEvent(double time, std::string name, std::function<void()> action);  // within duration
    const std::vector<Event>& events() const { return events_; }

    void play();  // resumes a paused scene, starts a stopped one from the beginning
    void pause();
    void stop();  // back to the beginning; onStopped runs if it was playing or paused
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }

    double time() const { return time_; }
    // Jumps the playhead without running the events it skips; later events stay due.
    bool setTime(double seconds);

    float speed() const { return speed_; }
    bool setSpeed(float speed);  // 1 is normal, 0 holds the playhead, negative is refused

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };

    // Runs due events; false when one of them restarted, stopped or jumped the scene.
    bool runDueEvents();
    void markRanBefore(double seconds);

    std::vector<Event> events_;
    double duration_ = 0;
    double time_ = 0;
    float speed_ = 1;
    State state_ = State::Stopped;
    int64_t playFrame_ = -1;   // the frame play() was called in: it plays no time
    uint64_t generation_ = 0;  // bumped by every play, stop and jump
};

}  // namespace bc
