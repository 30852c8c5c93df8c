/*
 * Carries objects and components from creation to release and runs the frame. Waking goes through
 * enable, which puts a component on starting_; its first start moves it to the phase lists that
 * tick runs, and disable takes it off again. Callbacks may create, destroy or re-parent objects in
 * the middle of a walk, so the loops that call them go by index or hold Refs, and destroy only
 * queues. destroyNow delivers the last callbacks and cuts the references; objects are then freed
 * together in flushDestroys. A component's order_ is its key in the phase lists, its slot_ the
 * index in components_.
 */
#include "platform/engine/engine.h"

#include <algorithm>

namespace bc {

// Members are built in declaration order, so time_ exists before routines_ and tweens_ are handed
// it. The first tick's delta counts from this reading of the clock.
Engine::Engine(Clock& clock, uint64_t seed)
    : clock_(clock),
      lastClock_(clock.now()),
      random_(seed),
      routines_(time_),
      tweens_(time_.frameCount_),
      scenes_(*this) {}

Engine::~Engine() {
    tearingDown_ = true;
    tweens_.killAll();
    for (size_t i = 0; i < objects_.size(); ++i) {  // OnDestroy may still create objects
        GameObject& o = *objects_[i];
        // A null life cell target marks an object already destroyed. Children go down with their
        // root, so the walk starts from roots alone.
        if (o.lifeCell()->target && !o.transform_.parent_) destroyNow(o);
    }
    byName_.clear();  // its keys are views of the objects' names
    objects_.clear();
}

// ---- objects

GameObject& Engine::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& go = *objects_.back();
    // Must be set before indexName, which sorts objects of one name by it.
    go.created_ = nextObject_++;
    indexName(go);
    // Staging takes precedence over building: an object a loading scene creates inside a build
    // waits for activateStaged, and build passes it over.
    if (staging_ > 0) {
        go.staged_ = true;
        go.building_ = true;
        staged_.emplace_back(go);
    } else if (buildDepth_ > 0) {
        go.building_ = true;
        built_.emplace_back(go);
    }
    if (parent) {
        go.transform_.parent_ = parent;
        parent->children_.push_back(&go.transform_);
    }
    refreshActive(go);
    return go;
}

void Engine::build(const std::function<void()>& build) {
    ++buildDepth_;
    build();
    // Only the outermost build wakes anything, so an instantiate nested in a build leaves its
    // objects on built_ for the outer one.
    if (--buildDepth_ > 0) return;
    std::vector<Ref<GameObject>> made;
    // Emptied before any wake, because an Awake may start a build of its own that fills built_
    // again.
    made.swap(built_);
    // The whole batch loses its flag before the first wake. Otherwise an Awake that switches on a
    // sibling would find it still building, and enable would refuse it.
    for (auto& go : made) {
        if (go && !go->staged_) go->building_ = false;
    }
    for (auto& go : made) {
        if (go && !go->staged_ && go->activeInHierarchy_) wake(*go);
    }
}

GameObject& Engine::instantiate(const Template& source, Vec3 position, Quat rotation,
                                Transform* parent) {
    GameObject* root = nullptr;
    build([&] {
        // Parent, position and rotation are set inside the build, so Awake already sees them.
        root = &source(*this);
        if (parent) root->transform().setParent(parent, false);
        root->transform().setPosition(position);
        root->transform().setRotation(rotation);
    });
    return *root;
}

GameObject& Engine::instantiate(const Template& source, Transform* parent) {
    GameObject* root = nullptr;
    build([&] {
        root = &source(*this);
        if (parent) root->transform().setParent(parent, false);
    });
    return *root;
}

void Engine::registerComponent(Component& c) {
    c.slot_ = components_.size();
    c.order_ = nextOrder_++;
    ++structureVersion_;
    // Assume all three phases; the base version of each clears its own bit when it is first
    // reached.
    c.phases_ = kUpdatePhase | kFixedUpdatePhase | kLateUpdatePhase;
    components_.push_back(&c);
}

void Engine::enterPhases(Component& c) {
    if (c.inPhases_) return;
    c.inPhases_ = true;
    if (c.phases_ & kUpdatePhase) updating_.add(c, c.order_);
    if (c.phases_ & kFixedUpdatePhase) fixedUpdating_.add(c, c.order_);
    if (c.phases_ & kLateUpdatePhase) lateUpdating_.add(c, c.order_);
}

void Engine::leavePhases(Component& c) {
    if (!c.inPhases_) return;
    c.inPhases_ = false;
    updating_.remove(c.order_);
    fixedUpdating_.remove(c.order_);
    lateUpdating_.remove(c.order_);
}

