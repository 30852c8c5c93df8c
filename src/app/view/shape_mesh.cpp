#include "app/view/shape_mesh.h"

#include <cmath>

namespace bc {

namespace {

constexpr int kRoundSides = 12;  // facets around a cylinder, sphere or capsule
constexpr int kSphereRings = 6;  // bands from pole to pole
constexpr int kCapRings = 3;     // bands of each half sphere of a capsule

ShapeMesh box() {
    ShapeMesh m;
    const float h = 0.5f;
    // Each face as four corners going round it.
    m.faces = {
        {{{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}}},  // back (-z)
        {{{-h, -h, h}, {-h, h, h}, {h, h, h}, {h, -h, h}}},      // front (+z)
        {{{-h, -h, -h}, {-h, h, -h}, {-h, h, h}, {-h, -h, h}}},  // left (-x)
        {{{h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h}}},      // right (+x)
        {{{-h, -h, -h}, {-h, -h, h}, {h, -h, h}, {h, -h, -h}}},  // bottom (-y)
        {{{-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}}},      // top (+y)
    };
    return m;
}

Vec3 around(float angle, float radius, float y) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// Bands of a surface of revolution about y, given the (radius, height) profile from the bottom
// pole to the top one; a profile point of radius 0 closes the band into a fan of triangles.
void revolve(ShapeMesh& m, const std::vector<Vec2>& profile) {
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 low = profile[i], high = profile[i + 1];
        for (int s = 0; s < kRoundSides; ++s) {
            const float a0 = 2 * kPi * static_cast<float>(s) / kRoundSides;
            const float a1 = 2 * kPi * static_cast<float>(s + 1) / kRoundSides;
            MeshFace f;
            f.points.push_back(around(a0, low.x, low.y));
            if (low.x > 0) f.points.push_back(around(a1, low.x, low.y));
            f.points.push_back(around(a1, high.x, high.y));
            if (high.x > 0) f.points.push_back(around(a0, high.x, high.y));
            m.faces.push_back(std::move(f));
        }
    }
}

ShapeMesh sphere() {
    ShapeMesh m;
    std::vector<Vec2> profile;
    for (int r = 0; r <= kSphereRings; ++r) {
        const float a = -kPi / 2 + kPi * static_cast<float>(r) / kSphereRings;
        profile.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
    profile.front().x = profile.back().x = 0;
    revolve(m, profile);
    return m;
}

ShapeMesh cylinder() {
    ShapeMesh m;
    revolve(m, {{0.5f, -0.5f}, {0.5f, 0.5f}});
    MeshFace bottom, top;
    for (int s = 0; s < kRoundSides; ++s) {
        const float a = 2 * kPi * static_cast<float>(s) / kRoundSides;
        bottom.points.push_back(around(-a, 0.5f, -0.5f));
        top.points.push_back(around(a, 0.5f, 0.5f));
    }
    m.faces.push_back(std::move(bottom));
    m.faces.push_back(std::move(top));
    return m;
}

// Upright and rounded at both ends; each rounded end takes a quarter of the height, so a
// standing figure keeps its shape at any size.
ShapeMesh capsule() {
    ShapeMesh m;
    std::vector<Vec2> profile;
    const float r = 0.5f, straight = 0.5f;
    for (int i = 0; i <= kCapRings; ++i) {
        const float a = -kPi / 2 + (kPi / 2) * static_cast<float>(i) / kCapRings;
        profile.push_back({r * std::cos(a), -straight / 2 + r * 0.5f * std::sin(a)});
    }
    for (int i = 0; i <= kCapRings; ++i) {
        const float a = (kPi / 2) * static_cast<float>(i) / kCapRings;
        profile.push_back({r * std::cos(a), straight / 2 + r * 0.5f * std::sin(a)});
    }
    profile.front().x = profile.back().x = 0;
    revolve(m, profile);
    return m;
}

ShapeMesh cone() {
    ShapeMesh m;
    revolve(m, {{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}});
    return m;
}

ShapeMesh wedge() {
    ShapeMesh m;
    const float h = 0.5f;
    // Corners go round each face the same way as the box's.
    m.faces = {
        {{{0, h, -h}, {0, h, h}, {-h, -h, h}, {-h, -h, -h}}},    // left slope
        {{{h, -h, h}, {0, h, h}, {0, h, -h}, {h, -h, -h}}},      // right slope
        {{{-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}}},  // bottom (-y)
        {{{0, h, h}, {h, -h, h}, {-h, -h, h}}},                  // front gable (+z)
        {{{0, h, -h}, {-h, -h, -h}, {h, -h, -h}}},               // back gable (-z)
    };
    return m;
}

ShapeMesh plane() {
    ShapeMesh m;
    m.twoSided = true;
    m.faces = {{{{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}}}};
    return m;
}

ShapeMesh quad() {
    ShapeMesh m;
    m.twoSided = true;
    m.faces = {{{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}}}};
    return m;
}

}  // namespace

ShapeMeshes::ShapeMeshes()
    : box_(box()),
      sphere_(sphere()),
      cylinder_(cylinder()),
      capsule_(capsule()),
      plane_(plane()),
      quad_(quad()),
      cone_(cone()),
      wedge_(wedge()) {}

const ShapeMesh& ShapeMeshes::of(Shape shape) const {
    switch (shape) {
        case Shape::Box:
            return box_;
        case Shape::Sphere:
            return sphere_;
        case Shape::Cylinder:
            return cylinder_;
        case Shape::Capsule:
            return capsule_;
        case Shape::Plane:
            return plane_;
        case Shape::Quad:
            return quad_;
        case Shape::Cone:
            return cone_;
        case Shape::Wedge:
            return wedge_;
        case Shape::None:
        case Shape::Mesh:
            break;
    }
    return none_;
}

}  // namespace bc
