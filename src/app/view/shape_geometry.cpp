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

ShapeGeometry cone() {
    ShapeGeometry g;
    // The side's normal leans up by the slope of a cone as high as it is wide.
    const Vec2 side{0.894427f, 0.447214f};  // (1, 0.5) made unit
    lathe(g, {{0.5f, -0.5f, side}, {0.0f, 0.5f, side}});
    cap(g, -0.5f, 0.5f, -1);
    return g;
}

void addTriangle(ShapeGeometry& g, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = cross(b - a, c - a).normalized();
    const auto base = static_cast<std::uint16_t>(g.vertices.size());
    for (const Vec3& p : {a, b, c}) g.vertices.push_back({p, normal});
    for (int i : {0, 1, 2}) g.indices.push_back(static_cast<std::uint16_t>(base + i));
}

ShapeGeometry wedge() {
    ShapeGeometry g;
    const float h = 0.5f;
    const Vec3 ridgeBack{0, h, -h}, ridgeFront{0, h, h};
    const Vec3 leftSlope = Vec3{-1, 0.5f, 0}.normalized(),
               rightSlope = Vec3{1, 0.5f, 0}.normalized();
    addQuad(g, {{-h, -h, -h}, {-h, -h, h}, ridgeFront, ridgeBack}, leftSlope);
    addQuad(g, {{h, -h, -h}, ridgeBack, ridgeFront, {h, -h, h}}, rightSlope);
    addQuad(g, {{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}}, {0, -1, 0});
    addTriangle(g, {-h, -h, h}, {h, -h, h}, ridgeFront);
    addTriangle(g, {h, -h, -h}, {-h, -h, -h}, ridgeBack);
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
        case Shape::Cone:
            return cone();
        case Shape::Wedge:
            return wedge();
        case Shape::None:
        case Shape::Mesh:
            break;
    }
    return {};
}

}  // namespace bc
