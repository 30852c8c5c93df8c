/*
 * Tests pairs of world-space spheres and boxes, either for a full contact or for a plain yes or
 * no. intersect() and overlaps() pick the routine by the two shape kinds; the box pair routines
 * share BoxPairFrame, which expresses the second box in the first one's axes. Contact normals
 * point from the second shape toward the first, so the mixed case flips its result when the box
 * comes first. Touching shapes count as overlapping throughout, and the paired routines must keep
 * to the same limits to agree.
 */
#include "platform/physics/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bc {

namespace {

// Below this distance a difference vector is too short to give a dependable direction.
constexpr float kTiny = 1e-6f;

float component(Vec3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

Vec3 closestPointOnBox(const WorldShape& box, Vec3 p) {
    const Vec3 d = p - box.centre;
    Vec3 result = box.centre;
    for (int i = 0; i < 3; ++i) {
        const float e = component(box.halfExtents, i);
        // The offset along each axis is held within the half extent: with an extent of 2, an
        // offset of 5 becomes 2 and one of 1 stays 1. A point inside the box therefore comes back
        // as itself, up to rounding.
        result += box.axes[i] * clamp(dot(d, box.axes[i]), -e, e);
    }
    return result;
}

std::optional<Contact> sphereSphere(const WorldShape& a, const WorldShape& b) {
    const Vec3 d = a.centre - b.centre;
    const float reach = a.radius + b.radius;
    const float sq = d.sqrLength();
    // Comparing squares spares the square root for pairs that are apart.
    if (sq > reach * reach) return std::nullopt;
    const float dist = std::sqrt(sq);
    // Concentric spheres have no preferred direction: push upwards, out of the ground.
    const Vec3 n = dist > kTiny ? d / dist : Vec3::up();
    // Radii 1 and 2 with centres 2.5 apart give a depth of 0.5. The contact point then lies 2 -
    // 0.25 = 1.75 from b's centre, midway through the overlap, which runs from 1.5 to 2.
    const float depth = reach - dist;
    return Contact{n, depth, b.centre + n * (b.radius - depth * 0.5f)};
}

// Normal points from the box toward the sphere.
std::optional<Contact> sphereBox(const WorldShape& sphere, const WorldShape& box) {
    const Vec3 closest = closestPointOnBox(box, sphere.centre);
    const Vec3 d = sphere.centre - closest;
    const float sq = d.sqrLength();
    if (sq > sphere.radius * sphere.radius) return std::nullopt;
    const float dist = std::sqrt(sq);
    // Here the centre is outside the box, so the line from the closest point gives the normal
    // directly.
    if (dist > kTiny) return Contact{d / dist, sphere.radius - dist, closest};

    // The centre is inside the box: leave through the nearest face.
    const Vec3 local = sphere.centre - box.centre;
    int best = 0;
    float bestGap = std::numeric_limits<float>::max();
    float side = 1;
    for (int i = 0; i < 3; ++i) {
        const float along = dot(local, box.axes[i]);
        // Distance from the centre to the nearer of the two faces on this axis; the smallest one
        // marks the shortest way out.
        const float gap = component(box.halfExtents, i) - std::fabs(along);
        if (gap < bestGap) {
            bestGap = gap;
            best = i;
            side = along < 0 ? -1.0f : 1.0f;
        }
    }
    // The centre must first reach the face and then clear it by a radius. With an extent of 2, the
    // centre at 1.5 and a radius of 1, the gap is 0.5 and the depth 1.5, which puts the centre at
    // 3.
    return Contact{box.axes[best] * side, sphere.radius + bestGap, sphere.centre};
}

// Separating axis test over the 15 candidate axes, worked in the first box's frame so each
// axis costs a few multiplications; the axis of least overlap gives the normal.
struct BoxPairFrame {
    float ea[3], eb[3];
    float r[3][3];     // b's axes in a's frame
    float absR[3][3];  // their magnitudes, with slack
    float t[3];        // b's centre in a's frame

    BoxPairFrame(const WorldShape& a, const WorldShape& b) {
        // Near-parallel edges give a cross axis of almost no length; the slack keeps them from
        // reporting a gap that is only rounding.
        constexpr float kSlack = 1e-6f;
        ea[0] = a.halfExtents.x, ea[1] = a.halfExtents.y, ea[2] = a.halfExtents.z;
        eb[0] = b.halfExtents.x, eb[1] = b.halfExtents.y, eb[2] = b.halfExtents.z;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // The dot product of two unit axes is the cosine of the angle between them;
                // boxBox() relies on this for the length of its edge axes.
                r[i][j] = dot(a.axes[i], b.axes[j]);
                absR[i][j] = std::fabs(r[i][j]) + kSlack;
            }
        }
        const Vec3 tw = b.centre - a.centre;
        t[0] = dot(tw, a.axes[0]), t[1] = dot(tw, a.axes[1]), t[2] = dot(tw, a.axes[2]);
    }
};

