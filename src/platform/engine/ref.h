#pragma once
// Weak handles. Everything that can be destroyed (objects, components, tweens) derives from
// Object, which owns a small shared liveness cell. A Ref<T> shares that cell and reads as empty
// the moment its target is destroyed or its scene unloaded, so "does it still exist" is a plain
// boolean test and nothing ever dangles.

#include <cstdint>
#include <type_traits>
#include <utility>

namespace bc {

class Object;

struct LifeCell {
    Object* target;
    uint32_t holders = 1;  // the object and every handle sharing the cell
};

// A share of a cell, counted in the cell. The engine and everything holding handles run on one
// thread, so the count is a plain integer: an atomic one made every copy of a handle (physics
// contacts, scene building, phase lists) a locked instruction.
class CellShare {
public:
    CellShare() = default;
    explicit CellShare(LifeCell* cell) : cell_(cell) {
        if (cell_) ++cell_->holders;
    }
    // A cell for a new object, held by it.
    static CellShare fresh(Object* target);
    CellShare(const CellShare& other) : CellShare(other.cell_) {}
    CellShare(CellShare&& other) noexcept : cell_(other.cell_) { other.cell_ = nullptr; }
    CellShare& operator=(CellShare other) noexcept {
        std::swap(cell_, other.cell_);
        return *this;
    }
    ~CellShare() { reset(); }
    void reset() {
        if (cell_ && --cell_->holders == 0) free(cell_);
        cell_ = nullptr;
    }
    LifeCell* get() const { return cell_; }
    LifeCell* operator->() const { return cell_; }
    explicit operator bool() const { return cell_ != nullptr; }

private:
    static void free(LifeCell* cell);  // out of line: the compiler cannot follow the count
    LifeCell* cell_ = nullptr;
};

class Object {
public:
    Object() : cell_(CellShare::fresh(this)) {}
    virtual ~Object() { cell_->target = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const CellShare& lifeCell() const { return cell_; }

protected:
    // Called by the owner just before it frees the object, so that Refs read empty while the
    // derived destructors run.
    void severRefs() { cell_->target = nullptr; }
    friend class Engine;

private:
    CellShare cell_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : cell_(target ? target->lifeCell() : CellShare()), typed_(target) {}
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
    CellShare cell_;
    T* typed_ = nullptr;  // kept alongside the cell so multiple inheritance casts stay right
};

template <class T>
Ref<T> refTo(T& target) {
    return Ref<T>(&target);
}

}  // namespace bc
