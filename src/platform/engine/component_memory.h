#pragma once
// Where components live in memory. A frame visits every running component in registration
// order; taken from the general heap they end up scattered between their objects, names and
// lists, and each visit waits on memory. Components instead come from slabs of their own,
// handed out in creation order (so a frame reads them nearly sequentially) and reused by size
// once freed. Single-threaded, like the engine.
//
// Under AddressSanitizer the general heap is used, so it still sees every component's misuse.

#include <cstddef>

namespace bc::component_memory {

void* allocate(std::size_t size);
void release(void* memory, std::size_t size) noexcept;

}  // namespace bc::component_memory