// Tests the same 15 axes as boxBox() and stops at the first gap. It needs only the sign of each
// comparison, so the cross axes are never normalized.
bool boxesOverlap(const WorldShape& a, const WorldShape& b) {
    const BoxPairFrame f(a, b);
    for (int i = 0; i < 3; ++i) {
        // How far b reaches along a's axis i: each half extent weighted by how closely its axis
        // lines up with that one.
        const float rb = f.eb[0] * f.absR[i][0] + f.eb[1] * f.absR[i][1] + f.eb[2] * f.absR[i][2];
        if (std::fabs(f.t[i]) > f.ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = f.ea[0] * f.absR[0][j] + f.ea[1] * f.absR[1][j] + f.ea[2] * f.absR[2][j];
        const float along = f.t[0] * f.r[0][j] + f.t[1] * f.r[1][j] + f.t[2] * f.r[2][j];
        if (std::fabs(along) > ra + f.eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        // The two axes other than i, in cyclic order, which gives the cross product terms below
        // their signs.
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The axis is a's axis i crossed with b's axis j. It is perpendicular to both, so
            // those two extents add nothing to the reach.
            const float ra = f.ea[i1] * f.absR[i2][j] + f.ea[i2] * f.absR[i1][j];
            const float rb = f.eb[j1] * f.absR[i][j2] + f.eb[j2] * f.absR[i][j1];
            // The centre offset along the same unscaled cross product. Both sides of the test
            // carry its length as a common factor, so the comparison holds without dividing.
            const float along = f.t[i2] * f.r[i1][j] - f.t[i1] * f.r[i2][j];
            if (std::fabs(along) > ra + rb) return false;
        }
    }
    return true;
}

std::optional<Contact> boxBox(const WorldShape& a, const WorldShape& b) {
    const BoxPairFrame f(a, b);
    const auto& ea = f.ea;
    const auto& eb = f.eb;
    const auto& r = f.r;
    const auto& absR = f.absR;
    const auto& t = f.t;

    enum class Kind { FaceA, FaceB, Edge };
    float bestRank = std::numeric_limits<float>::max();
    float bestDepth = 0;
    Kind bestKind = Kind::FaceA;
    int bestI = 0, bestJ = 0;
    bool bestTowardB = true;  // b lies on the positive side of the axis

    // Face axes win near-ties so resting boxes get a steady, face-aligned normal.
    auto consider = [&](float overlap, float rank, Kind kind, int i, int j, float along) {
        // The strict comparison keeps the earlier axis on an exact tie, so a's faces come before
        // b's. Rank only decides the choice; the depth reported is the real overlap.
        if (rank < bestRank) {
            bestRank = rank;
            bestDepth = overlap;
            bestKind = kind;
            bestI = i;
            bestJ = j;
            bestTowardB = along > 0;
        }
    };
    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        const float overlap = ea[i] + rb - std::fabs(t[i]);
        // One axis with a gap proves the boxes apart. An overlap of exactly 0 goes on and can
        // yield a contact of depth 0.
        if (overlap < 0) return std::nullopt;
        consider(overlap, overlap, Kind::FaceA, i, 0, t[i]);
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        const float overlap = ra + eb[j] - std::fabs(along);
        if (overlap < 0) return std::nullopt;
        consider(overlap, overlap, Kind::FaceB, 0, j, along);
    }
    constexpr float kEdgePreference = 1.05f;
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            const float overlap = ra + rb - std::fabs(along);
            if (overlap < 0) return std::nullopt;
            // The cross product of two unit vectors has the sine of their angle as its length,
            // here taken from the cosine. Rounding can push the square of the cosine just above 1,
            // hence the floor at 0.
            const float length = std::sqrt(std::max(0.0f, 1.0f - r[i][j] * r[i][j]));
            if (length < 1e-3f) continue;  // parallel edges: the face axes cover them
            // Dividing by the length turns the scaled overlap into a distance. With a cosine of
            // 0.6 the length is 0.8, so an overlap of 0.4 is a depth of 0.5. Its rank is 0.525,
            // and a face axis with an overlap of 0.52 still wins.
            const float depth = overlap / length;
            consider(depth, depth * kEdgePreference, Kind::Edge, i, j, along);
        }
    }

    Vec3 axis;
    switch (bestKind) {
        case Kind::FaceA:
            axis = a.axes[bestI];
            break;
        case Kind::FaceB:
            axis = b.axes[bestJ];
            break;
        case Kind::Edge:
            // The cross product is shorter than a unit vector unless the edges are perpendicular.
            // Near-parallel pairs were skipped above, so there is a length to divide by.
            axis = cross(a.axes[bestI], b.axes[bestJ]).normalized();
            break;
    }
    // The normal has to point from b toward a, so the axis is turned round when b lies on its
    // positive side.
    const Vec3 normal = bestTowardB ? -axis : axis;
    // An estimate rather than an exact contact patch: the midpoint between each box's closest
    // point to the other's centre.
    const Vec3 point = (closestPointOnBox(a, b.centre) + closestPointOnBox(b, a.centre)) * 0.5f;
    return Contact{normal, bestDepth, point};
}

}  // namespace

