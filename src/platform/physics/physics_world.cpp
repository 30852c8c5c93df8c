#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collision.h"

namespace bc {

namespace {

// Solid pairs are pushed apart to this much overlap, not to none, so a box resting on
// another keeps touching it and does not report a fresh collision every other step.
constexpr float kPenetrationSlop = 0.005f;
// A body this close above the ground still counts as standing on it (for friction).
constexpr float kGroundTolerance = 1e-3f;
// How far a contact's normal must point up for one body to rest on the other.
constexpr float kRestingNormal = 0.7f;
// Passes over the contacts of bodies held by more than one.
constexpr int kSettlePasses = 8;
// A body slower than this, that the step moved less than kSleepDrift, is still; still for
// kSleepSteps steps in a row (half a second), it falls asleep.
constexpr float kSleepSpeed = 0.01f;
constexpr float kSleepDrift = 1e-4f;
constexpr int kSleepSteps = 25;

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The shape as this step's push-apart has moved it so far.
const WorldShape& placed(const WorldShape& shape, const auto* body, WorldShape& scratch) {
    if (!body || (body->shift.x == 0 && body->shift.y == 0 && body->shift.z == 0)) return shape;
    scratch = shape.translated(body->shift);
    return scratch;
}

bool liveReceiver(const GameObject& object) {
    return object.activeInHierarchy() && !object.isDestroying();
}

}  // namespace

// ---- settings

void PhysicsWorld::warn(std::string text) const {
    if (log_) log_->warn(std::move(text));
}

void PhysicsWorld::setGravity(Vec3 gravity) {
    if (!finite(gravity)) {
        warn("physics: gravity is not finite; kept the old one");
        return;
    }
    gravity_ = gravity;
}

void PhysicsWorld::setGroundHeight(float height) {
    if (!std::isfinite(height)) {
        warn(str("physics: ground height ", height, " is not finite; kept ", groundHeight_));
        return;
    }
    groundHeight_ = height;
}

void PhysicsWorld::setGroundFriction(float friction) {
    if (!std::isfinite(friction) || friction < 0) {
        warn(str("physics: ground friction ", friction, " must not be negative; kept ",
                 groundFriction_));
        return;
    }
    groundFriction_ = friction;
}

// ---- membership

void PhysicsWorld::addCollider(Collider& collider) {
    if (collider.registration_ != 0) return;
    borrowLog(collider.log());
    collider.registration_ = nextRegistration_++;
    collider.slot_ = colliders_.size();
    colliders_.emplace_back(collider);
    broadphase_.invalidate();
}

void PhysicsWorld::removeCollider(Collider& collider) {
    if (collider.registration_ == 0) return;
    collider.registration_ = 0;
    membersLeft_ = true;
    const size_t slot = collider.slot_;
    if (slot >= colliders_.size() || colliders_[slot].get() != &collider) return;
    if (slot + 1 != colliders_.size()) {
        colliders_[slot] = std::move(colliders_.back());
        if (Collider* moved = colliders_[slot].get()) moved->slot_ = slot;
    }
    colliders_.pop_back();
    broadphase_.invalidate();
}

void PhysicsWorld::addBody(Rigidbody& body) {
    if (body.registered_) return;
    borrowLog(body.log());
    body.registered_ = true;
    body.slot_ = bodies_.size();
    body.wakeUp();
    bodies_.emplace_back(body);
    bodiesChanged_ = true;
}

void PhysicsWorld::removeBody(Rigidbody& body) {
    if (!body.registered_) return;
    body.registered_ = false;
    body.wakeUp();
    membersLeft_ = true;
    bodiesChanged_ = true;
    const size_t slot = body.slot_;
    if (slot >= bodies_.size() || bodies_[slot].get() != &body) return;
    if (slot + 1 != bodies_.size()) {
        bodies_[slot] = std::move(bodies_.back());
        if (Rigidbody* moved = bodies_[slot].get()) moved->slot_ = slot;
    }
    bodies_.pop_back();
}

// Members leave through OnDisable / OnDestroy, so an emptied Ref means one was freed some
// other way; drop it rather than trip over it.
void PhysicsWorld::dropReleasedRefs() {
    auto hasEmpty = [](const auto& list) {
        return std::any_of(list.begin(), list.end(), [](const auto& r) { return !r; });
    };
    if (hasEmpty(colliders_)) {
        std::erase_if(colliders_, [](const Ref<Collider>& c) { return !c; });
        for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->slot_ = i;
        broadphase_.invalidate();
        membersLeft_ = true;
    }
    if (hasEmpty(bodies_)) {
        std::erase_if(bodies_, [](const Ref<Rigidbody>& b) { return !b; });
        for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->slot_ = i;
        membersLeft_ = true;
        bodiesChanged_ = true;
    }
}

// ---- the step

void PhysicsWorld::fixedStep(double step) {
    const float dt = static_cast<float>(step);
    if (!(dt > 0) || !std::isfinite(dt)) return;
    dropReleasedRefs();
    // What a sleeping body rested on may have gone with them.
    if (membersLeft_) wakeAll();
    membersLeft_ = false;
    integrate(dt);
    gatherProxies();
    restOnGround(dt);
    findTouches();
    applyShifts();
    noteStillness();
    firstNewRegistration_ = nextRegistration_;

    // Callbacks come last, from a list of their own: they may add, remove, deactivate or
    // destroy anything, the world's lists included.
    std::vector<Enter> enters;
    enters.swap(enters_);
    for (const Enter& enter : enters) deliver(enter);
    enters.clear();
    if (enters_.empty()) enters_.swap(enters);  // keep the memory for the next step
}

void PhysicsWorld::wakeAll() {
    for (const Ref<Rigidbody>& body : bodies_) {
        if (body) body->wakeUp();
    }
}

void PhysicsWorld::findNestedBodies() {
    nested_.assign(bodies_.size(), {});
    for (size_t j = 0; j < bodies_.size(); ++j) {
        for (const Transform* t = bodies_[j]->transform().parent(); t; t = t->parent()) {
            const Rigidbody* above = t->gameObject().getComponent<Rigidbody>();
            if (!above) continue;
            if (above->registered_ && above->slot_ < bodies_.size()) {
                nested_[above->slot_].push_back(j);
            }
            break;
        }
    }
}

// Moving an object carries everything below it, bodies of their own included; a body that
// is not kinematic moves only by what happens to it, so the world puts it back.
void PhysicsWorld::moveBody(size_t body, Vec3 delta) {
    bodies_[body]->transform().translate(delta);
    for (const size_t below : nested_[body]) {
        Rigidbody& nested = *bodies_[below];
        if (!nested.isKinematic) nested.transform().translate(-delta);
    }
}

void PhysicsWorld::integrate(float dt) {
    if (!bodies_.empty()) {
        const uint64_t structure = bodies_.front()->engine().structureVersion();
        if (bodiesChanged_ || structure != nestedForStructure_) {
            findNestedBodies();
            nestedForStructure_ = structure;
            bodiesChanged_ = false;
        }
    }
    bodySteps_.assign(bodies_.size(), BodyStep{});
    asleep_ = 0;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody& body = *bodies_[i];
        BodyStep& s = bodySteps_[i];
        s.dynamic = !body.isKinematic;
        if (!s.dynamic) {
            body.wakeUp();
            continue;
        }
        s.inverseMass = 1.0f / body.mass_;
        if (body.asleep_) {
            const bool disturbed = body.useGravity != body.sleptWithGravity_ ||
                                   body.transform().worldStamp() != body.placedStamp_;
            if (!disturbed) {
                s.asleep = true;
                ++asleep_;
                continue;
            }
            body.wakeUp();
        }
        s.start = body.transform().position();
        Vec3 v = body.velocity_;
        if (body.useGravity) v += gravity_ * dt;
        if (body.drag_ > 0) v *= std::max(0.0f, 1.0f - body.drag_ * dt);
        body.velocity_ = v;
        if (v.x != 0 || v.y != 0 || v.z != 0) moveBody(i, v * dt);
    }
}

