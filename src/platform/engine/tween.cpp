/*
 * Plays values, callbacks and timelines forward in time. Tweens owns the top-level tweens, and
 * advance() hands each live one its frame delta; goTo() turns elapsed time into a loop and an
 * eased progress for apply(), and complete() ends the tween. A Sequence takes its steps out of the
 * Tweens list and drives them from its own playhead. Killing or finishing a top-level tween only
 * sets a flag: the object stays until the sweep at the end of advance().
 */
#include "platform/engine/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"

namespace bc {

// ---- Tween

Tween& Tween::setLoops(int loops, LoopType type) {
    // A count of 0 plays once, and a negative count becomes -1, which isEndless() recognises.
    loops_ = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::link(Object& owner) {
    links_.emplace_back(&owner);
    // The first object linked becomes the one Tweens::kill() matches, unless setTarget() names
    // another; later links only add reasons to die.
    if (!targetIdentity_) targetIdentity_ = &owner;
    return *this;
}

void Tween::setTarget(Object& target) {
    targetIdentity_ = &target;
    link(target);
}

bool Tween::targetsGone() const {
    for (const auto& l : links_) {
        if (!l) return true;
    }
    return false;
}

void Tween::kill(bool completeFirst) {
    if (!isActive()) return;
    // The jump comes before killed_ is set, since goTo() does nothing on an inactive tween. An
    // endless tween has no end to jump to and just stops.
    if (completeFirst && !isEndless()) goTo(fullDuration());
    killed_ = true;
}

void Tween::complete() {
    // Set before the callback runs, so a kill() made from inside it finds the tween inactive and
    // returns.
    completed_ = true;
    if (onComplete_) {
        auto callback = std::move(onComplete_);
        callback();
    }
}

bool Tween::goTo(double elapsed) {
    if (!isActive()) return completed_;
    elapsed_ = elapsed;
    if (elapsed < delay_) return false;
    if (!begun_) {
        begun_ = true;
        begin();
    }
    const double local = elapsed - delay_;
    const bool yoyo = loopType_ == LoopType::Yoyo;
    // A zero duration ends as soon as the delay is over, even with endless loops, which also keeps
    // the division below away from zero. The end value skips the ease: two Yoyo loops finish on 0,
    // three on 1.
    if (duration_ <= 0 || (loops_ > 0 && local >= static_cast<double>(duration_) * loops_)) {
        const bool endsReversed = yoyo && loops_ > 0 && (loops_ - 1) % 2 == 1;
        apply(endsReversed ? 0.0f : 1.0f);
        complete();
        return true;
    }
    // With a duration of 2 and Yoyo, a local time of 2.5 is loop 1 at progress 0.25, turned round
    // to 0.75 before easing.
    const double loop = std::floor(local / duration_);
    float progress = static_cast<float>((local - loop * duration_) / duration_);
    if (yoyo && static_cast<int64_t>(loop) % 2 == 1) progress = 1 - progress;
    apply(evaluateEase(ease_, progress));
    return false;
}

// ---- Sequence

void Sequence::place(double at, Tween& tween) {
    if (!owner_) return;
    std::unique_ptr<Tween> owned = owner_->release(tween);
    if (!owned) return;  // already nested elsewhere
    lastStart_ = at;
    // An endless step reserves its delay and one loop. The length never shrinks here: joining a 1
    // s step to a 3 s one leaves it at 3.
    const double end =
        at + (owned->isEndless() ? owned->delay_ + owned->duration_ : owned->fullDuration());
    duration_ = std::max(duration_, static_cast<float>(end));
    entries_.push_back(Entry{at, std::move(owned), nullptr});
}

Sequence& Sequence::append(Tween& tween) {
    place(duration_, tween);
    return *this;
}

Sequence& Sequence::join(Tween& tween) {
    place(lastStart_, tween);
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    // lastStart_ is left alone, so a join() after the interval still starts with the last tween
    // placed.
    duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    const double shift = std::max(0.0f, seconds);
    for (auto& e : entries_) e.at += shift;
    lastStart_ += shift;
    duration_ += static_cast<float>(shift);
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
    entries_.push_back(Entry{duration_, nullptr, std::move(callback)});
    return *this;
}

void Sequence::apply(float eased) {
    // At the end every step is taken to its own end, whatever rounding left of the playhead.
    const bool finishing = eased >= 1.0f;
    const double head = playhead(eased);
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (head < e.at && !finishing) continue;
        if (!e.tween) {
            if (!e.fired) {
                // Marked first, so a callback that completes its own sequence is not run a second
                // time by the nested apply().
                e.fired = true;
                if (e.callback) e.callback();
            }
            continue;
        }
        if (!e.tween->isActive()) continue;
        // advance() looks only at the sequence's own links, so those of each step are checked
        // here; a step that lost its object dies while the others play on.
        if (e.tween->targetsGone()) {
            e.tween->killed_ = true;
            continue;
        }
        const double local = head - e.at;
        // duration_ is a float, so the final playhead can fall just short of a step's own end;
        // taking the larger value makes the step complete.
        e.tween->goTo(finishing && !e.tween->isEndless() ? std::max(local, e.tween->fullDuration())
                                                         : local);
    }
}

void Sequence::dropTarget(const Object& target) {
    for (auto& e : entries_) {
        if (e.tween && e.tween->target() == &target) e.tween->killed_ = true;
    }
}

// ---- Tweens

Tween& Tweens::adopt(std::unique_ptr<Tween> tween) {
    tween->bornFrame_ = frame_;
    tweens_.push_back(std::move(tween));
    return *tweens_.back();
}

std::unique_ptr<Tween> Tweens::release(Tween& tween) {
    for (auto& t : tweens_) {
        // Erasing here would shift the list under advance(), which may be running the callback
        // that led to this call.
        if (t.get() == &tween) return std::move(t);  // leaves a null slot, swept in advance()
    }
    return nullptr;
}

namespace {
class DelayedCall final : public Tween {
public:
    // With no duration, goTo() completes the tween once the delay is over, so the completion
    // callback is the delayed call itself.
    explicit DelayedCall(float delay) : Tween(0) { setDelay(delay); }
};
}  // namespace

Tween& Tweens::delayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    Tween& t = adopt(std::make_unique<DelayedCall>(delay));
    t.setUpdate(ignoreTimeScale).onComplete(std::move(callback));
    return t;
}

