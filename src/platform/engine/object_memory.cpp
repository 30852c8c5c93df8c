/*
 * Hands out small blocks by moving an offset through 64 KiB slabs and, once blocks come back, from
 * a free list per size class. allocate and release pick the pool by kind, and both send sizes of
 * zero or above 1024 bytes to the global heap. Slabs are kept for the life of the process.
 */
#include "platform/engine/object_memory.h"

#include <memory>
#include <new>
#include <vector>

namespace bc::object_memory {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargestPooled = 1024;
constexpr std::size_t kSlabBytes = 64 * 1024;

// Laid over the freed block itself, so the list needs no memory of its own; the smallest block, 16
// bytes, has room for the pointer.
struct FreeBlock {
    FreeBlock* next;
};

class Pool {
public:
    void* take(std::size_t size) {
        const std::size_t sizeClass = classOf(size);
        if (FreeBlock* block = free_[sizeClass]) {
            free_[sizeClass] = block->next;
            return block;
        }
        const std::size_t bytes = (sizeClass + 1) * kGranule;
        // When a block does not fit, the rest of the slab stays unused, as only the newest slab is
        // carved from.
        if (slabs_.empty() || used_ + bytes > kSlabBytes) {
            slabs_.push_back(std::make_unique<Slab>());
            used_ = 0;
        }
        void* memory = slabs_.back()->bytes + used_;
        used_ += bytes;
        return memory;
    }

    void give(void* memory, std::size_t size) noexcept {
        const std::size_t sizeClass = classOf(size);
        auto* block = static_cast<FreeBlock*>(memory);
        block->next = free_[sizeClass];
        free_[sizeClass] = block;
    }

private:
    struct Slab {
        alignas(std::max_align_t) unsigned char bytes[kSlabBytes];
    };
    // Sizes 1 to 16 give class 0, 17 gives 1 and 1024 gives 63, the last list. Zero would wrap
    // round, hence the check in the callers.
    static std::size_t classOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

    std::vector<std::unique_ptr<Slab>> slabs_;
    std::size_t used_ = 0;
    FreeBlock* free_[kLargestPooled / kGranule] = {};
};

// Never destroyed: components of objects that outlive main's locals still give their memory
// back on the way out. Components have slabs of their own, so a phase's walk over them is not
// spread over the objects and lists made between them.
Pool& pool(Kind kind) {
    static Pool* components = new Pool;
    static Pool* others = new Pool;
    return kind == Kind::Component ? *components : *others;
}

}  // namespace

void* allocate(std::size_t size, Kind kind) {
    if (!kPooled || size > kLargestPooled || size == 0) return ::operator new(size);
    return pool(kind).take(size);
}

void release(void* memory, std::size_t size, Kind kind) noexcept {
    // Nothing in a block records where it came from, so size and kind must match those given to
    // allocate, or it joins the wrong list or heap.
    if (!kPooled || size > kLargestPooled || size == 0) {
        ::operator delete(memory);
        return;
    }
    pool(kind).give(memory, size);
}

}  // namespace bc::object_memory