void PhysicsWorld::gatherProxies() {
    const size_t n = colliders_.size();
    const uint64_t structure = n ? colliders_.front()->engine().structureVersion() : 0;
    proxies_.resize(n);
    bounds_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Collider& collider = *colliders_[i];
        Proxy& p = proxies_[i];
        p = Proxy{};
        p.collider = &collider;
        const uint64_t placedAt = collider.shapeStamp_;
        p.shape = collider.placedShape();  // brings its bounds and finiteness up to date too
        const bool placedAsBefore =
            collider.shapeStamp_ == placedAt && collider.registration_ < firstNewRegistration_;
        if (!collider.finite_) {
            if (!collider.reportedBadShape_) {
                collider.log().warn(str("collider on '", collider.name(),
                                        "': its placement is not finite; it is left out"));
                collider.reportedBadShape_ = true;
            }
            bounds_[i] = Aabb::empty();
            continue;
        }
        collider.reportedBadShape_ = false;
        p.usable = true;
        p.trigger = collider.isTrigger;
        bounds_[i] = collider.bounds_;
        Rigidbody* body = collider.attachedRigidbody(structure);
        if (!body || !body->registered_) {
            p.resting = placedAsBefore;
            continue;
        }
        p.body = static_cast<int>(body->slot_);
        BodyStep& s = bodySteps_[body->slot_];
        p.resting = placedAsBefore && (!s.dynamic || s.asleep);
        if (p.trigger) continue;
        s.lowest = s.hasSolid ? std::min(s.lowest, bounds_[i].min.y) : bounds_[i].min.y;
        s.hasSolid = true;
    }
}

