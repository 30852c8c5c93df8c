#pragma once
// Base of every behaviour. The engine drives the lifecycle (see docs/architecture.md):
// Awake once when the object is first active, OnEnable each time it becomes active, Start
// before the first Update, then Update / FixedUpdate / LateUpdate, OnDisable, OnDestroy.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace bc {

class Engine;
class GameObject;
class Transform;
class Log;
class Collider;
struct Collision;

class Component : public Object {
public:
    ~Component() override = default;

    // Components come from the engine's own memory (see object_memory.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;
    Log& log() const;
    const std::string& name() const;
    bool compareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;

    // Named invokes, in game time. They keep running while the object is inactive and die
    // with the component.
    void invoke(std::string name, float delay, std::function<void()> action);
    void invokeRepeating(std::string name, float delay, float rate, std::function<void()> action);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;
    bool isInvoking() const;

    // Routines. Starting one on an inactive object is refused with a log line.
    RoutineHandle startCoroutine(Routine routine);
    void stopCoroutine(RoutineHandle handle);
    void stopAllCoroutines();

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine keeps a list per frame phase of the components that run in it. A component
    // that does not override one of these lands in the base version once, which takes it off
    // that phase's list for good, so only real work is visited each frame.
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // The empty default marks the component as not listening, so contacts skip it from then on.
    virtual void OnCollisionEnter(const Collision& collision);
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class GameObject;

    bool runnable() const;

    GameObject* owner_ = nullptr;
    size_t slot_ = 0;        // index in the engine's list of every component
    uint64_t order_ = 0;     // registration order: every phase runs components in this order
    uint8_t phases_ = 0;     // the frame phases it still takes part in (see Engine::Phase)
    bool inPhases_ = false;  // on the phase lists (started, awake, enabled and active)
    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnableDelivered_ = false;
    bool started_ = false;
    bool destroying_ = false;
    bool hearsCollisions_ = true;  // until the empty OnCollisionEnter is reached
};

}  // namespace bc
