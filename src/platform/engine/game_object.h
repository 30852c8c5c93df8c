#pragma once
// A scene object: name, tag, layer, activation, a transform and its components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object_memory.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/engine/visual.h"

namespace bc {

class GameObject : public Object {
public:
    using ComponentList = std::vector<std::unique_ptr<Component>,
                                      object_memory::Allocator<std::unique_ptr<Component>>>;

    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    // Objects come from the engine's own memory (see object_memory.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

    Engine& engine() const { return engine_; }

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    Visual& visual() { return visual_; }
    const Visual& visual() const { return visual_; }

    bool isPersistent() const { return persistent_; }
    bool isDestroying() const { return destroying_; }

    // Adds a component. On a live, active object it is awoken and enabled at once (so set
    // fields after adding, or build the object inside Engine::build / a template).
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* getComponent() const {
        for (auto& c : components_) {
            if (c->destroying_) continue;
            if (auto* t = as<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (auto& c : components_) {
            if (c->destroying_) continue;
            if (auto* t = as<T>(c.get())) found.push_back(t);
        }
        return found;
    }
    // The component as a T, or null. Only a final class's own objects are one of it, which
    // a look at the type answers for a fraction of a full cast (the canvas, rectangle and body
    // look-ups run many times a frame).
    template <class T>
    static T* as(Component* c) {
        if constexpr (std::is_final_v<T>) {
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        } else {
            return dynamic_cast<T*>(c);
        }
    }
    // Searches this object, then its descendants depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (Transform* child : transform_.children()) {
            if (auto* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        collectInChildren(found, includeInactive);
        return found;
    }
    // Searches this object, then its ancestors.
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (auto* c = t->gameObject().getComponent<T>()) return c;
        }
        return nullptr;
    }

    const ComponentList& components() const { return components_; }

    // Delivers contact callbacks to every component of this object.
    void sendTriggerEnter(Collider& other);
    void sendCollisionEnter(const Collision& collision);
    // Whether any component may act on a collision (one that never overrode it has said no).
    bool hearsCollisions() const;

private:
    friend class Engine;
    friend class Component;

    void attach(std::unique_ptr<Component> component);
    template <class T>
    void collectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : getComponents<T>()) found.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().collectInChildren(found, includeInactive);
    }

    Engine& engine_;
    uint64_t created_ = 0;  // creation order, which the engine's name index keeps
    // The engine's name index: the next object of this name, and the previous one (the last
    // one, on the first of the name).
    size_t nameHash_ = 0;  // of name_, while named_
    GameObject* nextNamed_ = nullptr;
    GameObject* prevNamed_ = nullptr;
    bool named_ = false;  // in the index
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroying_ = false;
    bool building_ = false;  // created inside a build: awakening waits until the build ends
    bool staged_ = false;    // belongs to a scene that is loading and not yet activated
    Transform transform_;
    Visual visual_;
    ComponentList components_;
};

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
    return owner_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const {
    return owner_->getComponentInParent<T>();
}

}  // namespace bc
