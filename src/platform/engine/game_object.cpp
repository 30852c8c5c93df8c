/*
 * Implements the parts of a scene object that work with the engine: its memory, renaming,
 * activation and the hooking up of components. Name and activation changes go through the engine
 * instead of straight into the fields. attach() gives a component its owner, stores and registers
 * it, then may wake it; the contact senders reach only components that are awoken and not being
 * destroyed.
 */
#include "platform/engine/game_object.h"

#include "platform/engine/engine.h"
#include "platform/engine/layers.h"

namespace bc {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void* GameObject::operator new(std::size_t size) {
    return object_memory::allocate(size);
}

void GameObject::operator delete(void* memory, std::size_t size) noexcept {
    object_memory::release(memory, size);
}

void GameObject::setName(std::string name) {
    engine_.rename(*this, std::move(name));
}

void GameObject::setLayer(int layer) {
    // Valid layers are 0 to 31; -1 or 32 logs a warning and leaves the old value.
    if (layer < 0 || layer >= kLayerCount) {
        engine_.log().warn(
            str("object '", name_, "': layer ", layer, " out of range; kept ", layer_));
        return;
    }
    layer_ = layer;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    engine_.changeHierarchy(*this, [&] { activeSelf_ = active; });
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Set first, so that registration and Awake() already find the owner.
    c.owner_ = this;
    components_.push_back(std::move(component));
    engine_.registerComponent(c);
    if (!building_ && activeInHierarchy_ && !destroying_) {
        // Awake() may destroy the component, so it is enabled only if this reference still holds.
        Ref<Component> alive(c);
        c.awoken_ = true;
        c.Awake();
        if (alive) engine_.enable(c);
    }
}

void GameObject::sendTriggerEnter(Collider& other) {
    Ref<GameObject> self(this);
    for (size_t i = 0; i < components_.size() && self; ++i) {
        Component* c = components_[i].get();
        if (c->awoken_ && !c->destroying_) c->OnTriggerEnter(other);
    }
}

void GameObject::sendCollisionEnter(const Collision& collision) {
    Ref<GameObject> self(this);
    for (size_t i = 0; i < components_.size() && self; ++i) {
        Component* c = components_[i].get();
        if (c->awoken_ && !c->destroying_ && c->hearsCollisions_) c->OnCollisionEnter(collision);
    }
}

bool GameObject::hearsCollisions() const {
    for (const auto& c : components_) {
        if (c->hearsCollisions_) return true;
    }
    return false;
}

}  // namespace bc