void PhysicsWorld::restOnGround(float dt) {
    bool lifted = false;
    const float frictionLoss = groundFriction_ * gravity_.length() * dt;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        BodyStep& s = bodySteps_[i];
        if (!s.dynamic || s.asleep) continue;
        Rigidbody& body = *bodies_[i];
        const float lowest = s.hasSolid ? s.lowest : body.transform().position().y;
        if (!std::isfinite(lowest) || lowest > groundHeight_ + kGroundTolerance) continue;
        s.grounded = true;
        ++s.contacts;
        if (lowest < groundHeight_) {
            s.lift = groundHeight_ - lowest;
            moveBody(i, {0, s.lift, 0});
            lifted = true;
        }
        Vec3& v = body.velocity_;
        if (v.y > 0) continue;  // leaving the ground: no grip
        v.y = 0;
        const float speed = std::sqrt(v.x * v.x + v.z * v.z);
        if (speed > 0) {
            const float keep = speed > frictionLoss ? (speed - frictionLoss) / speed : 0.0f;
            v.x *= keep;
            v.z *= keep;
        }
    }
    if (!lifted) return;
    for (size_t i = 0; i < proxies_.size(); ++i) {
        Proxy& p = proxies_[i];
        if (!p.usable || p.body < 0) continue;
        const float lift = bodySteps_[static_cast<size_t>(p.body)].lift;
        if (lift == 0) continue;
        p.shape = p.shape.translated({0, lift, 0});
        bounds_[i].min.y += lift;
        bounds_[i].max.y += lift;
    }
}

