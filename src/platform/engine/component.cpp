/*
 * Passes a component's requests on to its owner and, through the owner, to the engine, so a
 * component keeps no engine pointer of its own. owner_ starts null, so these calls need a
 * component that has already been given its owner. The base phase methods and OnCollisionEnter do
 * work too: reaching one shows that the class does not override it, and they record that so later
 * rounds can pass it by.
 */
#include "platform/engine/component.h"

#include "platform/engine/engine.h"
#include "platform/engine/object_memory.h"

namespace bc {

void* Component::operator new(std::size_t size) {
    return object_memory::allocate(size, object_memory::Kind::Component);
}

// The destructor is virtual, so a delete through a base pointer still passes the size of the most
// derived class, matching what operator new was given.
void Component::operator delete(void* memory, std::size_t size) noexcept {
    object_memory::release(memory, size, object_memory::Kind::Component);
}

Transform& Component::transform() const {
    return owner_->transform();
}
Engine& Component::engine() const {
    return owner_->engine();
}
Log& Component::log() const {
    return engine().log();
}
const std::string& Component::name() const {
    return owner_->name();
}
bool Component::compareTag(std::string_view tag) const {
    return owner_->compareTag(tag);
}

void Component::OnCollisionEnter(const Collision& /*collision*/) {
    hearsCollisions_ = false;
}

// An override must not call this base version: that would clear the phase bit, and the override
// itself would no longer be run.
void Component::Update() {
    engine().leavePhase(*this, Engine::kUpdatePhase);
}
void Component::FixedUpdate() {
    engine().leavePhase(*this, Engine::kFixedUpdatePhase);
}
void Component::LateUpdate() {
    engine().leavePhase(*this, Engine::kLateUpdatePhase);
}

bool Component::runnable() const {
    return enabled_ && awoken_ && !destroying_ && owner_->activeInHierarchy_;
}

bool Component::isActiveAndEnabled() const {
    return runnable();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the call because Engine::enable tests it. On an inactive object nothing is
    // delivered now; wake reads the flag later.
    enabled_ = enabled;
    if (enabled) {
        engine().enable(*this);
    } else {
        engine().disable(*this);
    }
}

void Component::invoke(std::string name, float delay, std::function<void()> action) {
    Engine& e = engine();
    e.invokes().schedule(*this, std::move(name), e.time().timeExact() + std::max(0.0f, delay), 0,
                         std::move(action));
}

void Component::invokeRepeating(std::string name, float delay, float rate,
                                std::function<void()> action) {
    Engine& e = engine();
    if (rate <= 0) {
        log().warn(str("invokeRepeating '", name, "' on '", this->name(),
                       "': the rate must be above 0; running it once"));
        // A rate of 0 is what invoke passes for a single run.
        rate = 0;
    }
    e.invokes().schedule(*this, std::move(name), e.time().timeExact() + std::max(0.0f, delay), rate,
                         std::move(action));
}

void Component::cancelInvoke(std::string_view name) {
    engine().invokes().cancel(*this, name);
}
void Component::cancelInvoke() {
    engine().invokes().cancelAll(*this);
}
bool Component::isInvoking(std::string_view name) const {
    return engine().invokes().isInvoking(*this, name);
}
bool Component::isInvoking() const {
    return engine().invokes().isInvoking(*this);
}

RoutineHandle Component::startCoroutine(Routine routine) {
    if (!owner_->activeInHierarchy() || destroying_) {
        log().warn(str("routine on '", name(), "' not started: the object is inactive"));
        return {};
    }
    return engine().routines().start(*this, std::move(routine));
}

void Component::stopCoroutine(RoutineHandle handle) {
    engine().routines().stop(handle);
}
void Component::stopAllCoroutines() {
    engine().routines().stopAll(*this);
}

}  // namespace bc