Aabb Aabb::empty() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // With the minimum above the maximum, the first comparison in overlaps() already fails against
    // finite bounds and against other empty ones.
    return {{inf, inf, inf}, {-inf, -inf, -inf}};
}

WorldShape WorldShape::sphere(Vec3 centre, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    s.centre = centre;
    s.radius = radius;
    return s;
}

WorldShape WorldShape::box(Vec3 centre, Quat rotation, Vec3 halfExtents) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.centre = centre;
    // The columns of the rotation matrix, straight from the quaternion.
    const float x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
    // These formulas need a unit quaternion; another length would give axes that are not unit
    // vectors. A quarter turn about y (y and w both about 0.707) sends the first axis to (0, 0,
    // -1) and the third to (1, 0, 0).
    s.axes[0] = {1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)};
    s.axes[1] = {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)};
    s.axes[2] = {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)};
    s.halfExtents = halfExtents;
    return s;
}

Aabb WorldShape::bounds() const {
    if (kind == ShapeKind::Sphere) {
        const Vec3 r{radius, radius, radius};
        return {centre - r, centre + r};
    }
    Vec3 reach;
    for (int i = 0; i < 3; ++i) {
        const float e = component(halfExtents, i);
        // Summing magnitudes gives the furthest corner in each world direction. A box with half
        // extents of 1 turned 45 degrees about y reaches 0.707 + 0.707, about 1.414, along x. The
        // sum relies on a new Vec3 starting at zero.
        reach.x += std::fabs(axes[i].x) * e;
        reach.y += std::fabs(axes[i].y) * e;
        reach.z += std::fabs(axes[i].z) * e;
    }
    return {centre - reach, centre + reach};
}

WorldShape WorldShape::translated(Vec3 by) const {
    WorldShape s = *this;
    s.centre += by;
    return s;
}

bool WorldShape::isFinite() const {
    // A NaN or an infinity anywhere carries through the sum.
    float sum = centre.x + centre.y + centre.z;
    // A sphere is judged without its axes and extents, which it does not use. Finite values large
    // enough to overflow the sum are also reported as not finite.
    if (kind == ShapeKind::Sphere) return std::isfinite(sum + radius);
    sum += halfExtents.x + halfExtents.y + halfExtents.z;
    for (const Vec3& axis : axes) sum += axis.x + axis.y + axis.z;
    return std::isfinite(sum);
}

std::optional<Contact> intersect(const WorldShape& a, const WorldShape& b) {
    if (a.kind == ShapeKind::Sphere && b.kind == ShapeKind::Sphere) return sphereSphere(a, b);
    if (a.kind == ShapeKind::Sphere) return sphereBox(a, b);
    if (b.kind == ShapeKind::Sphere) {
        auto c = sphereBox(b, a);
        // sphereBox() gives a normal from box to sphere, but here the box is a, so it is reversed.
        // Depth and point are the same either way round.
        if (c) c->normal = -c->normal;
        return c;
    }
    return boxBox(a, b);
}

bool overlaps(const WorldShape& a, const WorldShape& b) {
    if (a.kind == ShapeKind::Sphere && b.kind == ShapeKind::Sphere) {
        const float reach = a.radius + b.radius;
        return (a.centre - b.centre).sqrLength() <= reach * reach;
    }
    if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) return boxesOverlap(a, b);
    const WorldShape& ball = a.kind == ShapeKind::Sphere ? a : b;
    const WorldShape& box = a.kind == ShapeKind::Sphere ? b : a;
    // A centre inside the box is its own closest point, so the distance is about zero and the test
    // passes without the nearest-face search that sphereBox() needs.
    return (ball.centre - closestPointOnBox(box, ball.centre)).sqrLength() <=
           ball.radius * ball.radius;
}

}  // namespace bc
