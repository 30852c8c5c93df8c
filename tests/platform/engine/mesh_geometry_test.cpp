// An object's own triangles as a scene builder hands them over: whatever names a vertex that
// is not there, or a broken one, is left out with one line in the log, and the bounds cover
// only what is drawn.

#include "platform/engine/mesh_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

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

// A winding, sloping ribbon: the grid's look-up finds the same highest triangle as trying
// every triangle, on it, beside it and off its ends.
TEST(MeshGeometryTest, TheHighestTriangleUnderAPointIsFoundThroughTheGrid) {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int i = 0; i <= 200; ++i) {
        const float t = static_cast<float>(i) * 0.5f;
        const Vec3 middle{6 * std::sin(t * 0.07f), 0.02f * t, t};
        vertices.push_back(at(middle.x - 2, middle.y, middle.z));
        vertices.push_back(at(middle.x + 2, middle.y + 0.1f, middle.z));
        if (i == 0) continue;
        const auto a = static_cast<std::uint32_t>(2 * i - 2);
        indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    const auto g = MeshGeometry::make(vertices, indices);
    auto everyTriangle = [&](float x, float z, float& height) {
        bool found = false;
        for (size_t t = 0; t + 2 < indices.size(); t += 3) {
            const Vec3 a = vertices[indices[t]].position, b = vertices[indices[t + 1]].position,
                       c = vertices[indices[t + 2]].position;
            const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
            const float wb = ((x - a.x) * (c.z - a.z) - (c.x - a.x) * (z - a.z)) / area;
            const float wc = ((b.x - a.x) * (z - a.z) - (x - a.x) * (b.z - a.z)) / area;
            if (wb < 0 || wc < 0 || wb + wc > 1) continue;
            const float y = (1 - wb - wc) * a.y + wb * b.y + wc * c.y;
            height = found ? std::max(height, y) : y;
            found = true;
        }
        return found;
    };
    int on = 0, off = 0;
    std::uint32_t seed = 12345;
    for (int i = 0; i < 4000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float x = -12 + 24 * static_cast<float>(seed >> 8) / 16777216.0f;
        seed = seed * 1664525u + 1013904223u;
        const float z = -5 + 110 * static_cast<float>(seed >> 8) / 16777216.0f;
        float expected = 0, got = 0;
        const bool under = everyTriangle(x, z, expected);
        ASSERT_EQ(g->highestAt(x, z, got), under) << x << ", " << z;
        if (!under) {
            ++off;
            continue;
        }
        ++on;
        EXPECT_NEAR(got, expected, 1e-4f) << x << ", " << z;
    }
    EXPECT_GT(on, 200);
    EXPECT_GT(off, 200);
    float unused = 0;
    EXPECT_FALSE(MeshGeometry::make({}, {})->highestAt(0, 0, unused));
    EXPECT_FALSE(g->highestAt(std::nanf(""), 3, unused));
}

}  // namespace
}  // namespace bc
