#include "app/view/shape_geometry.h"

#include <cmath>

namespace bc {

namespace {

constexpr int kRoundSegments = 28;  // around a round shape
constexpr int kSphereRings = 16;    // pole to pole
constexpr int kCapRings = 8;        // each end of a capsule

void addQuad(ShapeGeometry& g, const Vec3 (&corners)[4], Vec3 normal) {
    const auto base = static_cast<std::uint16_t>(g.vertices.size());
    for (const Vec3& c : corners) g.vertices.push_back({c, normal});
    for (int i : {0, 1, 2, 0, 2, 3}) g.indices.push_back(static_cast<std::uint16_t>(base + i));
}

ShapeGeometry box() {
    ShapeGeometry g;
    const float h = 0.5f;
    addQuad(g, {{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}}, {0, 0, -1});
    addQuad(g, {{-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}}, {0, 0, 1});
    addQuad(g, {{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}}, {-1, 0, 0});
    addQuad(g, {{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}, {1, 0, 0});
    addQuad(g, {{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}}, {0, -1, 0});
    addQuad(g, {{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}}, {0, 1, 0});
    return g;
}

// A point of a round shape's outline: its distance from the axis, its height, and the outline's
// outward normal there (in the same radius-height plane).
struct ProfilePoint {
    float radius, height;
    Vec2 normal;
};

// Turns an outline about the y axis; neighbouring points share their normals, so the surface
// is shaded smoothly round and along.
void lathe(ShapeGeometry& g, const std::vector<ProfilePoint>& profile) {
    const auto base = static_cast<std::uint16_t>(g.vertices.size());
    for (const ProfilePoint& p : profile) {
        for (int s = 0; s <= kRoundSegments; ++s) {
            const float a = 2 * kPi * static_cast<float>(s) / kRoundSegments;
            const float c = std::cos(a), sn = std::sin(a);
            g.vertices.push_back({{p.radius * c, p.height, p.radius * sn},
                                  Vec3{p.normal.x * c, p.normal.y, p.normal.x * sn}.normalized()});
        }
    }
    const int row = kRoundSegments + 1;
    for (int r = 0; r + 1 < static_cast<int>(profile.size()); ++r) {
        for (int s = 0; s < kRoundSegments; ++s) {
            const int a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            for (int i : {a, c, b, b, c, d})
                g.indices.push_back(static_cast<std::uint16_t>(base + i));
        }
    }
}

// A flat round cap facing up (or down) at `height`.
void cap(ShapeGeometry& g, float height, float radius, float facing) {
    const auto centre = static_cast<std::uint16_t>(g.vertices.size());
    const Vec3 normal{0, facing, 0};
    g.vertices.push_back({{0, height, 0}, normal});
    for (int s = 0; s <= kRoundSegments; ++s) {
        const float a = 2 * kPi * static_cast<float>(s) / kRoundSegments;
        g.vertices.push_back({{radius * std::cos(a), height, radius * std::sin(a)}, normal});
    }
    for (int s = 0; s < kRoundSegments; ++s) {
        g.indices.push_back(centre);
        g.indices.push_back(static_cast<std::uint16_t>(centre + 1 + s));
        g.indices.push_back(static_cast<std::uint16_t>(centre + 2 + s));
    }
}

ShapeGeometry sphere() {
    ShapeGeometry g;
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= kSphereRings; ++i) {
        const float a = -kPi / 2 + kPi * static_cast<float>(i) / kSphereRings;
        profile.push_back({0.5f * std::cos(a), 0.5f * std::sin(a), {std::cos(a), std::sin(a)}});
    }
    lathe(g, profile);
    return g;
}

ShapeGeometry cylinder() {
    ShapeGeometry g;
    lathe(g, {{0.5f, -0.5f, {1, 0}}, {0.5f, 0.5f, {1, 0}}});
    cap(g, 0.5f, 0.5f, 1);
    cap(g, -0.5f, 0.5f, -1);
    return g;
}

// As tall as it is wide twice over in the world's drawing of it: straight sides half its
// height, and ends a quarter high each, rounded as squashed half spheres.
ShapeGeometry capsule() {
    ShapeGeometry g;
    const float r = 0.5f, straight = 0.5f, endHeight = 0.25f;
    std::vector<ProfilePoint> profile;
    auto end = [&](float from, float to, float centre) {
        for (int i = 0; i <= kCapRings; ++i) {
            const float a = from + (to - from) * static_cast<float>(i) / kCapRings;
            // The normal of an ellipse with half axes r and endHeight.
            const Vec2 n{std::cos(a) / r, std::sin(a) / endHeight};
            profile.push_back({r * std::cos(a), centre + endHeight * std::sin(a), n});
        }
    };
    end(-kPi / 2, 0, -straight / 2);
    end(0, kPi / 2, straight / 2);
    lathe(g, profile);
    return g;
}

ShapeGeometry plane() {
    ShapeGeometry g;
    addQuad(g, {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}}, {0, 1, 0});
    return g;
}

ShapeGeometry quad() {
    ShapeGeometry g;
    addQuad(g, {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}},
            {0, 0, -1});
    return g;
}

}  // namespace

ShapeGeometry geometryOf(Shape shape) {
    switch (shape) {
        case Shape::Box:
            return box();
        case Shape::Sphere:
            return sphere();
        case Shape::Cylinder:
            return cylinder();
        case Shape::Capsule:
            return capsule();
        case Shape::Plane:
            return plane();
        case Shape::Quad:
            return quad();
        case Shape::None:
        case Shape::Mesh:
            break;
    }
    return {};
}

}  // namespace bc
