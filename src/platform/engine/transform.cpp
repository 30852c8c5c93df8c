/*
 * Keeps a transform's pose relative to its parent and derives the world pose from it. Changes
 * write the local values and mark the subtree dirty, and recomputeWorld() later combines them with
 * the parent's world pose. World-space setters go the other way, converting through the parent
 * into local values. setParent() uses both directions to keep an object in place while its parent
 * changes.
 */
#include "platform/engine/transform.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace bc {

void Transform::markSubtreeDirty() {
    worldDirty_ = true;
    for (Transform* child : children_) child->markWorldDirty();
}

void Transform::recomputeWorld() const {
    if (parent_) {
        // The parent's world fields are read directly below, so they have to be current first.
        parent_->refreshWorld();
        worldScale_ = scaled(parent_->worldScale_, localScale_);
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // The offset is scaled, then rotated, then moved: local (3, 0, 0) under an unrotated
        // parent at (10, 0, 0) with scale 2 lands at (16, 0, 0).
        worldPosition_ = parent_->worldPosition_ +
                         parent_->worldRotation_ * scaled(parent_->worldScale_, localPosition_);
    } else {
        worldScale_ = localScale_;
        worldRotation_ = localRotation_;
        worldPosition_ = localPosition_;
    }
    ++worldStamp_;
    worldDirty_ = false;
}

void Transform::setPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
    markWorldDirty();
}

void Transform::setRotation(Quat world) {
    world = world.normalized();
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up.
    localRotation_ = parent_ ? (parent_->rotation().inverse() * world).normalized() : world;
    eulerHeld_ = false;
    markWorldDirty();
}

Vec3 Transform::transformPoint(Vec3 local) const {
    return position() + rotation() * scaled(lossyScale(), local);
}

// Undoes transformPoint() in reverse order: move, rotate back, divide by scale. An axis with scale
// 0 has no inverse and gives 0.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 d = rotation().inverse() * (world - position());
    Vec3 s = lossyScale();
    auto safeDivide = [](float v, float by) { return by != 0 ? v / by : 0.0f; };
    return {safeDivide(d.x, s.x), safeDivide(d.y, s.y), safeDivide(d.z, s.z)};
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as its own child; setParent() relies on that
    // to refuse parenting to itself.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

bool Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return true;
    if (parent && parent->isChildOf(*this)) return false;  // would make a cycle
    // Read before the links change, because afterwards these would follow from the new parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    owner_.engine().changeHierarchy(owner_, [&] {
        if (parent_) std::erase(parent_->children_, this);
        parent_ = parent;
        if (parent_) parent_->children_.push_back(this);
        markWorldDirty();
    });
    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        // World scale 6 under a parent of scale 2 becomes local scale 3; under a parent of scale 0
        // the world value is kept undivided.
        auto safeDivide = [](float v, float by) { return by != 0 ? v / by : v; };
        localScale_ = {safeDivide(worldScale.x, ps.x), safeDivide(worldScale.y, ps.y),
                       safeDivide(worldScale.z, ps.z)};
        markWorldDirty();
    }
    return true;
}

Transform* Transform::find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        // Each segment is matched against direct children only, and the first of several with the
        // same name is taken: "Arm/Hand" looks for Arm here, then for Hand under it.
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        auto it = std::find_if(at->children_.begin(), at->children_.end(),
                               [&](Transform* c) { return c->owner_.name() == segment; });
        if (it == at->children_.end()) return nullptr;
        at = *it;
    }
    // Still at the start only when the path was empty, which finds nothing.
    return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& list = parent_->children_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

}  // namespace bc