void Engine::leavePhase(Component& c, uint8_t phase) {
    // inPhases_ stays as it is. The cleared bit is what lasts: without it, the next disable and
    // enable would put the component back on the list.
    c.phases_ &= static_cast<uint8_t>(~phase);
    if (phase == kUpdatePhase) updating_.remove(c.order_);
    if (phase == kFixedUpdatePhase) fixedUpdating_.remove(c.order_);
    if (phase == kLateUpdatePhase) lateUpdating_.remove(c.order_);
}

void Engine::forgetComponent(Component& c) {
    leavePhases(c);
    starting_.remove(c.order_);
    // The slot is nulled rather than erased, so the slot_ of other components and any index loop
    // in progress stay valid until endOfFrame compacts the list.
    components_[c.slot_] = nullptr;
    sweepComponents_ = true;
}

void Engine::enable(Component& c) {
    if (c.onEnableDelivered_ || !c.enabled_ || !c.awoken_ || c.destroying_) return;
    if (!c.owner_->activeInHierarchy_ || c.owner_->building_) return;
    // Flag and list entry come before the callback. An OnEnable that switches its component off
    // then gets a proper OnDisable and leaves the list, and a repeated enable returns early.
    c.onEnableDelivered_ = true;
    if (c.started_) {
        enterPhases(c);
    } else {
        starting_.add(c, c.order_);
    }
    c.OnEnable();
}

void Engine::disable(Component& c) {
    if (!c.onEnableDelivered_) return;
    c.onEnableDelivered_ = false;
    leavePhases(c);
    starting_.remove(c.order_);
    c.OnDisable();
}

void Engine::wake(GameObject& go) {
    Ref<GameObject> alive(go);
    // Going by index also picks up components that an Awake adds to this object. The two Refs turn
    // empty if a callback destroys the object or the component.
    for (size_t i = 0; alive && i < go.components_.size(); ++i) {
        if (!go.activeInHierarchy_) return;  // an Awake switched it off again
        Component* c = go.components_[i].get();
        if (c->destroying_) continue;
        Ref<Component> live(c);
        // Awake runs even for a component that is switched off; enable then turns that one away,
        // and setEnabled brings it in later.
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (live) enable(*c);
    }
}

void Engine::refreshActive(GameObject& go) {
    Transform* parent = go.transform_.parent_;
    // Reads the parent's stored result, so parents must be refreshed before children, as the
    // recursion below does.
    go.activeInHierarchy_ =
        go.activeSelf_ && !go.staged_ && (!parent || parent->owner_.activeInHierarchy_);
    for (Transform* child : go.transform_.children_) refreshActive(child->owner_);
}

void Engine::changeHierarchy(GameObject& root, const std::function<void()>& change) {
    ++structureVersion_;
    const bool rootWasActive = root.activeInHierarchy_;
    change();
    Transform* parent = root.transform_.parent_;
    const bool rootIsActive =
        root.activeSelf_ && !root.staged_ && (!parent || parent->owner_.activeInHierarchy_);
    if (rootIsActive == rootWasActive) {
        // Below an object that stays as active as it was, nothing changes either: the usual
        // case while a scene is built, where objects are switched off before any is live.
        refreshActive(root);
        return;
    }
    // The change touched only the root's own flag or parent, so every object below still
    // reads as it was before it until refreshActive runs.
    if (hierarchyDepth_ == hierarchyWalks_.size()) {
        hierarchyWalks_.push_back(std::make_unique<HierarchyWalk>());
    }
    // The walk lives behind a unique_ptr, so this reference survives a nested change that grows
    // hierarchyWalks_.
    HierarchyWalk& walk = *hierarchyWalks_[hierarchyDepth_++];
    struct Leave {
        Engine& engine;
        HierarchyWalk& walk;
        ~Leave() {
            // Clearing keeps the capacity for the next change at this depth, and drops the Refs.
            walk.subtree.clear();
            --engine.hierarchyDepth_;
        }
    } leave{*this, walk};
    auto& subtree = walk.subtree;
    auto& stack = walk.stack;
    stack.assign(1, &root);
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        subtree.push_back({Ref<GameObject>(go), go->activeInHierarchy_});
        auto& kids = go->transform_.children_;
        // Pushed in reverse so that the stack yields children in their own order, each parent
        // ahead of its children.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->owner_);
    }
    refreshActive(root);
    for (auto& [object, wasActive] : subtree) {
        if (!object) continue;
        GameObject& go = *object;
        // The flag is read again at each object's turn, since an earlier callback may have
        // switched it back. Repeats do no harm: enable and disable both check onEnableDelivered_.
        if (wasActive && !go.activeInHierarchy_) {
            for (size_t i = 0; i < go.components_.size(); ++i) {
                Component* c = go.components_[i].get();
                disable(*c);
                // Routines end when the object goes inactive, but not on setEnabled(false), which
                // reaches disable alone.
                routines_.stopAll(*c);
            }
        } else if (!wasActive && go.activeInHierarchy_ && !go.building_) {
            wake(go);
        }
    }
}