void PhysicsWorld::findTouches() {
    candidates_.clear();
    broadphase_.findPairs(bounds_, candidates_);

    // Pairs are resolved in the broadphase's order, which is the same on every run of the
    // same scene, so the push-apart is deterministic.
    touches_.clear();
    touchKeys_.clear();
    for (const auto& [i, j] : candidates_) {
        const Proxy& p = proxies_[i];
        const Proxy& q = proxies_[j];
        if (!p.usable || !q.usable) continue;
        if (p.body < 0 && q.body < 0) continue;  // scenery meets scenery: nothing to tell
        if (p.body == q.body) continue;          // parts of one body
        const bool trigger = p.trigger || q.trigger;
        if (!trigger) {
            const bool dynamicP = p.body >= 0 && bodySteps_[static_cast<size_t>(p.body)].dynamic;
            const bool dynamicQ = q.body >= 0 && bodySteps_[static_cast<size_t>(q.body)].dynamic;
            if (!dynamicP && !dynamicQ) continue;
        }
        const bool pFirst = p.collider->registration_ < q.collider->registration_;
        const uint32_t ia = pFirst ? i : j;
        const uint32_t ib = pFirst ? j : i;
        const Proxy& a = proxies_[ia];
        const Proxy& b = proxies_[ib];
        const uint64_t first = a.collider->registration_;
        const uint64_t second = b.collider->registration_;
        // Both placed as at the last step and neither on a body that is awake: they touch
        // now exactly as they did then.
        if (a.resting && b.resting) {
            if (stillTouching(first, second)) touchKeys_.push_back({first, second, kCarried});
            continue;
        }
        BodyStep* sa = a.body >= 0 ? &bodySteps_[static_cast<size_t>(a.body)] : nullptr;
        BodyStep* sb = b.body >= 0 ? &bodySteps_[static_cast<size_t>(b.body)] : nullptr;
        WorldShape movedA, movedB;
        const WorldShape& shapeA = placed(a.shape, sa, movedA);
        const WorldShape& shapeB = placed(b.shape, sb, movedB);
        Touch touch{first, second, ia, ib, trigger, {}, {}, {}, {}};
        if (trigger) {
            if (!overlaps(shapeA, shapeB)) continue;
        } else {
            const auto contact = intersect(shapeA, shapeB);
            if (!contact) continue;
            touch.contact = *contact;
            // Something that moved came to a sleeping body: a collider placed anew, or a body
            // that is awake and was not still at the last step (a neighbour on its way to
            // sleep leaves it be).
            const bool movingA = !a.resting && !(sa && stillDynamic(a.body));
            const bool movingB = !b.resting && !(sb && stillDynamic(b.body));
            for (const int body : {a.body, b.body}) {
                if (body < 0 || !bodySteps_[static_cast<size_t>(body)].asleep) continue;
                if (!(body == a.body ? movingB : movingA)) continue;
                BodyStep& woken = bodySteps_[static_cast<size_t>(body)];
                woken.asleep = false;
                woken.start = bodies_[static_cast<size_t>(body)]->transform().position();
                bodies_[static_cast<size_t>(body)]->wakeUp();
            }
        }
        if (sa) touch.velocityA = bodies_[static_cast<size_t>(a.body)]->velocity_;
        if (sb) touch.velocityB = bodies_[static_cast<size_t>(b.body)]->velocity_;
        touch.shiftedBy = (sa ? sa->shift : Vec3{}) - (sb ? sb->shift : Vec3{});
        touchKeys_.push_back({first, second, static_cast<uint32_t>(touches_.size())});
        touches_.push_back(touch);
        if (!trigger) resolve(touch);
    }
    settleTogether();

    // Entries are the pairs that touch now and did not at the last step; a pair that stopped
    // touching may have held up a sleeping body, which wakes.
    std::sort(touchKeys_.begin(), touchKeys_.end());
    nextTouching_.clear();
    size_t previous = 0;
    for (const TouchKey& key : touchKeys_) {
        const std::pair<uint64_t, uint64_t> pair{key.first, key.second};
        while (previous < touching_.size() && touching_[previous] < pair) {
            wakeSleepersOf(touching_[previous++]);
        }
        if (previous == touching_.size() || touching_[previous] != pair) {
            if (key.touch != kCarried) noteEnter(touches_[key.touch]);
        } else {
            ++previous;
        }
        nextTouching_.push_back(pair);
    }
    while (previous < touching_.size()) wakeSleepersOf(touching_[previous++]);
    touching_.swap(nextTouching_);
}

