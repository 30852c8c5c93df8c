/*
 * Plays one state of a controller at a time: each step tests the transitions, moves the state's
 * clock, fires the clip events passed on the way and then poses the object. Parameters live in a
 * list parallel to the controller's own, and each write raises a version that tells the step
 * whether transitions need testing again. Entering a state raises a generation number, which lets
 * a step notice that one of its own events has moved the animator elsewhere. Event code may
 * therefore change the state, the controller or the handlers while a step is running.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/animator_graph.h"
#include "platform/engine/engine.h"

namespace bc {
namespace {

using Type = AnimatorParameterType;

// A step that spans more passes of a looping clip than this (a tiny clip, a huge time scale)
// fires the events of the last passes only.
constexpr double kMostPassesPerStep = 64;

// Keys for the log-once list that cannot clash with a parameter id in practice.
int warningKey(std::string_view kind, std::string_view what) {
    // The control characters keep the two parts apart: without them "ab" with "c" and "a" with
    // "bc" would share a key.
    return parameterHash(str('\x01', kind, '\x02', what));
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

// ---- controller, avatar, speed

bool Animator::setController(AnimatorController controller) {
    std::string problem;
    // Built aside first, so a controller that is refused leaves the old one playing with its state
    // and parameters intact.
    auto graph = AnimatorGraph::build(std::move(controller), problem);
    if (!graph) {
        log().error(str("animator on '", name(), "': ", problem, "; the controller is not used"));
        return false;
    }
    // The new graph has to be in place before the reset, which reads its parameters and default
    // state. Clearing the warnings lets the new controller report its own problems.
    graph_ = std::move(graph);
    warned_.clear();
    resetToDefaults();
    return true;
}

void Animator::clearController() {
    graph_.reset();
    values_.clear();
    ++valuesVersion_;
    current_ = -1;
    seconds_ = 0;
    fresh_ = false;
    // Tells a step that is in the middle of firing events that its state is gone.
    ++generation_;
    warned_.clear();
}

const AnimatorController* Animator::controller() const {
    return graph_ ? &graph_->controller : nullptr;
}

// Zero is allowed and holds the clip where it is, though transitions are still tested on each
// step.
void Animator::setSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0) {
        log().warn(str("animator on '", name(), "': speed ", speed,
                       " refused; it must be 0 or more (kept ", speed_, ")"));
        return;
    }
    speed_ = speed;
}

void Animator::resetToDefaults() {
    values_.clear();
    // Raised even without a controller, so that a "nothing can fire" result found for earlier
    // values is not reused.
    ++valuesVersion_;
    if (!graph_) return;
    for (const auto& p : graph_->controller.parameters) {
        // One value per parameter in the controller's order, since the index returned by slot
        // addresses both lists.
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    }
    if (graph_->defaultState >= 0) {
        enter(graph_->defaultState, 0);
    } else {
        // No state is entered here, so the generation that enter would raise is raised by hand.
        current_ = -1;
        ++generation_;
    }
}

// ---- parameters

void Animator::warnOnce(int key, std::string text) const {
    // A key that is already listed stays silent until the controller is set or cleared.
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    log().warn(str("animator on '", name(), "': ", text));
}

// Turns a parameter id into an index into values_, or logs once and returns -1, which makes
// setters do nothing and getters return false or zero. Triggers share the bool field, so getBool
// may read one, but setBool is refused and a trigger must go through setTrigger.
int Animator::slot(int id, std::string_view label, AnimatorParameterType wanted,
                   const char* operation, bool triggerReadsAsBool) const {
    auto describe = [&] {
        return label.empty() ? str("parameter id ", id) : str("parameter '", label, "'");
    };
    if (!graph_) {
        warnOnce(warningKey("controller", ""),
                 str(operation, " ", describe(), ": the animator has no controller"));
        return -1;
    }
    const int p = graph_->findParameter(id);
    if (p < 0) {
        // The id itself is the key here and for a wrong type below, so one parameter is reported
        // once, whichever problem or operation came first.
        warnOnce(id, str(operation, " ", describe(), ": controller '", graph_->controller.name,
                         "' has no such parameter"));
        return -1;
    }
    const Type type = graph_->controller.parameters[static_cast<size_t>(p)].type;
    if (type != wanted && !(triggerReadsAsBool && type == Type::Trigger)) {
        warnOnce(id,
                 str(operation, " ", describe(), ": declared as ", animatorParameterTypeName(type),
                     ", not ", animatorParameterTypeName(wanted)));
        return -1;
    }
    return p;
}

bool Animator::hasParameter(int id) const {
    return graph_ && graph_->findParameter(id) >= 0;
}
bool Animator::hasParameter(std::string_view name) const {
    return hasParameter(stringToHash(name));
}

// Each named form hashes the name and shares the id form's path; the name only makes the log
// line readable.

void Animator::setBool(std::string_view name, bool value) {
    const int p = slot(stringToHash(name), name, Type::Bool, "setBool");
    if (p >= 0) written(p).b = value;
}
void Animator::setBool(int id, bool value) {
    const int p = slot(id, {}, Type::Bool, "setBool");
    if (p >= 0) written(p).b = value;
}
bool Animator::getBool(std::string_view name) const {
    const int p = slot(stringToHash(name), name, Type::Bool, "getBool", true);
    return p >= 0 && values_[static_cast<size_t>(p)].b;
}
bool Animator::getBool(int id) const {
    const int p = slot(id, {}, Type::Bool, "getBool", true);
    return p >= 0 && values_[static_cast<size_t>(p)].b;
}

void Animator::setFloat(std::string_view name, float value) {
    // Refused before anything is stored, because a NaN would make both Greater and Less fail until
    // the next write.
    if (!std::isfinite(value)) {
        warnOnce(warningKey("number", name),
                 str("setFloat '", name, "': ", value, " is not a number"));
        return;
    }
    const int p = slot(stringToHash(name), name, Type::Float, "setFloat");
    if (p >= 0) written(p).f = value;
}
void Animator::setFloat(int id, float value) {
    if (!std::isfinite(value)) {
        warnOnce(warningKey("number", str(id)),
                 str("setFloat parameter id ", id, ": ", value, " is not a number"));
        return;
    }
    const int p = slot(id, {}, Type::Float, "setFloat");
    if (p >= 0) written(p).f = value;
}
float Animator::getFloat(std::string_view name) const {
    const int p = slot(stringToHash(name), name, Type::Float, "getFloat");
    return p >= 0 ? values_[static_cast<size_t>(p)].f : 0.0f;
}
float Animator::getFloat(int id) const {
    const int p = slot(id, {}, Type::Float, "getFloat");
    return p >= 0 ? values_[static_cast<size_t>(p)].f : 0.0f;
}

void Animator::setInteger(std::string_view name, int value) {
    const int p = slot(stringToHash(name), name, Type::Int, "setInteger");
    if (p >= 0) written(p).i = value;
}
void Animator::setInteger(int id, int value) {
    const int p = slot(id, {}, Type::Int, "setInteger");
    if (p >= 0) written(p).i = value;
}
int Animator::getInteger(std::string_view name) const {
    const int p = slot(stringToHash(name), name, Type::Int, "getInteger");
    return p >= 0 ? values_[static_cast<size_t>(p)].i : 0;
}
int Animator::getInteger(int id) const {
    const int p = slot(id, {}, Type::Int, "getInteger");
    return p >= 0 ? values_[static_cast<size_t>(p)].i : 0;
}

// The trigger stays set until a transition that names it is taken, resetTrigger clears it or the
// defaults are restored.
void Animator::setTrigger(std::string_view name) {
    const int p = slot(stringToHash(name), name, Type::Trigger, "setTrigger");
    if (p >= 0) written(p).b = true;
}
void Animator::setTrigger(int id) {
    const int p = slot(id, {}, Type::Trigger, "setTrigger");
    if (p >= 0) written(p).b = true;
}
void Animator::resetTrigger(std::string_view name) {
    const int p = slot(stringToHash(name), name, Type::Trigger, "resetTrigger");
    if (p >= 0) written(p).b = false;
}
void Animator::resetTrigger(int id) {
    const int p = slot(id, {}, Type::Trigger, "resetTrigger");
    if (p >= 0) written(p).b = false;
}

// ---- playback

bool Animator::play(std::string_view state, float normalizedTime) {
    if (!graph_) {
        warnOnce(warningKey("play", state),
                 str("play '", state, "': the animator has no controller"));
        return false;
    }
    const int s = graph_->findState(state);
    if (s < 0) {
        warnOnce(warningKey("play", state), str("play '", state, "': controller '",
                                                graph_->controller.name, "' has no such state"));
        return false;
    }
    // A negative or non-finite start counts as the beginning.
    if (!std::isfinite(normalizedTime) || normalizedTime < 0) normalizedTime = 0;
    const double duration = graph_->controller.states[static_cast<size_t>(s)].clip.duration;
    // Half of a 2 s clip enters the state at 1 s.
    enter(s, normalizedTime * duration);
    return true;
}

std::string_view Animator::currentState() const {
    if (!hasState()) return {};
    return graph_->controller.states[static_cast<size_t>(current_)].name;
}

// Not wrapped and not held at the end: 3 s in a 2 s clip gives 1.5, looping or not. A clip without
// length counts as finished, so an exit time of up to 1 is met at once.
float Animator::normalizedTime() const {
    if (!hasState()) return 0;
    const float duration = graph_->controller.states[static_cast<size_t>(current_)].clip.duration;
    if (duration <= 0) return 1;
    return static_cast<float>(seconds_ / duration);
}

float Animator::animatedValue(std::string_view name, float fallback) const {
    for (const auto& [valueName, value] : animatedValues_) {
        if (valueName == name) return value;
    }
    return fallback;
}

// Overwrites or appends, so a value driven by an earlier state remains readable after a state
// without that curve takes over.
void Animator::setAnimatedValue(const std::string& name, float value) {
    for (auto& entry : animatedValues_) {
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    }
    animatedValues_.emplace_back(name, value);
}

// The fresh mark makes the next step include events lying exactly at the entry time. The
// generation also rises when the same state is entered again, which comparing state indexes would
// miss.
void Animator::enter(int state, double seconds) {
    current_ = state;
    seconds_ = seconds;
    fresh_ = true;
    ++generation_;
}

// Takes at most one transition per call: the first that holds, with those from any state tried
// before those of the current state. If none holds, it may note that testing again is pointless
// for now.
void Animator::takeTransition() {
    const AnimatorGraph& g = *graph_;
    auto holds = [&](const AnimatorGraph::Transition& t) {
        // The time is unwrapped, so an exit time of 0.75 on a 2 s clip is met from 1.5 s on and
        // stays met in later passes.
        if (t.exitTime && normalizedTime() < *t.exitTime) return false;
        for (const auto& c : t.conditions) {
            const Value& v = values_[static_cast<size_t>(c.parameter)];
            const bool isFloat =
                g.controller.parameters[static_cast<size_t>(c.parameter)].type == Type::Float;
            const double number = isFloat ? v.f : v.i;
            bool ok = false;
            switch (c.mode) {
                case AnimatorConditionMode::If:
                    ok = v.b;
                    break;
                case AnimatorConditionMode::IfNot:
                    ok = !v.b;
                    break;
                case AnimatorConditionMode::Greater:
                    ok = number > c.threshold;
                    break;
                case AnimatorConditionMode::Less:
                    ok = number < c.threshold;
                    break;
                case AnimatorConditionMode::Equals:
                    // Equality is tested on the integer field against the rounded threshold, so a
                    // threshold stored as 1.9999 matches 2.
                    ok = v.i == std::lround(c.threshold);
                    break;
                case AnimatorConditionMode::NotEqual:
                    ok = v.i != std::lround(c.threshold);
                    break;
            }
            if (!ok) return false;
        }
        return true;
    };
    auto take = [&](const AnimatorGraph::Transition& t) {
        for (const auto& c : t.conditions) {
            // Only the triggers named by the chosen transition are cleared; others stay set for a
            // later one.
            if (g.controller.parameters[static_cast<size_t>(c.parameter)].type == Type::Trigger) {
                written(c.parameter).b = false;  // consumed
            }
        }
        enter(t.to, 0);
    };
    for (const auto& t : g.fromAnyState) {
        // Without this, a condition that stays true would restart the state on every step.
        if (t.to == current_ && !t.canTransitionToSelf) continue;
        if (holds(t)) return take(t);
    }
    for (const auto& t : g.fromState[static_cast<size_t>(current_)]) {
        if (holds(t)) return take(t);
    }
    auto timed = [](const auto& list) {
        return std::any_of(list.begin(), list.end(), [](const auto& t) { return t.exitTime; });
    };
    // With no exit times in play, the outcome depends on the parameters and the state alone.
    // Recording both lets advance skip the tests until one changes; a single timed transition
    // rules this out, because time alone could make it hold.
    if (!timed(g.fromAnyState) && !timed(g.fromState[static_cast<size_t>(current_)])) {
        settledVersion_ = valuesVersion_;
        settledState_ = current_;
    }
}

// Writes have to go through here: one that left the version alone could leave advance skipping a
// transition that now holds. The version rises even when the value stays the same.
Animator::Value& Animator::written(int parameter) {
    ++valuesVersion_;
    return values_[static_cast<size_t>(parameter)];
}

void Animator::advance(float seconds) {
    if (!hasState() || !std::isfinite(seconds) || seconds < 0) return;
    // Unless nothing the transitions read has changed since they last all failed: no
    // parameter, not the state, and none of them waits for a time.
    if (settledVersion_ != valuesVersion_ || settledState_ != current_) takeTransition();
    // Looked up after the transitions, so a state just entered gets the whole of this step.
    const AnimatorState& state = graph_->controller.states[static_cast<size_t>(current_)];
    const double from = seconds_;
    // A step of 0.1 s at animator speed 2 and state speed 0.5 moves the clip by 0.1 s.
    const double to = seconds_ + static_cast<double>(seconds) * speed_ * state.speed;
    const bool includeStart = fresh_;
    // The mark and the clock are both settled before any event runs, because an event that calls
    // play sets them for the state it enters and must not be overwritten.
    fresh_ = false;
    seconds_ = to;
    // An event may swap the controller: the graph being played stays alive until the step
    // ends. Most clips have no events, and then nothing can swap it.
    std::shared_ptr<const AnimatorGraph> playing;
    if (!state.clip.events.empty()) {
        playing = graph_;
        // The generation is passed by value, as it stands after the transition. False means an
        // event has ended this playback, so the old clip must not be posed.
        if (!fireEvents(state.clip, from, to, includeStart, generation_)) return;
    }
    pose(state.clip);
}

bool Animator::fireEvents(const AnimationClip& clip, double from, double to, bool includeStart,
                          uint64_t generation) {
    if (clip.events.empty()) return true;
    Ref<Component> self(this);
    // Becoming inactive stops the events only if the animator was active at the start, so
    // advancing an inactive one still fires them.
    const bool running = isActiveAndEnabled();
    auto overtaken = [&] {
        // The reference is tested first, since the other tests read this object's members.
        return !self || generation_ != generation || (running && !isActiveAndEnabled());
    };
    // The start is left out unless asked for, and the end is included. An event at 0.1 s thus
    // fires in the step from 0 to 0.1 and not again in the step from 0.1 to 0.2.
    auto fireBetween = [&](double lo, bool loInclusive, double hi) {
        for (const auto& event : clip.events) {
            const double t = event.time;
            if (t > hi) break;  // ordered by time
            if (loInclusive ? t < lo : t <= lo) continue;
            dispatch(event, clip);
            if (overtaken()) return false;
        }
        return true;
    };

    const double d = clip.duration;
    if (!clip.loop || d <= 0) {
        // Nothing fires past the end, but a state entered exactly at the end still fires its last
        // event. A step that overshoots is cut back to the end.
        if (from > d || (from == d && !includeStart)) return true;
        return fireBetween(from, includeStart, std::min(to, d));
    }
    // A 1 s clip stepped from 0.9 to 2.2 covers three passes: after 0.9 up to 1, then 0 to 1, then
    // 0 to 0.2. Later passes include their start, so events at 0 fire on every wrap.
    double firstPass = std::floor(from / d);
    const double lastPass = std::floor(to / d);
    if (lastPass - firstPass > kMostPassesPerStep) {
        warnOnce(
            warningKey("passes", clip.name),
            str("clip '", clip.name, "' ran ", lastPass - firstPass,
                " passes in one step; only the events of the last ", kMostPassesPerStep, " fired"));
        firstPass = lastPass - kMostPassesPerStep;
        // The start moves to the beginning of the first pass kept, so that pass is played whole.
        from = firstPass * d;
        includeStart = true;
    }
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        const double base = pass * d;
        const bool first = pass == firstPass;
        const double lo = first ? from - base : 0;
        const double hi = pass == lastPass ? to - base : d;
        if (!fireBetween(lo, first ? includeStart : true, hi)) return false;
    }
    return true;
}

void Animator::dispatch(const AnimationEvent& event, const AnimationClip& clip) {
    // An event with its own action skips the handlers, so no receiver is looked for.
    if (event.action) {
        event.action(*this, event);
        return;
    }
    // A count rather than a flag, so a nested dispatch that ends does not allow the list to be
    // swept while an outer loop is still indexing it.
    ++dispatching_;
    bool received = false;
    for (size_t i = 0; i < handlers_.size(); ++i) {  // handlers may be added while we run
        if (handlers_[i].function != event.function || !handlers_[i].receiver) continue;
        received = true;
        // Called through a copy, because a handler that adds another may make the vector move its
        // elements, including the function being run.
        EventHandler handler = handlers_[i].handler;
        handler(event);
    }
    --dispatching_;
    if (!received) {
        warnOnce(warningKey("event", event.function),
                 str("event '", event.function, "' of clip '", clip.name, "' has no receiver"));
    }
}

void Animator::pose(const AnimationClip& clip) {
    // A state that only waits (no curves) has nothing to pose.
    if (!clip.localPosition && !clip.localEulerAngles && !clip.localScale && clip.values.empty() &&
        clip.parts.empty()) {
        return;
    }
    // The remembered pass count is only a hint that saves a division, so one left by another clip
    // does no harm.
    const float t = clip.clipTime(seconds_, posed_.passes);
    Transform& placement = transform();
    if (clip.localPosition) placement.setLocalPosition(clip.localPosition->evaluate(t));
    if (clip.localEulerAngles) placement.setLocalEulerAngles(clip.localEulerAngles->evaluate(t));
    if (clip.localScale) placement.setLocalScale(clip.localScale->evaluate(t));
    for (const auto& value : clip.values) setAnimatedValue(value.name, value.curve.evaluate(t));
    // The remembered parts are matched to the clip's motions by position, so they are dropped when
    // the clip or its graph changes.
    if (posed_.clip != &clip || posed_.graph != graph_) {
        posed_.graph = graph_;
        posed_.clip = &clip;
        posed_.parts.assign(clip.parts.size(), {});
    }
    const size_t parts = clip.parts.size();  // posing a part changes no clip
    for (size_t i = 0; i < parts; ++i) {
        const PartMotion& motion = clip.parts[i];
        Ref<GameObject>& known = posed_.parts[i];
        // A part already found is reached without a name search; one that is missing or has since
        // gone is looked up again on each pose.
        Transform* moved = known ? &known->transform() : part(motion.part);
        if (!moved) continue;
        if (!known) known = Ref<GameObject>(moved->gameObject());
        if (motion.localPosition) moved->setLocalPosition(motion.localPosition->evaluate(t));
        if (motion.localEulerAngles) {
            moved->setLocalEulerAngles(motion.localEulerAngles->evaluate(t));
        }
        if (motion.localScale) moved->setLocalScale(motion.localScale->evaluate(t));
    }
}

namespace {

// Searches depth first and does not test the starting object. If names repeat, a deep match under
// an earlier child wins over a direct child further on.
Transform* descendantNamed(Transform& from, const std::string& name) {
    for (Transform* child : from.children()) {
        if (child->gameObject().name() == name) return child;
        if (Transform* deeper = descendantNamed(*child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

Transform* Animator::part(const std::string& name) {
    for (auto& [known, object] : parts_) {
        if (known == name && object) return &object->transform();
    }
    // Reached when the name is new or its object has gone; the stale entry is removed so that the
    // name is listed once.
    std::erase_if(parts_, [&](const auto& entry) { return entry.first == name; });
    Transform* found = descendantNamed(transform(), name);
    if (!found) {
        warnOnce(warningKey("part", name), str("no part named '", name, "' below it"));
        return nullptr;
    }
    parts_.emplace_back(name, Ref<GameObject>(found->gameObject()));
    return found;
}

// ---- events

void Animator::addEventHandler(std::string function, Component& receiver, EventHandler handler) {
    if (!handler) {
        log().warn(str("animator on '", name(), "': handler for event '", function,
                       "' is empty; not added"));
        return;
    }
    // Erasing shifts the later handlers, which would make a running dispatch skip some, so dead
    // ones wait until none is running.
    if (dispatching_ == 0) {
        std::erase_if(handlers_, [](const Handler& h) { return !h.receiver; });
    }
    // Duplicates are not looked for: a receiver added twice for one event is called twice.
    handlers_.push_back({std::move(function), Ref<Component>(receiver), std::move(handler)});
}

void Animator::removeEventHandlers(const Component& receiver) {
    // Only cleared here, and swept when no event is running, so a handler that removes
    // itself cannot upset the loop that called it.
    for (auto& h : handlers_) {
        if (h.receiver.get() == &receiver) h.receiver.reset();
    }
    if (dispatching_ == 0) {
        std::erase_if(handlers_, [](const Handler& h) { return !h.receiver; });
    }
}

// ---- lifecycle

void Animator::LateUpdate() {
    advance(engine().time().deltaTime());
}

void Animator::OnDisable() {
    // Unless the state is kept, the animator comes back in its default state with default
    // parameters. The reset also raises the generation, which ends a step whose event caused the
    // disabling.
    if (!keepStateOnDisable_) resetToDefaults();
}

}  // namespace bc