void Engine::destroy(GameObject& object, float delay) {
    if (delay > 0) {
        // The object is not marked yet, so it stays findable until the delay is over.
        delayedDestroys_.push_back({time_.timeExact() + delay, Ref<GameObject>(object), {}});
        return;
    }
    if (object.destroying_) return;
    object.destroying_ = true;
    pendingObjectDestroys_.emplace_back(object);
}

void Engine::destroy(Component& component, float delay) {
    if (delay > 0) {
        delayedDestroys_.push_back({time_.timeExact() + delay, {}, Ref<Component>(component)});
        return;
    }
    if (component.destroying_) return;
    // destroying_ stays false here because destroyNow would return early on it. A component may
    // therefore be queued twice; the first pass empties the second Ref.
    pendingComponentDestroys_.emplace_back(component);
}

void Engine::dontDestroyOnLoad(GameObject& object) {
    // The root carries the mark because destroyScene looks at roots.
    object.transform_.root().owner_.persistent_ = true;
}

void Engine::indexName(GameObject& object) {
    if (object.named_) return;
    object.named_ = true;
    object.nextNamed_ = nullptr;
    object.nameHash_ = NameIndex::hashOf(object.name_);
    GameObject*& first = byName_.place(object.name_, object.nameHash_);
    // nextNamed_ runs from oldest to newest and ends in null, while the head's prevNamed_ points
    // at the last object. Appending therefore needs no walk, and a lone object points at itself.
    if (!first) {
        first = &object;
        object.prevNamed_ = &object;
        return;
    }
    GameObject* head = first;
    GameObject* last = head->prevNamed_;
    if (last->created_ < object.created_) {  // the usual case: the newest object of its name
        last->nextNamed_ = &object;
        object.prevNamed_ = last;
        head->prevNamed_ = &object;
        return;
    }
    if (object.created_ < head->created_) {  // renamed to the name of newer objects
        object.nextNamed_ = head;
        object.prevNamed_ = last;
        head->prevNamed_ = &object;
        first = &object;
        return;
    }
    // For created_ numbers 1, 4, 9 and a renamed object 6, the walk stops at 4 and links 6 between
    // 4 and 9.
    GameObject* before = head;
    while (before->nextNamed_ && before->nextNamed_->created_ < object.created_) {
        before = before->nextNamed_;
    }
    object.nextNamed_ = before->nextNamed_;
    object.prevNamed_ = before;
    before->nextNamed_->prevNamed_ = &object;  // `before` is not the last: the last is newer
    before->nextNamed_ = &object;
}

void Engine::unindexName(GameObject& object) {
    if (!object.named_) return;
    object.named_ = false;
    GameObject* head = byName_.first(object.name_, object.nameHash_);
    if (!head) return;
    GameObject* next = object.nextNamed_;
    if (&object == head) {
        if (!next) {
            byName_.erase(object.name_, object.nameHash_);
        } else {
            // The new head inherits the link to the last object; if it is the last itself, it ends
            // up pointing at itself.
            next->prevNamed_ = object.prevNamed_;
            byName_.place(object.name_, object.nameHash_) = next;
        }
    } else {
        // When the last object leaves, there is no next, and the head's back link moves to the new
        // last.
        object.prevNamed_->nextNamed_ = next;
        (next ? next : head)->prevNamed_ = object.prevNamed_;
    }
    object.nextNamed_ = object.prevNamed_ = nullptr;
}

void Engine::rename(GameObject& object, std::string name) {
    if (object.name_ == name) return;
    // The index looks objects up by name_, so the object has to leave before its name changes. One
    // already destroyed is not put back.
    const bool indexed = object.lifeCell()->target != nullptr;
    if (indexed) unindexName(object);
    object.name_ = std::move(name);
    if (indexed) indexName(object);
}