bool PhysicsWorld::stillDynamic(int body) const {
    const BodyStep& s = bodySteps_[static_cast<size_t>(body)];
    return s.dynamic && (s.asleep || bodies_[static_cast<size_t>(body)]->stillSteps_ > 0);
}

bool PhysicsWorld::stillTouching(uint64_t first, uint64_t second) const {
    return std::binary_search(touching_.begin(), touching_.end(), std::pair{first, second});
}

void PhysicsWorld::wakeSleepersOf(const std::pair<uint64_t, uint64_t>& ended) {
    if (asleep_ == 0) return;
    for (const Proxy& p : proxies_) {
        if (p.body < 0 || !bodySteps_[static_cast<size_t>(p.body)].asleep) continue;
        const uint64_t registration = p.collider->registration_;
        if (registration == ended.first || registration == ended.second) {
            bodies_[static_cast<size_t>(p.body)]->wakeUp();
        }
    }
}

void PhysicsWorld::noteEnter(const Touch& touch) {
    const Proxy& a = proxies_[touch.a];
    const Proxy& b = proxies_[touch.b];
    Enter e;
    e.trigger = touch.trigger;
    e.a = Ref<Collider>(a.collider);
    e.b = Ref<Collider>(b.collider);
    e.registrationA = touch.first;
    e.registrationB = touch.second;
    if (a.body >= 0) e.bodyA = bodies_[static_cast<size_t>(a.body)];
    if (b.body >= 0) e.bodyB = bodies_[static_cast<size_t>(b.body)];
    e.velocityA = touch.velocityA;
    e.velocityB = touch.velocityB;
    e.contact = touch.contact;
    enters_.push_back(std::move(e));
}

// One pass over the contacts pushes each pair apart as if nothing else touched them. A body
// held by several (a box in a stack: on the ground or on another box, and under a third) is
// pushed both ways at once and keeps the speed gravity gave it, so a stack sinks into itself
// and never rests. Where a body has more than one contact, they are worked over again with
// the ground, and then from the ground up.
void PhysicsWorld::settleTogether() {
    bool shared = false;
    for (const Touch& t : touches_) {
        if (t.trigger) continue;
        for (const int body : {proxies_[t.a].body, proxies_[t.b].body}) {
            if (body < 0) continue;
            BodyStep& s = bodySteps_[static_cast<size_t>(body)];
            if (s.dynamic && ++s.contacts >= 2) shared = true;
        }
    }
    if (!shared) return;
    // A pass that changes nothing leaves the next one nothing to change either.
    bool changed = true;
    for (int pass = 0; pass < kSettlePasses && changed; ++pass) {
        changed = false;
        for (const Touch& t : touches_) {
            if (!t.trigger) changed |= resolve(t);
        }
        // The ground gives way to nothing.
        for (size_t i = 0; i < bodies_.size(); ++i) {
            BodyStep& s = bodySteps_[i];
            if (!s.dynamic || !s.grounded) continue;
            Vec3& v = bodies_[i]->velocity_;
            if (s.shift.y < 0 || v.y < 0) changed = true;
            s.shift.y = std::max(s.shift.y, 0.0f);
            v.y = std::max(v.y, 0.0f);
        }
    }
    supportFromBelow();
}

