#pragma once
// The tween facility: delayed calls, property tweens and sequences.
//
// Tweens advance after LateUpdate. Property tweens run in game time by default and delayed
// calls in real time; setUpdate(true) makes any tween ignore the time scale. A tween created
// in a frame starts counting in the next one. A tween is linked to the object it animates (or
// to one given with link()): once that object is destroyed the tween dies silently, so no
// tween ever touches something that is gone.

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/ease.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace bc {

class Transform;
class Tweens;

enum class LoopType { Restart, Yoyo };

class Tween : public Object {
public:
    ~Tween() override = default;

    Tween& setEase(Ease ease) {
        ease_ = ease;
        return *this;
    }
    // loops: the number of plays, -1 for endless.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    Tween& setDelay(float seconds) {
        delay_ = seconds < 0 ? 0 : seconds;
        return *this;
    }
    Tween& setUpdate(bool ignoreTimeScale) {
        realTime_ = ignoreTimeScale;
        return *this;
    }
    Tween& onComplete(std::function<void()> callback) {
        onComplete_ = std::move(callback);
        return *this;
    }
    // Ties the tween to another object as well: it dies once any object it is tied to is gone.
    Tween& link(Object& owner);

    // Stops the tween; with complete it first jumps to its end and runs its completion.
    void kill(bool complete = false);

    bool isActive() const { return !killed_ && !completed_; }
    bool isComplete() const { return completed_; }
    bool isEndless() const { return loops_ < 0; }
    float duration() const { return duration_; }
    // Delay plus every loop; meaningless for endless tweens.
    double fullDuration() const { return delay_ + static_cast<double>(duration_) * loops_; }
    const Object* target() const { return targetIdentity_; }

protected:
    explicit Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}

    virtual void begin() {}                 // the first moment the tween plays: capture from-values
    virtual void apply(float /*eased*/) {}  // eased progress of the current loop, 0..1
    virtual bool targetsGone() const;

    void setTarget(Object& target);

private:
    friend class Tweens;
    friend class Sequence;

    // Moves the tween to `elapsed` seconds since it was started (delay included). Returns true
    // once it has completed.
    bool goTo(double elapsed);
    void complete();
    virtual void dropTarget(const Object& /*target*/) {}  // sequences drop matching children

    float duration_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool realTime_ = false;
    bool begun_ = false;
    bool killed_ = false;
    bool completed_ = false;
    std::vector<Ref<Object>> links_;
    const Object* targetIdentity_ = nullptr;
    std::function<void()> onComplete_;
    double elapsed_ = 0;
    int64_t bornFrame_ = 0;
};

// Tweens a value reached through a getter and a setter.
template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float duration,
               bool relative)
        : Tween(duration),
          get_(std::move(get)),
          set_(std::move(set)),
          end_(end),
          relative_(relative) {}

protected:
    void begin() override {
        from_ = get_();
        to_ = relative_ ? from_ + end_ : end_;
    }
    void apply(float eased) override { set_(from_ + (to_ - from_) * eased); }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T end_;
    bool relative_;
    T from_{}, to_{};
};

// Tweens and callbacks placed on one timeline.
class Sequence final : public Tween {
public:
    Sequence() : Tween(0) { setEase(Ease::Linear); }

    // Places a tween after everything so far; the sequence takes it over from the facility.
    Sequence& append(Tween& tween);
    // Places a tween at the same start as the last appended one.
    Sequence& join(Tween& tween);
    Sequence& appendInterval(float seconds);
    Sequence& prependInterval(float seconds);
    Sequence& appendCallback(std::function<void()> callback);

protected:
    void apply(float eased) override;
    bool targetsGone() const override { return Tween::targetsGone(); }

private:
    friend class Tweens;
    struct Entry {
        double at;
        std::unique_ptr<Tween> tween;  // or
        std::function<void()> callback;
        bool fired = false;
    };
    void place(double at, Tween& tween);
    void dropTarget(const Object& target) override;
    double playhead(float eased) const { return eased * duration_; }

    Tweens* owner_ = nullptr;
    std::vector<Entry> entries_;
    double lastStart_ = 0;
};

class Tweens {
public:
    explicit Tweens(int64_t const& frameCounter) : frame_(frameCounter) {}

    // A call after `delay` seconds; real time unless told otherwise.
    Tween& delayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

    template <class T>
    Tween& to(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
        return adopt(
            std::make_unique<ValueTween<T>>(std::move(get), std::move(set), end, duration, false));
    }
    Tween& value(float from, float to, float duration, std::function<void(float)> set);

    Tween& move(Transform& transform, Vec3 end, float duration);
    Tween& localMove(Transform& transform, Vec3 end, float duration);
    Tween& moveBy(Transform& transform, Vec3 delta, float duration);  // relative
    Tween& localMoveBy(Transform& transform, Vec3 delta, float duration);
    Tween& scale(Transform& transform, Vec3 end, float duration);
    Tween& scale(Transform& transform, float end, float duration) {
        return scale(transform, Vec3{end, end, end}, duration);
    }
    Tween& rotate(Transform& transform, Vec3 endEuler, float duration);

    Sequence& sequence();

    // Kills every tween that animates `target`; returns how many.
    int kill(const Object& target, bool complete = false);
    void killAll();
    int activeCount() const;

    void advance(double scaledDelta, double unscaledDelta);

    // For tweens built elsewhere (UI fades and the like).
    Tween& adopt(std::unique_ptr<Tween> tween);

private:
    friend class Sequence;
    std::unique_ptr<Tween> release(Tween& tween);

    const int64_t& frame_;
    std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace bc