GameObject* Engine::find(std::string_view name) const {
    for (GameObject* o = byName_.first(name, NameIndex::hashOf(name)); o; o = o->nextNamed_) {
        if (liveForFind(*o, false)) return o;
    }
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (auto& o : objects_) {
        if (liveForFind(*o, false) && o->tag_ == tag) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> Engine::findObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (auto& o : objects_) {
        if (liveForFind(*o, false) && o->tag_ == tag) found.push_back(o.get());
    }
    return found;
}

void Engine::destroyNow(Component& c) {
    if (c.destroying_) return;
    ++structureVersion_;
    if (c.owner_->activeInHierarchy_) disable(c);
    c.destroying_ = true;
    if (c.awoken_) c.OnDestroy();
    // After OnDestroy, so that invokes scheduled there are cancelled as well.
    invokes_.cancelAll(c);
    routines_.stopAll(c);
    c.severRefs();
    forgetComponent(c);
    // This frees the component; c must not be touched afterwards.
    std::erase_if(c.owner_->components_, [&](const auto& owned) { return owned.get() == &c; });
}

void Engine::destroyNow(GameObject& root) {
    // destroying_ cannot serve as the test, because destroy sets it when queueing. The null target
    // tells that the object already went, perhaps along with its parent.
    if (!root.lifeCell()->target) return;
    ++structureVersion_;
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        subtree.push_back(go);
        go->destroying_ = true;
        auto& kids = go->transform_.children_;
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->owner_);
    }
    // A separate pass, so components across the subtree get OnDisable before the first OnDestroy
    // runs.
    for (GameObject* go : subtree) {
        if (!go->activeInHierarchy_) continue;
        for (size_t i = 0; i < go->components_.size(); ++i) disable(*go->components_[i]);
    }
    for (GameObject* go : subtree) {
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (c.destroying_) continue;
            c.destroying_ = true;
            if (c.awoken_) c.OnDestroy();
            invokes_.cancelAll(c);
            routines_.stopAll(c);
            c.severRefs();
            forgetComponent(c);
        }
    }
    sweepComponents_ = true;
    // The parent may outlive this subtree and must not keep a pointer to it. Links inside the
    // subtree can stay, as its objects are freed together.
    if (Transform* parent = root.transform_.parent_) {
        std::erase(parent->children_, &root.transform_);
        root.transform_.parent_ = nullptr;
        root.transform_.markWorldDirty();
    }
    for (GameObject* go : subtree) {
        unindexName(*go);
        go->severRefs();
    }
    sweepObjects_ = true;
}

void Engine::flushDestroys() {
    // Callbacks may queue more destroys, so each round works on lists moved out of the members,
    // until both stay empty.
    while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        auto components = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (auto& c : components) {
            if (c) destroyNow(*c);
        }
        auto objects = std::move(pendingObjectDestroys_);
        pendingObjectDestroys_.clear();
        for (auto& o : objects) {
            if (o) destroyNow(*o);
        }
    }
    if (sweepObjects_) {
        // Freed together, once the whole batch is out of the hierarchy.
        std::erase_if(objects_, [](const auto& o) { return !o->lifeCell()->target; });
        sweepObjects_ = false;
    }
}

// ---- frame

void Engine::tick() {
    ++busy_;
    struct Leave {
        int& busy;
        ~Leave() { --busy; }
    } leave{busy_};
    const double now = clock_.now();
    double raw = now - lastClock_;
    lastClock_ = now;
    // A clock that steps back counts as no time passed.
    if (raw < 0) raw = 0;
    ++time_.frameCount_;
    time_.unscaledDelta_ = raw;
    time_.unscaledTime_ += raw;
    // The cap applies to real time before scaling: with a maximum of 0.1 and a scale of 2, a 0.5 s
    // frame adds 0.2 s of game time, while unscaled time gains the full 0.5.
    time_.delta_ = std::min(raw, static_cast<double>(time_.maximumDelta_)) * time_.timeScale_;
    time_.time_ += time_.delta_;

    for (auto& s : services_) s->frameStart();
    runFixedSteps();
    startAndUpdate();
    routines_.resumeAfterUpdate();
    invokes_.runDue(time_.time_);
    lateUpdate();
    for (auto& s : services_) s->lateFrame();
    tweens_.advance(time_.delta_, time_.unscaledDelta_);
    endOfFrame();
}

