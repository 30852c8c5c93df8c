#pragma once
// The geometry behind every path: a centripetal Catmull-Rom curve through a list of points,
// measured by distance along the curve instead of by curve parameter. Riders and traffic move
// by "so many units per second", so the curve is sampled once into a table of cumulative
// lengths and every query inverts that table; equal steps in distance then give equal steps on
// the ground, however unevenly the control points are spaced.
//
// Centripetal knots (interval = square root of the chord) keep the curve from looping or
// overshooting at sharp corners and between close points, which the uniform variant does.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/math.h"

namespace bc {

// A spot on a curve and the way along it there.
struct CurvePoint {
    Vec3 position;
    Vec3 tangent;  // unit
};

class SplineTables;

class ArcLengthSpline {
public:
    ArcLengthSpline();  // an empty curve: unusable, length 0

    // Replaces the curve. Points closer than kMergeDistance to the previous one are dropped
    // (they would give zero-length knot intervals); a closed curve also drops a last point
    // that repeats the first. Returns the number of distinct points kept. With `shared`, a
    // curve already built there from the very same points is used instead of building again
    // (the tables never change once built, so curves share them).
    size_t build(const std::vector<Vec3>& points, bool closed, SplineTables* shared = nullptr);

    static constexpr float kMergeDistance = 1e-4f;

    // A curve needs two distinct points; with fewer every query answers with the one point
    // there is (or the origin) and the length is 0.
    bool usable() const;
    bool closed() const;
    size_t distinctPointCount() const;
    float length() const;
    // The smallest box holding every sample of the curve (the origin box when unusable): a
    // cheap first answer to "can this point be near the curve at all?".
    Vec3 boundsMin() const;
    Vec3 boundsMax() const;

    // Distances outside [0, length] are clamped on an open curve and wrapped on a closed one.
    Vec3 positionAt(float distance) const;
    // Unit direction of travel; (0, 0, 1) when the curve is unusable.
    Vec3 tangentAt(float distance) const;
    // Both at once, for the price of one look-up.
    CurvePoint pointAt(float distance) const;
    // Where the last look-up landed, for one that moves a little at a time along the curve:
    // the next look-up tries there first. Answers are the same with or without it, and with
    // one left from another curve.
    struct Cursor {
        size_t sample = 0;
    };
    CurvePoint pointAt(float distance, Cursor& cursor) const;
    // Distance along the curve of the curve point nearest to `point`.
    float closestDistance(Vec3 point) const;
    // The ground distance (heights ignored) from `point` to the nearest chord between two
    // samples, when that is less than `reach`; otherwise `reach`. Spans whose bounds stay
    // beyond `reach` are skipped unread, which makes "is anything of the curve near here?"
    // cheap where the answer is no.
    float groundDistanceToSamples(Vec3 point, float reach) const;
    // The longest chord between two neighbouring samples: how far the curve itself may be from
    // what groundDistanceToSamples() measured.
    float longestSampleChord() const;

    size_t sampleCount() const;

    // Everything build() works out; read-only once built.
    struct Table;
    // Curves built from the very same points may share one (see SplineTables): the same table
    // means the same curve, bit for bit.
    const std::shared_ptr<const Table>& table() const { return table_; }

private:
    // One span between two control points, as a cubic a + b·u + c·u² + d·u³, u in [0, 1].
    struct Segment {
        Vec3 a, b, c, d;
        size_t firstSample = 0;  // the sample at u = 0
        Vec3 boundsCentre;       // a sphere around the span's samples, to skip far spans
        float boundsRadius = 0;
        size_t firstChunk = 0;  // its first run of samples
    };
    // A run of a few samples within one span and the disc holding them seen from above, so a
    // search on the ground skips most of a long span near the point without reading it.
    struct Chunk {
        size_t first, last;  // samples; the chords between them
        float centreX, centreZ, radius;
    };
    struct Sample {
        float distance;
        float u;
        unsigned segment;
        Vec3 position;
    };
    struct Location {
        unsigned segment;
        float u;
    };
    friend struct Table;

    static void measure(Table& table, const std::vector<Vec3>& points, bool closed);
    static Vec3 evaluate(const Segment& s, float u);
    static Vec3 derivative(const Segment& s, float u);
    float normaliseDistance(float distance) const;
    Location locate(float distance, Cursor* cursor = nullptr) const;
    // The sample at or before a normalised distance, as a search of the table finds it.
    size_t sampleBefore(float distance, Cursor* cursor) const;
    Vec3 tangentAt(Location at) const;
    void scanSpan(size_t span, Vec3 point, float& best, float& bestAlong) const;

    std::shared_ptr<const Table> table_;  // never empty
};

struct ArcLengthSpline::Table {
    std::vector<Segment> segments;
    std::vector<Sample> samples;
    std::vector<Chunk> chunks;
    Vec3 singlePoint;
    size_t distinctPoints = 0;
    float length = 0;
    float longestChord = 0;
    Vec3 boundsMin;
    Vec3 boundsMax;
    bool closed = false;
};

inline bool ArcLengthSpline::usable() const {
    return !table_->segments.empty();
}
inline bool ArcLengthSpline::closed() const {
    return table_->closed;
}
inline size_t ArcLengthSpline::distinctPointCount() const {
    return table_->distinctPoints;
}
inline float ArcLengthSpline::length() const {
    return table_->length;
}
inline Vec3 ArcLengthSpline::boundsMin() const {
    return table_->boundsMin;
}
inline Vec3 ArcLengthSpline::boundsMax() const {
    return table_->boundsMax;
}
inline float ArcLengthSpline::longestSampleChord() const {
    return table_->longestChord;
}
inline size_t ArcLengthSpline::sampleCount() const {
    return table_->samples.size();
}

}  // namespace bc
