#pragma once
// Where the engine's objects live in memory: game objects, components, the cells their handles
// share, and the small lists each object keeps (its components, its transform's children).
// Taken from the general heap they end up scattered between each other, a frame's visit to
// every running component waits on memory, and a scene load makes and frees tens of thousands
// of small blocks, which the general heap sorts through bin by bin. They come instead from slabs
// of their own, handed out in creation order (so a frame reads components nearly sequentially)
// and reused by size once freed; components have slabs apart from the rest. Single-threaded,
// like the engine.
//
// Under AddressSanitizer the general heap is used, so it still sees every misuse.

#include <cstddef>

namespace bc::object_memory {

// Components, or the rest (objects, cells, lists).
enum class Kind { Component, Other };

void* allocate(std::size_t size, Kind kind = Kind::Other);
void release(void* memory, std::size_t size, Kind kind = Kind::Other) noexcept;

// For the standard containers an object keeps: std::vector<T, Allocator<T>>.
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(object_memory::allocate(n * sizeof(T))); }
    void deallocate(T* memory, std::size_t n) noexcept {
        object_memory::release(memory, n * sizeof(T));
    }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace bc::object_memory