// Pushes a solid pair apart by what still overlaps after the push-apart so far (all of it, the
// first time), shared by inverse mass, and takes out their closing speed along the normal: no
// bounce. Kinematic bodies, sleeping ones and scenery have no inverse mass: they push and are
// never pushed.
bool PhysicsWorld::resolve(const Touch& t) {
    const int ia = proxies_[t.a].body;
    const int ib = proxies_[t.b].body;
    BodyStep* sa = ia >= 0 ? &bodySteps_[static_cast<size_t>(ia)] : nullptr;
    BodyStep* sb = ib >= 0 ? &bodySteps_[static_cast<size_t>(ib)] : nullptr;
    const float wa = sa && sa->dynamic && !sa->asleep ? sa->inverseMass : 0.0f;
    const float wb = sb && sb->dynamic && !sb->asleep ? sb->inverseMass : 0.0f;
    const float total = wa + wb;
    if (total <= 0) return false;
    const Vec3 n = t.contact.normal;
    const Vec3 moved = (sa ? sa->shift : Vec3{}) - (sb ? sb->shift : Vec3{}) - t.shiftedBy;
    const float correction = t.contact.depth - dot(moved, n) - kPenetrationSlop;
    const bool pushed = correction > 0;
    if (pushed) {
        if (wa > 0) sa->shift += n * (correction * wa / total);
        if (wb > 0) sb->shift -= n * (correction * wb / total);
    }
    Rigidbody* ra = ia >= 0 ? bodies_[static_cast<size_t>(ia)].get() : nullptr;
    Rigidbody* rb = ib >= 0 ? bodies_[static_cast<size_t>(ib)].get() : nullptr;
    const Vec3 va = ra ? ra->velocity_ : Vec3{};
    const Vec3 vb = rb ? rb->velocity_ : Vec3{};
    const float closing = dot(va - vb, n);
    if (closing >= 0) return pushed;
    const float impulse = -closing / total;
    if (wa > 0) ra->velocity_ += n * (impulse * wa);
    if (wb > 0) rb->velocity_ -= n * (impulse * wb);
    return true;
}

// What rests on a supported body (the ground, scenery, a kinematic or sleeping body, or a body
// resting on one of those) takes it as immovable: it is pushed out and stopped in full.
void PhysicsWorld::supportFromBelow() {
    for (size_t i = 0; i < bodySteps_.size(); ++i) {
        BodyStep& s = bodySteps_[i];
        s.supported = !s.dynamic || s.asleep || s.grounded;
    }
    for (bool spread = true; spread;) {
        spread = false;
        for (const Touch& t : touches_) {
            if (t.trigger) continue;
            const int ia = proxies_[t.a].body;
            const int ib = proxies_[t.b].body;
            BodyStep* sa = ia >= 0 ? &bodySteps_[static_cast<size_t>(ia)] : nullptr;
            BodyStep* sb = ib >= 0 ? &bodySteps_[static_cast<size_t>(ib)] : nullptr;
            const bool holdsA = !sa || sa->supported;
            const bool holdsB = !sb || sb->supported;
            if (holdsA == holdsB) continue;
            // The normal points from b toward a.
            const bool aOnB = holdsB && t.contact.normal.y > kRestingNormal;
            const bool bOnA = holdsA && t.contact.normal.y < -kRestingNormal;
            if (!aOnB && !bOnA) continue;
            const int upper = aOnB ? ia : ib;
            BodyStep& su = *(aOnB ? sa : sb);
            const BodyStep* sl = aOnB ? sb : sa;
            const int lower = aOnB ? ib : ia;
            const Vec3 up = aOnB ? t.contact.normal : -t.contact.normal;
            const Vec3 apart = aOnB ? t.shiftedBy : -t.shiftedBy;
            const Vec3 moved = su.shift - (sl ? sl->shift : Vec3{}) - apart;
            const float correction = t.contact.depth - dot(moved, up) - kPenetrationSlop;
            if (correction > 0) su.shift += up * correction;
            Rigidbody& resting = *bodies_[static_cast<size_t>(upper)];
            const Vec3 below = lower >= 0 ? bodies_[static_cast<size_t>(lower)]->velocity_ : Vec3{};
            const float closing = dot(resting.velocity_ - below, up);
            if (closing < 0) resting.velocity_ -= up * closing;
            su.supported = true;
            spread = true;
        }
    }
}

