/*
 * Moves a playhead along a time-sorted event list and runs the events it reaches. Update advances
 * the time, runDueEvents calls what is due, and the wrap mode then decides what happens at the
 * end. Event actions may call back into the player, so each restart, stop or jump bumps
 * generation_, which tells a running pass that its view of the scene is out of date.
 */
#include "platform/world/cut_scene_player.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace bc {

bool CutScenePlayer::setDuration(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        log().warn(str("cut scene '", name(), "': duration ", seconds,
                       " is not a length of time; it stays ", duration_));
        return false;
    }
    for (const Event& e : events_) {
        if (e.time > seconds) {
            log().warn(str("cut scene '", name(), "': duration ", seconds, " would leave event '",
                           e.name, "' at ", e.time, " past the end; it stays ", duration_));
            return false;
        }
    }
    duration_ = seconds;
    // Shortening the scene pulls a playhead beyond the new end back to it.
    time_ = std::min(time_, duration_);
    return true;
}

bool CutScenePlayer::addEvent(double time, std::string eventName, std::function<void()> action) {
    if (!std::isfinite(time) || time < 0 || time > duration_) {
        log().warn(str("cut scene '", name(), "': event '", eventName, "' at ", time,
                       " lies outside the scene's 0 to ", duration_, " s; not added"));
        return false;
    }
    // Inserting after equal times makes events at the same moment run in the order they were
    // added.
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](double t, const Event& e) { return t < e.time; });
    // An event added behind a running playhead waits for the next play or loop.
    const bool behind = state_ != State::Stopped && time < time_;
    events_.insert(at, Event{time, std::move(eventName), std::move(action), behind});
    return true;
}

void CutScenePlayer::play() {
    if (state_ == State::Playing) return;
    if (state_ == State::Stopped) {
        ++generation_;
        time_ = 0;
        markRanBefore(0);
    }
    state_ = State::Playing;
    // Set on resuming too, so the frame of a resume adds no time either.
    playFrame_ = engine().time().frameCount();
}

void CutScenePlayer::pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void CutScenePlayer::stop() {
    if (state_ == State::Stopped) return;
    ++generation_;
    state_ = State::Stopped;
    time_ = 0;
    markRanBefore(0);
    // The player is already stopped and rewound here, so the callback can call play() and start
    // afresh.
    if (onStopped) {
        auto callback = onStopped;  // it may replace onStopped while it runs
        callback();
    }
}

bool CutScenePlayer::setTime(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0 || seconds > duration_) {
        log().warn(str("cut scene '", name(), "': time ", seconds,
                       " lies outside the scene's 0 to ", duration_, " s; the playhead stays at ",
                       time_));
        return false;
    }
    ++generation_;
    time_ = seconds;
    // Jumping back makes later events due again, including ones that have already run.
    markRanBefore(seconds);
    return true;
}

bool CutScenePlayer::setSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0) {
        log().warn(
            str("cut scene '", name(), "': speed ", speed, " cannot be played; it stays ", speed_));
        return false;
    }
    speed_ = speed;
    return true;
}

void CutScenePlayer::OnEnable() {
    if (playOnAwake) play();
}

void CutScenePlayer::OnDisable() {
    ++generation_;
    state_ = State::Stopped;
    time_ = 0;
    markRanBefore(0);
}

void CutScenePlayer::Update() {
    if (state_ != State::Playing) return;
    const Time& clock = engine().time();
    // A zero step still reaches runDueEvents, so events at time 0 can run in the starting frame.
    const double step =
        clock.frameCount() == playFrame_ ? 0.0 : static_cast<double>(clock.deltaTime()) * speed_;
    const double next = time_ + step;
    if (next < duration_) {
        time_ = next;
        runDueEvents();
        return;
    }
    // Clamping to the end lets the last events run before the scene stops or loops.
    time_ = duration_;
    // An event that paused, stopped or moved the scene has taken over, so the wrap mode must not
    // act as well.
    if (!runDueEvents()) return;
    switch (wrapMode) {
        case WrapMode::Hold:
            return;
        case WrapMode::None:
            stop();
            return;
        case WrapMode::Loop:
            if (duration_ <= 0) return;  // nothing to loop over: hold the one moment
            ++generation_;
            // With duration 4 and next 10.5 the playhead lands on 2.5; events up to there run
            // once, and the full loop jumped over runs none.
            time_ = std::fmod(next, duration_);
            markRanBefore(0);
            runDueEvents();
            return;
    }
}

bool CutScenePlayer::runDueEvents() {
    const uint64_t generation = generation_;
    // Indexing survives an action that grows the list; an event shifted along by an insertion is
    // already marked and is skipped.
    for (size_t i = 0; i < events_.size(); ++i) {
        if (events_[i].ran || events_[i].time > time_) continue;
        // Marked before the call, so a jump or restart inside the action can make it due again.
        events_[i].ran = true;
        if (events_[i].action) {
            auto action = events_[i].action;  // the event may add events, moving this one
            action();
        }
        // After a pause, the remaining due events stay unmarked and run on resuming.
        if (generation != generation_ || state_ != State::Playing) return false;
    }
    return true;
}

void CutScenePlayer::markRanBefore(double seconds) {
    // Strictly less: for 2.0, an event at 1.9 counts as run while one at 2.0 is still due.
    for (Event& e : events_) e.ran = e.time < seconds;
}

}  // namespace bc
