#pragma once
// The engine: owns the objects, drives the frame, and gives components time, scheduling,
// tweens, scenes, randomness and logging. Single-threaded and deterministic for a given clock,
// seed and input.
//
// One tick:
//   1. services' frameStart (queued input)
//   2. fixed steps of 0.02 s game time: FixedUpdate, services' fixedStep (physics), routines
//      waiting for the fixed step
//   3. Start for components not yet started, then Update
//   4. routines whose waits are over; named invokes that are due
//   5. LateUpdate; services' lateFrame
//   6. tweens
//   7. end-of-frame routines, due and pending destroys, a requested scene switch, services'
//      endOfFrame (the preference store commits here)

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine_system.h"
#include "platform/engine/game_object.h"
#include "platform/engine/invoke_scheduler.h"
#include "platform/engine/log.h"
#include "platform/engine/name_index.h"
#include "platform/engine/phase_list.h"
#include "platform/engine/random.h"
#include "platform/engine/routine_runner.h"
#include "platform/engine/scenes.h"
#include "platform/engine/time.h"
#include "platform/engine/tween.h"

namespace bc {

// A template ("prefab"): builds a fresh object tree and returns its root.
using Template = std::function<GameObject&(Engine&)>;

class Engine {
public:
    explicit Engine(Clock& clock, uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- objects
    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // Builds objects whose components wake up together once `build` returns, after every
    // field has been set.
    void build(const std::function<void()>& build);
    GameObject& instantiate(const Template& source, Vec3 position, Quat rotation,
                            Transform* parent = nullptr);
    GameObject& instantiate(const Template& source, Transform* parent = nullptr);

    // Destroys at the end of the frame, or after `delay` seconds of game time.
    void destroy(GameObject& object, float delay = 0);
    void destroy(Component& component, float delay = 0);
    // Marks the object's root to survive scene switches.
    void dontDestroyOnLoad(GameObject& object);

    GameObject* find(std::string_view name) const;  // active objects only
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (!liveForFind(*o, includeInactive)) continue;
            if (auto* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (auto& o : objects_) {
            if (!liveForFind(*o, includeInactive)) continue;
            for (T* t : o->getComponents<T>()) found.push_back(t);
        }
        return found;
    }
    // Every live object, for tools and tests that survey a whole scene.
    std::vector<GameObject*> findAllObjects(bool includeInactive = false) const {
        std::vector<GameObject*> found;
        for (auto& o : objects_) {
            if (liveForFind(*o, includeInactive)) found.push_back(o.get());
        }
        return found;
    }
    size_t objectCount() const { return objects_.size(); }
    // Changes whenever the object structure does: a component added or destroyed, an object
    // destroyed, re-parented or switched on or off. Lets a component keep what it found by
    // searching the hierarchy until then.
    uint64_t structureVersion() const { return structureVersion_; }

    // ---- frame
    void tick();
    // Pausing (the app went to the background) and quitting, as the device reports them.
    void setApplicationPaused(bool paused);
    bool hasQuit() const { return quitDelivered_; }
    // Inside a tick or a pause change: calls made now come from the game itself, not from
    // outside it (a session recorder keeps only the latter).
    bool busy() const { return busy_ > 0; }
    // Hears each change of the paused state made from outside a tick, before it is delivered.
    std::function<void(bool paused)> pauseTap;

    // ---- services
    template <class T, class... Args>
    T& addService(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        services_.push_back(std::move(owned));
        serviceLookups_.clear();
        return ref;
    }
    // The first service that is a T. Components ask every frame; the answer for each type is
    // remembered until a service is added, so only the first asking searches the services.
    template <class T>
    T* service() const {
        const std::type_info* type = &typeid(T);
        for (const auto& [asked, found] : serviceLookups_) {
            if (asked == type) return static_cast<T*>(found);
        }
        T* found = nullptr;
        for (auto& s : services_) {
            if (auto* t = dynamic_cast<T*>(s.get())) {
                found = t;
                break;
            }
        }
        serviceLookups_.emplace_back(type, found);
        return found;
    }

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Application& application() { return application_; }
    const Application& application() const { return application_; }
    Tweens& tweens() { return tweens_; }
    Scenes& scenes() { return scenes_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    InvokeScheduler& invokes() { return invokes_; }
    RoutineRunner& routines() { return routines_; }

    // The frame phases a component may take part in (bits of Component::phases_).
    static constexpr uint8_t kUpdatePhase = 1;
    static constexpr uint8_t kFixedUpdatePhase = 2;
    static constexpr uint8_t kLateUpdatePhase = 4;

private:
    friend class GameObject;
    friend class Component;
    friend class Scenes;
    friend class Transform;

    // Lifecycle plumbing.
    void registerComponent(Component& c);
    // A started component that is awake, enabled and active runs in its phases; otherwise it
    // is on none of their lists.
    void enterPhases(Component& c);
    void leavePhases(Component& c);
    // The component's own version of a phase turned out to be the empty default.
    void leavePhase(Component& c, uint8_t phase);
    void forgetComponent(Component& c);
    void wake(GameObject& object);  // Awake / OnEnable for the object's own components
    void enable(Component& c);
    void disable(Component& c);
    // Applies a change to the hierarchy and delivers the resulting activations.
    void changeHierarchy(GameObject& root, const std::function<void()>& change);
    void refreshActive(GameObject& object);
    bool liveForFind(const GameObject& o, bool includeInactive) const {
        return !o.destroying_ && !o.staged_ && (includeInactive || o.activeInHierarchy_);
    }

    // The name index: objects by name, each list in creation order, so `find` looks at the
    // objects of one name instead of every object.
    void indexName(GameObject& object);
    void unindexName(GameObject& object);
    void rename(GameObject& object, std::string name);

    void runFixedSteps();
    void startAndUpdate();
    void lateUpdate();
    void endOfFrame();
    void flushDestroys();
    void destroyNow(GameObject& object);
    void destroyNow(Component& component);
    void deliverQuit();

    // Scene support.
    void beginStaging() { ++staging_; }
    void endStaging() { --staging_; }
    void destroyScene();
    void activateStaged();

    Clock& clock_;
    double lastClock_;
    int busy_ = 0;
    Time time_;
    Application application_;
    Log log_;
    Random random_;
    InvokeScheduler invokes_;
    RoutineRunner routines_;
    Tweens tweens_;
    Scenes scenes_;
    std::vector<std::unique_ptr<EngineSystem>> services_;
    mutable std::vector<std::pair<const std::type_info*, void*>> serviceLookups_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    uint64_t nextObject_ = 0;
    // The first object of each name; the others of that name follow it in creation order
    // through their `nextNamed_` links.
    NameIndex byName_;
    std::vector<Component*> components_;  // every component; null slots swept at end of frame
    uint64_t nextOrder_ = 0;
    uint64_t structureVersion_ = 0;
    PhaseList starting_;  // enabled, not yet started
    PhaseList updating_;
    PhaseList fixedUpdating_;
    PhaseList lateUpdating_;
    std::vector<Ref<GameObject>> pendingObjectDestroys_;
    std::vector<Ref<Component>> pendingComponentDestroys_;
    struct DelayedDestroy {
        double due;
        Ref<GameObject> object;
        Ref<Component> component;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Ref<GameObject>> built_;   // created in the current build, in order
    std::vector<Ref<GameObject>> staged_;  // created by a loading scene
    // What a hierarchy change walks, one set per nesting level (an OnEnable it delivers may
    // change the hierarchy again), kept so showing a level does not grow lists of thousands
    // from nothing every time.
    struct HierarchyWalk {
        struct Before {
            Ref<GameObject> object;
            bool wasActive;
        };
        std::vector<Before> subtree;
        std::vector<GameObject*> stack;
    };
    std::vector<std::unique_ptr<HierarchyWalk>> hierarchyWalks_;
    size_t hierarchyDepth_ = 0;
    int buildDepth_ = 0;
    int staging_ = 0;
    bool sweepComponents_ = false;
    bool sweepObjects_ = false;
    bool quitDelivered_ = false;
    bool tearingDown_ = false;
};

// Single instances shared by a class. Each manager decides who wins:
//   keepFirst:  the first registered instance stays; returns whether `self` is it.
//   takeOver:   the newest wins; returns the one it replaced (maybe empty).
template <class T>
bool keepFirst(Ref<T>& slot, T& self) {
    if (slot && slot.get() != &self) return false;
    slot = Ref<T>(&self);
    return true;
}

template <class T>
Ref<T> takeOver(Ref<T>& slot, T& self) {
    Ref<T> previous = slot.get() == &self ? Ref<T>() : slot;
    slot = Ref<T>(&self);
    return previous;
}

}  // namespace bc
