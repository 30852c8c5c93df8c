#pragma once
// Weak handles. Everything that can be destroyed (objects, components, tweens) derives from
// Object, which owns a small shared liveness cell. A Ref<T> shares that cell and reads as empty
// the moment its target is destroyed or its scene unloaded, so "does it still exist" is a plain
// boolean test and nothing ever dangles.

#include <memory>
#include <type_traits>

namespace bc {

class Object;

struct LifeCell {
    Object* target;
};

class Object {
public:
    Object() : cell_(std::make_shared<LifeCell>(LifeCell{this})) {}
    virtual ~Object() { cell_->target = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeCell>& lifeCell() const { return cell_; }

protected:
    // Called by the owner just before it frees the object, so that Refs read empty while the
    // derived destructors run.
    void severRefs() { cell_->target = nullptr; }
    friend class Engine;

private:
    std::shared_ptr<LifeCell> cell_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : cell_(target ? target->lifeCell() : nullptr), typed_(target) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return cell_ && cell_->target ? typed_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        cell_.reset();
        typed_ = nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    std::shared_ptr<LifeCell> cell_;
    T* typed_ = nullptr;  // kept alongside the cell so multiple inheritance casts stay right
};

template <class T>
Ref<T> refTo(T& target) {
    return Ref<T>(&target);
}

}  // namespace bc