Tween& Tweens::value(float from, float to, float duration, std::function<void(float)> set) {
    // The getter and setter are separate closures and share the current value through this
    // pointer. No object is linked, so the caller must link() one if the setter depends on it.
    auto state = std::make_shared<float>(from);
    return this->to<float>([state] { return *state; },
                           [state, set = std::move(set)](float v) {
                               *state = v;
                               set(v);
                           },
                           to, duration);
}

namespace {
template <class T>
Tween& transformTween(Tweens& tweens, Transform& tr, std::function<T()> get,
                      std::function<void(T)> set, T end, float duration, bool relative) {
    Tween& t = tweens.adopt(
        std::make_unique<ValueTween<T>>(std::move(get), std::move(set), end, duration, relative));
    // The closures hold a bare Transform pointer; advance() checks this link before calling them.
    // It also makes the game object the target that kill() matches.
    t.link(tr.gameObject());
    return t;
}
}  // namespace

Tween& Tweens::move(Transform& tr, Vec3 end, float duration) {
    Transform* p = &tr;
    return transformTween<Vec3>(
        *this, tr, [p] { return p->position(); }, [p](Vec3 v) { p->setPosition(v); }, end, duration,
        false);
}

Tween& Tweens::localMove(Transform& tr, Vec3 end, float duration) {
    Transform* p = &tr;
    return transformTween<Vec3>(
        *this, tr, [p] { return p->localPosition(); }, [p](Vec3 v) { p->setLocalPosition(v); }, end,
        duration, false);
}

Tween& Tweens::moveBy(Transform& tr, Vec3 delta, float duration) {
    // The start is read when the tween begins, after its delay: an object then at x 3 with a delta
    // of 2 ends at 5.
    Transform* p = &tr;
    return transformTween<Vec3>(
        *this, tr, [p] { return p->position(); }, [p](Vec3 v) { p->setPosition(v); }, delta,
        duration, true);
}

Tween& Tweens::localMoveBy(Transform& tr, Vec3 delta, float duration) {
    Transform* p = &tr;
    return transformTween<Vec3>(
        *this, tr, [p] { return p->localPosition(); }, [p](Vec3 v) { p->setLocalPosition(v); },
        delta, duration, true);
}

Tween& Tweens::scale(Transform& tr, Vec3 end, float duration) {
    Transform* p = &tr;
    return transformTween<Vec3>(
        *this, tr, [p] { return p->localScale(); }, [p](Vec3 v) { p->setLocalScale(v); }, end,
        duration, false);
}

Tween& Tweens::rotate(Transform& tr, Vec3 endEuler, float duration) {
    // Each angle is interpolated as a plain number, not along the shortest arc: from 350 to 10 the
    // halfway value is 180.
    Transform* p = &tr;
    return transformTween<Vec3>(
        *this, tr, [p] { return p->eulerAngles(); }, [p](Vec3 v) { p->setEulerAngles(v); },
        endEuler, duration, false);
}

Sequence& Tweens::sequence() {
    auto owned = std::make_unique<Sequence>();
    // place() needs the owner to take tweens out of its list; without one it adds nothing.
    owned->owner_ = this;
    owned->setEase(Ease::Linear);
    return static_cast<Sequence&>(adopt(std::move(owned)));
}

int Tweens::kill(const Object& target, bool complete) {
    int killed = 0;
    for (auto& t : tweens_) {
        if (!t || !t->isActive()) continue;
        if (t->target() == &target) {
            t->kill(complete);
            ++killed;
        } else {
            // Steps inside a sequence are not in this list, so the sequence drops them itself;
            // they are not part of the returned count.
            t->dropTarget(target);
        }
    }
    return killed;
}

void Tweens::killAll() {
    for (auto& t : tweens_) {
        // No completion callbacks run, and the tweens are freed at the next advance().
        if (t) t->killed_ = true;
    }
}

int Tweens::activeCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const auto& t) { return t && t->isActive(); }));
}

void Tweens::advance(double scaledDelta, double unscaledDelta) {
    const size_t count = tweens_.size();  // tweens made during this pass start next frame
    for (size_t i = 0; i < count; ++i) {
        // Callbacks may grow the list and move its slots, hence the index and the pointer to the
        // tween itself.
        Tween* t = tweens_[i].get();
        if (!t || !t->isActive()) continue;
        if (t->targetsGone()) {
            t->killed_ = true;
            continue;
        }
        // A tween born this frame gets a step of 0: without a delay it already shows its start
        // value, but no time is counted.
        const double dt =
            t->bornFrame_ == frame_ ? 0 : (t->realTime_ ? unscaledDelta : scaledDelta);
        t->goTo(t->elapsed_ + dt);
    }
    std::erase_if(tweens_, [](const auto& t) { return !t || !t->isActive(); });
}

}  // namespace bc
