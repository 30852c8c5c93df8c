#include "platform/paths/arc_length_spline.h"

#include "platform/paths/spline_tables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bc {

namespace {

// Samples are spaced about this far apart along a span, within the bounds below: dense enough
// that the table's linear pieces sit within a few thousandths of a unit of the true curve on
// town-sized routes, sparse enough that a long route stays a few hundred kilobytes.
constexpr float kSampleSpacing = 0.25f;
constexpr int kFewestSamplesPerSpan = 16;
constexpr int kMostSamplesPerSpan = 512;
constexpr size_t kSamplesPerChunk = 16;

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

ArcLengthSpline::ArcLengthSpline() : table_(std::make_shared<const Table>()) {}

size_t ArcLengthSpline::build(const std::vector<Vec3>& points, bool closed, SplineTables* shared) {
    if (shared) {
        if (auto found = shared->find(points, closed)) {
            table_ = std::move(found);
            return table_->distinctPoints;
        }
    }
    auto fresh = std::make_shared<Table>();
    measure(*fresh, points, closed);
    if (shared) shared->keep(points, closed, fresh);
    table_ = std::move(fresh);
    return table_->distinctPoints;
}

void ArcLengthSpline::measure(Table& t, const std::vector<Vec3>& points, bool closed) {
    t.closed = closed;

    std::vector<Vec3> pts;
    pts.reserve(points.size());
    for (Vec3 p : points) {
        if (!finite(p)) continue;  // callers validate; this keeps the table sane regardless
        if (pts.empty() || distance(p, pts.back()) > kMergeDistance) pts.push_back(p);
    }
    if (closed && pts.size() > 2 && distance(pts.front(), pts.back()) <= kMergeDistance) {
        pts.pop_back();
    }
    t.distinctPoints = pts.size();
    t.singlePoint = pts.empty() ? Vec3{} : pts.front();
    t.boundsMin = t.boundsMax = t.singlePoint;
    if (pts.size() < 2) return;

    const long n = static_cast<long>(pts.size());
    // Open ends get a mirrored phantom neighbour so the first and last spans start straight
    // toward their neighbour instead of bending toward a made-up point.
    auto at = [&](long i) -> Vec3 {
        if (closed) return pts[static_cast<size_t>(((i % n) + n) % n)];
        if (i < 0) return 2.0f * pts[0] - pts[1];
        if (i >= n) return 2.0f * pts[static_cast<size_t>(n - 1)] - pts[static_cast<size_t>(n - 2)];
        return pts[static_cast<size_t>(i)];
    };
    const long spanCount = closed ? n : n - 1;
    t.segments.reserve(static_cast<size_t>(spanCount));
    for (long s = 0; s < spanCount; ++s) {
        const Vec3 p0 = at(s - 1), p1 = at(s), p2 = at(s + 1), p3 = at(s + 2);
        const float d1 = std::sqrt(distance(p1, p2));
        float d0 = std::sqrt(distance(p0, p1));
        float d2 = std::sqrt(distance(p2, p3));
        if (d0 < 1e-6f) d0 = d1;
        if (d2 < 1e-6f) d2 = d1;
        // Hermite tangents of the centripetal curve (Barry-Goldman), scaled to u in [0, 1].
        const Vec3 m1 = ((p1 - p0) / d0 - (p2 - p0) / (d0 + d1) + (p2 - p1) / d1) * d1;
        const Vec3 m2 = ((p2 - p1) / d1 - (p3 - p1) / (d1 + d2) + (p3 - p2) / d2) * d1;
        Segment seg;
        seg.a = p1;
        seg.b = m1;
        seg.c = 3.0f * (p2 - p1) - 2.0f * m1 - m2;
        seg.d = 2.0f * (p1 - p2) + m1 + m2;
        t.segments.push_back(seg);
    }

    double total = 0;  // summed in double: long routes add up thousands of short pieces
    auto addSample = [&](unsigned segment, float u) {
        const Vec3 position = evaluate(t.segments[segment], u);
        if (!t.samples.empty()) {
            const float chord = distance(position, t.samples.back().position);
            total += chord;
            t.longestChord = std::max(t.longestChord, chord);
        }
        t.samples.push_back({static_cast<float>(total), u, segment, position});
    };
    std::vector<int> counts(t.segments.size());
    size_t sampleTotal = 1;
    for (size_t s = 0; s < t.segments.size(); ++s) {
        const Segment& seg = t.segments[s];
        const float chord = distance(seg.a, evaluate(seg, 1.0f));
        counts[s] = std::clamp(static_cast<int>(std::ceil(chord / kSampleSpacing)),
                               kFewestSamplesPerSpan, kMostSamplesPerSpan);
        sampleTotal += static_cast<size_t>(counts[s]);
    }
    t.samples.reserve(sampleTotal);
    for (size_t s = 0; s < t.segments.size(); ++s) {
        Segment& seg = t.segments[s];
        const int count = counts[s];
        seg.firstSample = t.samples.size();
        for (int j = 0; j < count; ++j) {
            addSample(static_cast<unsigned>(s), static_cast<float>(j) / static_cast<float>(count));
        }
    }
    addSample(static_cast<unsigned>(t.segments.size() - 1), 1.0f);
    t.length = static_cast<float>(total);

    for (size_t s = 0; s < t.segments.size(); ++s) {
        Segment& seg = t.segments[s];
        const size_t last =
            s + 1 < t.segments.size() ? t.segments[s + 1].firstSample : t.samples.size() - 1;
        Vec3 centre;
        for (size_t k = seg.firstSample; k <= last; ++k) centre += t.samples[k].position;
        centre = centre / static_cast<float>(last - seg.firstSample + 1);
        float radius = 0;
        for (size_t k = seg.firstSample; k <= last; ++k) {
            radius = std::max(radius, distance(centre, t.samples[k].position));
        }
        seg.boundsCentre = centre;
        seg.boundsRadius = radius;
        seg.firstChunk = t.chunks.size();
        for (size_t first = seg.firstSample; first < last; first += kSamplesPerChunk) {
            Chunk chunk{first, std::min(first + kSamplesPerChunk, last), 0, 0, 0};
            for (size_t k = chunk.first; k <= chunk.last; ++k) {
                chunk.centreX += t.samples[k].position.x;
                chunk.centreZ += t.samples[k].position.z;
            }
            const auto count = static_cast<float>(chunk.last - chunk.first + 1);
            chunk.centreX /= count;
            chunk.centreZ /= count;
            for (size_t k = chunk.first; k <= chunk.last; ++k) {
                const float dx = t.samples[k].position.x - chunk.centreX;
                const float dz = t.samples[k].position.z - chunk.centreZ;
                chunk.radius = std::max(chunk.radius, std::sqrt(dx * dx + dz * dz));
            }
            t.chunks.push_back(chunk);
        }
    }
    t.boundsMin = t.boundsMax = t.samples.front().position;
    for (const Sample& sample : t.samples) {
        const Vec3 p = sample.position;
        t.boundsMin = {std::min(t.boundsMin.x, p.x), std::min(t.boundsMin.y, p.y),
                       std::min(t.boundsMin.z, p.z)};
        t.boundsMax = {std::max(t.boundsMax.x, p.x), std::max(t.boundsMax.y, p.y),
                       std::max(t.boundsMax.z, p.z)};
    }
}

Vec3 ArcLengthSpline::evaluate(const Segment& s, float u) {
    return s.a + (s.b + (s.c + s.d * u) * u) * u;
}

Vec3 ArcLengthSpline::derivative(const Segment& s, float u) {
    return s.b + (2.0f * s.c + 3.0f * s.d * u) * u;
}

float ArcLengthSpline::normaliseDistance(float d) const {
    if (!std::isfinite(d)) return 0;
    if (table_->closed && table_->length > 0) {
        d = std::fmod(d, table_->length);
        if (d < 0) d += table_->length;
        return d;
    }
    return clamp(d, 0.0f, table_->length);
}

size_t ArcLengthSpline::sampleBefore(float d, Cursor* cursor) const {
    const std::vector<Sample>& samples = table_->samples;
    const size_t n = samples.size();
    // The search below ends at k where sample k is at or before d and sample k + 1 after it:
    // a cursor that was there, or one sample short, is there again.
    if (cursor) {
        for (size_t k = cursor->sample; k < cursor->sample + 2 && k + 1 < n; ++k) {
            if (samples[k].distance <= d && d < samples[k + 1].distance) return k;
        }
    }
    auto it = std::upper_bound(samples.begin(), samples.end(), d,
                               [](float value, const Sample& s) { return value < s.distance; });
    const size_t k = it == samples.begin() ? 0 : static_cast<size_t>(it - samples.begin()) - 1;
    return std::min(k, n - 2);
}

ArcLengthSpline::Location ArcLengthSpline::locate(float distanceAlong, Cursor* cursor) const {
    const float d = normaliseDistance(distanceAlong);
    const size_t k = sampleBefore(d, cursor);
    if (cursor) cursor->sample = k;
    const Sample& s0 = table_->samples[k];
    const Sample& s1 = table_->samples[k + 1];
    const float span = s1.distance - s0.distance;
    const float t = span > 0 ? clamp01((d - s0.distance) / span) : 0.0f;
    const float u1 = s1.segment == s0.segment ? s1.u : 1.0f;
    const Segment& seg = table_->segments[s0.segment];
    float u = lerp(s0.u, u1, t);
    // One Newton step on the chord from the sample: the table's linear guess drifts where the
    // curve's speed changes within a sample, and this pulls it back onto the measured spot.
    const float speed = derivative(seg, u).length();
    if (speed > 1e-6f) {
        const float travelled = distance(evaluate(seg, u), s0.position);
        u = clamp(u + (d - s0.distance - travelled) / speed, s0.u, u1);
    }
    return {s0.segment, u};
}

Vec3 ArcLengthSpline::positionAt(float distanceAlong) const {
    if (!usable()) return table_->singlePoint;
    const Location at = locate(distanceAlong);
    return evaluate(table_->segments[at.segment], at.u);
}

Vec3 ArcLengthSpline::tangentAt(float distanceAlong) const {
    if (!usable()) return Vec3::forward();
    return tangentAt(locate(distanceAlong));
}

CurvePoint ArcLengthSpline::pointAt(float distanceAlong) const {
    Cursor fromTheStart;
    return pointAt(distanceAlong, fromTheStart);
}

CurvePoint ArcLengthSpline::pointAt(float distanceAlong, Cursor& cursor) const {
    if (!usable()) return {table_->singlePoint, Vec3::forward()};
    const Location at = locate(distanceAlong, &cursor);
    return {evaluate(table_->segments[at.segment], at.u), tangentAt(at)};
}

Vec3 ArcLengthSpline::tangentAt(Location at) const {
    const Segment& seg = table_->segments[at.segment];
    Vec3 direction = derivative(seg, at.u).normalized();
    if (direction.sqrLength() > 0) return direction;
    // A momentary stop in the curve (only possible with doubled-back points): use the chord.
    direction =
        (evaluate(seg, std::min(at.u + 0.01f, 1.0f)) - evaluate(seg, std::max(at.u - 0.01f, 0.0f)))
            .normalized();
    return direction.sqrLength() > 0 ? direction : Vec3::forward();
}

void ArcLengthSpline::scanSpan(size_t span, Vec3 point, float& best, float& bestAlong) const {
    const Table& t = *table_;
    const size_t lastChunk =
        span + 1 < t.segments.size() ? t.segments[span + 1].firstChunk : t.chunks.size();
    for (size_t c = t.segments[span].firstChunk; c < lastChunk; ++c) {
        const Chunk& chunk = t.chunks[c];
        // Seen from above no nearer than `best`: nearer in space it cannot be either, and a
        // chord no nearer would not have replaced the best one.
        const float dx = point.x - chunk.centreX, dz = point.z - chunk.centreZ;
        const float gap = std::sqrt(dx * dx + dz * dz) - chunk.radius;
        if (gap > 0 && gap * gap >= best) continue;
        for (size_t k = chunk.first; k < chunk.last; ++k) {
            const Sample& a = t.samples[k];
            const Sample& b = t.samples[k + 1];
            const Vec3 ab = b.position - a.position;
            const float abLength = ab.sqrLength();
            const float along =
                abLength > 0 ? clamp01(dot(point - a.position, ab) / abLength) : 0.0f;
            const float d = (a.position + ab * along - point).sqrLength();
            if (d < best) {
                best = d;
                bestAlong = lerp(a.distance, b.distance, along);
            }
        }
    }
}

float ArcLengthSpline::closestDistance(Vec3 point) const {
    if (!usable() || !finite(point)) return 0;
    auto gapTo = [&](const Segment& seg) {
        return std::max(0.0f, distance(point, seg.boundsCentre) - seg.boundsRadius);
    };
    // Start with the span whose bounds come nearest: its answer is usually close to the
    // final one and lets the bounds rule out nearly every other span without a scan.
    size_t nearest = 0;
    float nearestGap = std::numeric_limits<float>::infinity();
    for (size_t s = 0; s < table_->segments.size(); ++s) {
        const float gap = gapTo(table_->segments[s]);
        if (gap < nearestGap) {
            nearestGap = gap;
            nearest = s;
        }
    }
    float best = std::numeric_limits<float>::infinity();
    float bestAlong = 0;
    scanSpan(nearest, point, best, bestAlong);
    for (size_t s = 0; s < table_->segments.size(); ++s) {
        if (s == nearest) continue;
        const float gap = gapTo(table_->segments[s]);
        if (gap * gap >= best) continue;
        scanSpan(s, point, best, bestAlong);
    }
    return bestAlong;
}

float ArcLengthSpline::groundDistanceToSamples(Vec3 point, float reach) const {
    if (!usable() || !finite(point)) return reach;
    const Table& t = *table_;
    auto ground = [&](float x, float z) {
        const float dx = point.x - x, dz = point.z - z;
        return dx * dx + dz * dz;
    };
    // Far off by more than `best` (squared): a disc cannot hold anything nearer.
    float best = reach * reach;
    auto beyond = [&](float gap) { return gap > 0 && gap * gap >= best; };
    for (size_t span = 0; span < t.segments.size(); ++span) {
        const Segment& seg = t.segments[span];
        // Seen from above, a span's bounding sphere covers a disc of the same radius that
        // holds every one of its samples.
        if (beyond(std::sqrt(ground(seg.boundsCentre.x, seg.boundsCentre.z)) - seg.boundsRadius))
            continue;
        const size_t lastChunk =
            span + 1 < t.segments.size() ? t.segments[span + 1].firstChunk : t.chunks.size();
        for (size_t c = seg.firstChunk; c < lastChunk; ++c) {
            const Chunk& chunk = t.chunks[c];
            if (beyond(std::sqrt(ground(chunk.centreX, chunk.centreZ)) - chunk.radius)) continue;
            for (size_t k = chunk.first; k < chunk.last; ++k) {
                const Vec3 a = t.samples[k].position, b = t.samples[k + 1].position;
                const float abx = b.x - a.x, abz = b.z - a.z;
                const float abLength = abx * abx + abz * abz;
                const float along =
                    abLength > 0
                        ? clamp01(((point.x - a.x) * abx + (point.z - a.z) * abz) / abLength)
                        : 0.0f;
                best = std::min(best, ground(a.x + abx * along, a.z + abz * along));
            }
        }
    }
    return std::min(reach, std::sqrt(best));
}

}  // namespace bc