// Bodies that stayed still long enough fall asleep; every body notes where the world left it,
// so the next step can tell whether the game moved it since.
void PhysicsWorld::noteStillness() {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        const BodyStep& s = bodySteps_[i];
        Rigidbody& body = *bodies_[i];
        if (!s.dynamic || s.asleep) continue;
        const float speed = body.velocity_.length();
        const float drift = (body.transform().position() - s.start).length();
        body.stillSteps_ = speed <= kSleepSpeed && drift <= kSleepDrift ? body.stillSteps_ + 1 : 0;
        if (body.stillSteps_ >= kSleepSteps) {
            body.sleep();
        } else {
            body.placedStamp_ = body.transform().worldStamp();
        }
    }
}

void PhysicsWorld::applyShifts() {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        const Vec3 shift = bodySteps_[i].shift;
        if (shift.x != 0 || shift.y != 0 || shift.z != 0) moveBody(i, shift);
    }
}

// ---- callbacks

void PhysicsWorld::deliver(const Enter& enter) {
    deliverSide(enter, true);
    deliverSide(enter, false);
}

void PhysicsWorld::deliverSide(const Enter& enter, bool sideA) {
    const Ref<Collider>& self = sideA ? enter.a : enter.b;
    const Ref<Collider>& other = sideA ? enter.b : enter.a;
    const uint64_t registration = sideA ? enter.registrationA : enter.registrationB;
    if (!self || !other) return;
    // Still the same membership (not disabled, or disabled and re-enabled, since the step).
    if (self->registration_ != registration || !liveReceiver(self->gameObject())) return;

    Ref<GameObject> own(self->gameObject());
    const Ref<Rigidbody>& ownBody = sideA ? enter.bodyA : enter.bodyB;
    Ref<GameObject> bodyObject;
    if (ownBody && &ownBody->gameObject() != own.get())
        bodyObject = Ref<GameObject>(ownBody->gameObject());

    if (enter.trigger) {
        own->sendTriggerEnter(*other);
        if (bodyObject && other && liveReceiver(*bodyObject)) bodyObject->sendTriggerEnter(*other);
        return;
    }
    // Nothing here listens (bodies and colliders of a wreck's pieces): the contact has no one
    // to tell.
    if (!own->hearsCollisions() && !(bodyObject && bodyObject->hearsCollisions())) return;
    Collision collision;
    collision.collider = other;
    collision.gameObject = Ref<GameObject>(other->gameObject());
    collision.rigidbody = sideA ? enter.bodyB : enter.bodyA;
    collision.relativeVelocity =
        sideA ? enter.velocityA - enter.velocityB : enter.velocityB - enter.velocityA;
    collision.contactPoint = enter.contact.point;
    collision.normal = sideA ? enter.contact.normal : -enter.contact.normal;
    own->sendCollisionEnter(collision);
    if (bodyObject && liveReceiver(*bodyObject)) bodyObject->sendCollisionEnter(collision);
}

// ---- queries

std::vector<Ref<Collider>> PhysicsWorld::overlapSphere(Vec3 centre, float radius,
                                                       LayerMask layerMask) const {
    if (!finite(centre) || !std::isfinite(radius) || radius < 0) {
        warn(str("physics: overlap sphere with radius ", radius,
                 " and a centre that must be finite: nothing found"));
        return {};
    }
    const WorldShape probe = WorldShape::sphere(centre, radius);
    const Aabb reach = probe.bounds();
    std::vector<std::pair<uint64_t, Collider*>> found;
    for (const Ref<Collider>& ref : colliders_) {
        Collider* c = ref.get();
        if (!c || !maskHasLayer(layerMask, c->layer()) || c->gameObject().isDestroying()) continue;
        const WorldShape shape = c->placedShape();
        if (!shape.isFinite() || !shape.bounds().overlaps(reach)) continue;
        if (overlaps(probe, shape)) found.emplace_back(c->registration_, c);
    }
    std::sort(found.begin(), found.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Ref<Collider>> result;
    result.reserve(found.size());
    for (const auto& entry : found) result.emplace_back(entry.second);
    return result;
}

}  // namespace bc