void Engine::runFixedSteps() {
    constexpr int kMostStepsPerFrame = 1000;
    time_.fixedAccumulator_ += time_.delta_;
    int steps = 0;
    // The small tolerance keeps rounding from delaying a step that is due. A delta of 0.05 runs
    // two steps and leaves 0.01 for the next frame.
    while (time_.fixedAccumulator_ + 1e-9 >= Time::kFixedDeltaTime) {
        if (++steps > kMostStepsPerFrame) {  // a huge time scale: drop the backlog
            time_.fixedAccumulator_ = 0;
            break;
        }
        time_.fixedAccumulator_ -= Time::kFixedDeltaTime;
        time_.fixedTime_ += Time::kFixedDeltaTime;
        time_.inFixedStep_ = true;
        fixedUpdating_.run(nextOrder_, [](Component& c) { c.FixedUpdate(); });
        for (auto& s : services_) s->fixedStep(Time::kFixedDeltaTime);
        time_.inFixedStep_ = false;
        routines_.resumeAfterFixedStep();
    }
}

void Engine::startAndUpdate() {
    // Read before any Start runs and used for both lists: a component registered by a Start gets
    // an order_ at or above this bound.
    const uint64_t registeredBefore = nextOrder_;
    if (!starting_.empty()) {
        starting_.run(registeredBefore, [&](Component& c) {
            // List moves and started_ come before Start, so a Start that disables its component
            // takes it off the phase lists, and enabling it later does not start it twice.
            starting_.remove(c.order_);
            c.started_ = true;
            enterPhases(c);
            c.Start();
        });
    }
    updating_.run(registeredBefore, [](Component& c) { c.Update(); });
}

void Engine::lateUpdate() {
    lateUpdating_.run(nextOrder_, [](Component& c) { c.LateUpdate(); });
}

void Engine::endOfFrame() {
    routines_.resumeAtEndOfFrame();

    if (!delayedDestroys_.empty()) {
        const double now = time_.timeExact();
        std::vector<DelayedDestroy> due;
        std::erase_if(delayedDestroys_, [&](DelayedDestroy& d) {
            if (d.due > now) return false;
            due.push_back(std::move(d));
            return true;
        });
        for (auto& d : due) {
            // Without a delay, destroy only queues; the flush below completes it in this same
            // frame.
            if (d.object) destroy(*d.object);
            if (d.component) destroy(*d.component);
        }
    }
    flushDestroys();
    scenes_.endOfFrame();
    // Takes what the scene step left queued, so those objects do not last into the next frame.
    flushDestroys();

    if (sweepComponents_) {
        // [A, null, C] becomes [A, C], and C's slot_ drops from 2 to 1.
        std::erase(components_, nullptr);
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
        sweepComponents_ = false;
    }
    for (auto& s : services_) s->endOfFrame();
    if (application_.quitRequested() && !quitDelivered_) deliverQuit();
}

void Engine::setApplicationPaused(bool paused) {
    if (application_.paused_ == paused) return;
    // Asked before busy_ is raised, since busy() would otherwise be true for outside calls too.
    if (pauseTap && !busy()) pauseTap(paused);
    ++busy_;
    struct Leave {
        int& busy;
        ~Leave() { --busy; }
    } leave{busy_};
    application_.paused_ = paused;
    // The count is fixed up front, so components added by a callback are not told of this change.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->awoken_ && !c->destroying_) c->OnApplicationPause(paused);
    }
    for (auto& s : services_) s->applicationPause(paused);
}

void Engine::deliverQuit() {
    // Set first, so hasQuit() already answers true inside the callbacks.
    quitDelivered_ = true;
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->awoken_ && !c->destroying_) c->OnApplicationQuit();
    }
    for (auto& s : services_) s->applicationQuit();
}

// ---- scene support

void Engine::destroyScene() {
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        // Staged objects belong to the scene being loaded and must survive this; those already
        // marked are queued or gone.
        if (!o->transform_.parent_ && !o->persistent_ && !o->staged_ && !o->destroying_) {
            o->destroying_ = true;
            pendingObjectDestroys_.emplace_back(*o);
        }
    }
    flushDestroys();
}

void Engine::activateStaged() {
    ++structureVersion_;  // the loaded scene's objects come into view
    std::vector<Ref<GameObject>> made;
    made.swap(staged_);
    // Three passes in this order: refreshActive needs staged_ cleared, and an Awake should find
    // the whole scene with its active flags settled.
    for (auto& go : made) {
        if (go) {
            go->staged_ = false;
            go->building_ = false;
        }
    }
    for (auto& go : made) {
        if (go && !go->transform_.parent_) refreshActive(*go);
    }
    for (auto& go : made) {
        if (go && go->activeInHierarchy_) wake(*go);
    }
}

}  // namespace bc
