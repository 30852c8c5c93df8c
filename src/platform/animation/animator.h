#pragma once
// The animator: runs a controller's state machine on one object. Game components write
// parameters (bool, float, int, trigger) by name or by an id computed once; transitions react to
// them, states play small keyframed clips, and clips call component operations through
// animation events.
//
// Timing: the animator advances in its LateUpdate by the frame's game time times its speed, so
// everything written during Update, routines and invokes of the frame is seen in that frame.
// Each frame it first takes at most one transition (from any state first, then from the
// current state, in the controller's order), then plays the state forward, firing the events it
// passes, then poses the object. A fired trigger stays set until a transition that tests it is
// taken, which clears it; resetTrigger clears it by hand.
//
// Switching the animator off (disabling it or deactivating its object) puts it back to its
// controller's defaults: parameters to their default values and the default state from its
// start, so a panel that closed itself with an animation opens again from the beginning.
// setKeepStateOnDisable(true) keeps state and parameters instead.
//
// Mistakes in use (an unknown parameter, a wrong type, an unknown state) change nothing and are
// logged once per animator and parameter, so a per-frame write cannot flood the log.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/animation/avatar.h"
#include "platform/animation/parameter_hash.h"
#include "platform/engine/component.h"

namespace bc {

struct AnimatorGraph;

class Animator : public Component {
public:
    using EventHandler = std::function<void(const AnimationEvent&)>;

    Animator();
    ~Animator() override;

    static constexpr int stringToHash(std::string_view name) { return parameterHash(name); }

    // ---- controller, avatar, speed
    // Takes a copy of the controller, resets the parameters to its defaults and enters its
    // default state. An invalid controller is refused with a log line (returns false) and the
    // current one is kept.
    bool setController(AnimatorController controller);
    void clearController();
    bool hasController() const { return graph_ != nullptr; }
    // Null without a controller; good until the controller is next set or cleared.
    const AnimatorController* controller() const;

    const Avatar& avatar() const { return avatar_; }
    // The avatar only says which body the rig drives: state and parameters carry on.
    void setAvatar(Avatar avatar) { avatar_ = std::move(avatar); }

    float speed() const { return speed_; }
    void setSpeed(float speed);  // 0 or more
    bool keepStateOnDisable() const { return keepStateOnDisable_; }
    void setKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // ---- parameters
    bool hasParameter(std::string_view name) const;
    bool hasParameter(int id) const;

    void setBool(std::string_view name, bool value);
    void setBool(int id, bool value);
    bool getBool(std::string_view name) const;  // also reads whether a trigger is set
    bool getBool(int id) const;
    void setFloat(std::string_view name, float value);
    void setFloat(int id, float value);
    float getFloat(std::string_view name) const;
    float getFloat(int id) const;
    void setInteger(std::string_view name, int value);
    void setInteger(int id, int value);
    int getInteger(std::string_view name) const;
    int getInteger(int id) const;
    void setTrigger(std::string_view name);
    void setTrigger(int id);
    void resetTrigger(std::string_view name);
    void resetTrigger(int id);

    // ---- playback
    // Jumps to a state at a normalized time (0 = its start); events from there on fire as it
    // plays. Returns false, changing nothing, for a state the controller does not have.
    bool play(std::string_view state, float normalizedTime = 0);
    std::string_view currentState() const;  // empty without a controller or states
    bool isInState(std::string_view state) const { return hasState() && currentState() == state; }
    // Time in the current state in lengths of its clip; keeps growing past 1 (a looping clip at
    // 2.5 is half-way through its third pass). A state without a clip length reads 1.
    float normalizedTime() const;
    float stateSeconds() const { return static_cast<float>(seconds_); }
    // The last value a clip gave a named float curve, or `fallback` if none has yet.
    float animatedValue(std::string_view name, float fallback = 0) const;

    // One step of `seconds` of animation time (before the animator's speed). The engine calls it
    // every frame; tools may call it by hand.
    void advance(float seconds);

    // ---- animation events
    // Registers an operation of `receiver` for events named `function`. Every live handler with
    // the name runs, in registration order; a receiver that is destroyed is skipped.
    void addEventHandler(std::string function, Component& receiver, EventHandler handler);
    void removeEventHandlers(const Component& receiver);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Handler {
        std::string function;
        Ref<Component> receiver;
        EventHandler handler;
    };
    bool hasState() const { return graph_ && current_ >= 0; }
    // The slot of a parameter of the wanted type, or -1 after logging why not.
    int slot(int id, std::string_view name, AnimatorParameterType wanted, const char* operation,
             bool triggerReadsAsBool = false) const;
    void warnOnce(int key, std::string text) const;
    void resetToDefaults();
    void enter(int state, double seconds);
    void takeTransition();
    // Fires the events of the current clip met between `from` and `to`; false once an event
    // has moved the animator elsewhere (another state, switched off).
    bool fireEvents(const AnimationClip& clip, double from, double to, bool includeStart,
                    uint64_t generation);
    void dispatch(const AnimationEvent& event, const AnimationClip& clip);
    void pose(const AnimationClip& clip);
    // The part's transform below this object, looked up once and kept while it lives.
    Transform* part(const std::string& name);
    void setAnimatedValue(const std::string& name, float value);
    Value& written(int parameter);  // the value, counted as changed

    std::shared_ptr<const AnimatorGraph> graph_;
    std::vector<Value> values_;  // parallel to the controller's parameters
    // Counts changes to values_, so a step can tell that no transition can have come true.
    uint64_t valuesVersion_ = 0;
    uint64_t settledVersion_ = UINT64_MAX;  // values_ when every transition last failed
    int settledState_ = -1;                 // ... in this state
    Avatar avatar_;
    float speed_ = 1;
    bool keepStateOnDisable_ = false;

    int current_ = -1;
    double seconds_ = 0;
    bool fresh_ = false;       // the state was just entered: events at its start are still due
    uint64_t generation_ = 0;  // bumps on every state entry, so events notice being overtaken

    std::vector<std::pair<std::string, Ref<GameObject>>> parts_;
    // The parts of the clip posed last, motion by motion, so a pose needs no look-up by name
    // while they live. The graph is held so that no other clip can take the clip's address.
    struct PosedParts {
        std::shared_ptr<const AnimatorGraph> graph;
        const AnimationClip* clip = nullptr;
        std::vector<Ref<GameObject>> parts;
        double passes = -1;  // of a looping clip, where its time was last found
    } posed_;
    std::vector<std::pair<std::string, float>> animatedValues_;
    std::vector<Handler> handlers_;
    int dispatching_ = 0;
    mutable std::vector<int> warned_;
};

}  // namespace bc
