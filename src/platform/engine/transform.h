#pragma once
// Placement of an object in its parent's space, and the hierarchy of objects.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object_memory.h"

namespace bc {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        markWorldDirty();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) {
        localRotation_ = q.normalized();
        eulerHeld_ = false;
        markWorldDirty();
    }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 deg) {
        // An animation holding a pose sets the same angles frame after frame: the rotation
        // they gave last time is still the rotation, and nothing has moved.
        if (eulerHeld_ && sameBits(deg, heldEuler_)) return;
        localRotation_ = Quat::euler(deg);
        heldEuler_ = deg;
        eulerHeld_ = true;
        markWorldDirty();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        markWorldDirty();
    }

    // World placement, kept from one change to the next: reading it costs nothing until this
    // transform or an ancestor moves. The values are exactly those of composing the chain.
    Vec3 position() const {
        refreshWorld();
        return worldPosition_;
    }
    void setPosition(Vec3 world);
    Quat rotation() const {
        refreshWorld();
        return worldRotation_;
    }
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }
    Vec3 lossyScale() const {
        refreshWorld();
        return worldScale_;
    }
    // Changes each time the world placement is worked out anew (after this transform or an
    // ancestor moved), so what was computed from the placement can be kept until then.
    uint64_t worldStamp() const {
        refreshWorld();
        return worldStamp_;
    }

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }
    void rotate(Vec3 localEulerDeg) {
        setLocalRotation(localRotation_ * Quat::euler(localEulerDeg));
    }
    void lookAt(Vec3 worldTarget) { setRotation(Quat::lookRotation(worldTarget - position())); }

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    Transform& root();
    // Re-parents; with worldPositionStays the world placement is kept, else the local one.
    // Refuses (and returns false) to make an object its own ancestor.
    bool setParent(Transform* parent, bool worldPositionStays = true);
    void detach(bool worldPositionStays = true) { setParent(nullptr, worldPositionStays); }
    bool isChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& child(int index) const { return *children_.at(static_cast<size_t>(index)); }
    using ChildList = std::vector<Transform*, object_memory::Allocator<Transform*>>;
    const ChildList& children() const { return children_; }
    // A descendant by name or by a path of names ("Canvas/Panel/Label"); nullptr when absent.
    Transform* find(std::string_view path) const;
    int siblingIndex() const;

private:
    friend class Engine;

    // A dirty transform's descendants are dirty too, so marking stops at the first one that is.
    void markWorldDirty() {
        if (worldDirty_) return;
        markSubtreeDirty();
    }
    void markSubtreeDirty();
    void refreshWorld() const {
        if (worldDirty_) recomputeWorld();
    }
    void recomputeWorld() const;
    GameObject& owner_;
    Transform* parent_ = nullptr;
    ChildList children_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 heldEuler_;          // the angles localRotation_ was last set from, while eulerHeld_
    bool eulerHeld_ = false;  // no other way of setting the rotation since
    Vec3 localScale_ = Vec3::one();
    mutable Vec3 worldPosition_;
    mutable Quat worldRotation_;
    mutable Vec3 worldScale_ = Vec3::one();
    mutable uint64_t worldStamp_ = 0;
    mutable bool worldDirty_ = true;
};

}  // namespace bc
