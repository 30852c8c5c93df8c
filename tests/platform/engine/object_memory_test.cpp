// The engine's own memory hands out blocks that never overlap while held, of every size a
// caller asks (across the size classes' edges and past the largest pooled size), and takes
// them back for reuse. Under AddressSanitizer it passes through to the general heap, which
// must meet the same promise.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "platform/engine/object_memory.h"

namespace bc::test {
namespace {

struct Held {
    unsigned char* at;
    size_t size;
    unsigned char mark;
};

bool intact(const Held& h) {
    return std::all_of(h.at, h.at + h.size, [&](unsigned char b) { return b == h.mark; });
}

TEST(ObjectMemoryTest, BlocksHeldAtOnceNeverOverlapAndKeepWhatWasWritten) {
    std::mt19937 random(7);
    const std::vector<size_t> edges = {1, 15, 16, 17, 31, 32, 33, 1023, 1024, 1025, 4096};
    std::vector<Held> held;
    for (int round = 0; round < 4000; ++round) {
        const bool giveBack = !held.empty() && random() % 3 == 0;
        if (giveBack) {
            const size_t which = random() % held.size();
            ASSERT_TRUE(intact(held[which])) << "a block of " << held[which].size << " bytes";
            object_memory::release(held[which].at, held[which].size);
            held[which] = held.back();
            held.pop_back();
            continue;
        }
        const size_t size = round % 5 == 0 ? edges[random() % edges.size()] : 1 + random() % 300;
        auto* at = static_cast<unsigned char*>(object_memory::allocate(size));
        ASSERT_EQ(reinterpret_cast<uintptr_t>(at) % alignof(std::max_align_t), 0u);
        const auto mark = static_cast<unsigned char>(round);
        std::memset(at, mark, size);
        held.push_back({at, size, mark});
    }
    for (const Held& h : held) {
        EXPECT_TRUE(intact(h)) << "a block of " << h.size << " bytes";
        object_memory::release(h.at, h.size);
    }
}

TEST(ObjectMemoryTest, ListsGrowingInTurnsKeepTheirOwnContents) {
    // Each growth gives back a block of the old size while the other list takes one: a
    // size mix-up in the giving back would hand one list's memory to the other.
    std::vector<int, object_memory::Allocator<int>> odd, even;
    for (int i = 0; i < 2000; ++i) (i % 2 ? odd : even).push_back(i);
    odd.erase(odd.begin() + 5, odd.end());
    odd.shrink_to_fit();
    even.resize(3000, -1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(odd[i], 2 * i + 1);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(even[i], 2 * i);
    EXPECT_EQ(even.back(), -1);
}

}  // namespace
}  // namespace bc::test
