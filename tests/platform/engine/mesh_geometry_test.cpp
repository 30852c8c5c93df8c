// An object's own triangles as a scene builder hands them over: whatever names a vertex that
// is not there, or a broken one, is left out with one line in the log, and the bounds cover
// only what is drawn.

#include "platform/engine/mesh_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/log.h"

namespace bc {
namespace {

MeshVertex at(float x, float y, float z) {
    return {{x, y, z}, {0, 1, 0}};
}

TEST(MeshGeometryTest, BrokenTrianglesAreLeftOutAndSaidOnce) {
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        std::vector<std::uint32_t> indices;
        std::vector<std::uint32_t> kept;
        bool logged;
    };
    const Case cases[] = {
        {"whole", {0, 1, 2, 0, 2, 3}, {0, 1, 2, 0, 2, 3}, false},
        {"a vertex past the end", {0, 1, 2, 0, 2, 9}, {0, 1, 2}, true},
        {"a corner that is not a point", {0, 1, 2, 4, 1, 2}, {0, 1, 2}, true},
        {"a trailing part triangle", {0, 1, 2, 0, 2}, {0, 1, 2}, true},
        {"nothing usable", {7, 8, 9}, {}, true},
        {"nothing at all", {}, {}, false},
    };
    for (const Case& c : cases) {
        Log log;
        MemoryLogSink sink(log);
        const auto g = MeshGeometry::make(
            {at(0, 0, 0), at(1, 0, 0), at(1, 0, 1), at(0, 0, 1), at(nan, 0, 0), at(50, 50, 50)},
            c.indices, &log);
        ASSERT_NE(g, nullptr) << c.what;
        EXPECT_EQ(g->indices(), c.kept) << c.what;
        EXPECT_EQ(g->empty(), c.kept.empty()) << c.what;
        EXPECT_EQ(sink.lines().size(), c.logged ? 1u : 0u) << c.what;
        if (c.kept.empty()) continue;
        // The unused far vertex and the broken one do not stretch the bounds.
        EXPECT_LT(g->boundsSize().x, 1.0001f) << c.what;
        EXPECT_LT(g->boundsSize().z, 1.0001f) << c.what;
        EXPECT_TRUE(std::isfinite(g->boundsCentre().x)) << c.what;
    }
}

}  // namespace
}  // namespace bc
