/*
 * Turns shapes given in unit coordinates into draw list commands in screen points. The unit
 * methods map positions with at and lengths with size, ink the colour once, and end in addRect or
 * addPolygon, or addText for words; those three apply the clip and pass the colour on unchanged.
 * Round shapes and stars are split or approximated as convex polygons. The shade and the clip are
 * state read by each later call, so they must be set before drawing starts.
 */
#include "app/view/pictures/picture_pen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bc::pictures {

PicturePen::PicturePen(DrawList& list, const UiRect& box, float alpha)
    : list_(list), box_(box), alpha_(clamp01(alpha)) {
    const float side = std::min(box.width, box.height);
    const Vec2 c = box.centre();
    // A 200 by 100 box at the origin gives a square of side 100 starting at x = 50, so at(0, 0) is
    // (50, 0).
    square_ = {c.x - side / 2, c.y - side / 2, side, side};
}

Vec2 PicturePen::at(float u, float v) const {
    return {square_.x + u * square_.width, square_.y + v * square_.height};
}

// Apply this exactly once per colour: a second pass would turn an alpha of 0.5 into 0.25. The
// shade's own alpha is not used.
Colour PicturePen::ink(Colour c) const {
    return {c.r * shade_.r, c.g * shade_.g, c.b * shade_.b, clamp01(c.a * alpha_)};
}

namespace {

// One edge of the clip: keeps the side of the polygon where `inside` holds.
template <class Inside, class Cross>
std::vector<Vec2> cutBy(const std::vector<Vec2>& in, Inside inside, Cross cross) {
    std::vector<Vec2> out;
    // Walks the edges a to b, the last one wrapping to the first point. A triangle with one corner
    // outside comes back with four points; an empty input stays empty.
    for (size_t i = 0; i < in.size(); ++i) {
        const Vec2 a = in[i], b = in[(i + 1) % in.size()];
        const bool ina = inside(a), inb = inside(b);
        if (ina) out.push_back(a);
        // A crossing is computed only when the two ends lie on different sides, so their
        // coordinates on the cut axis differ and atX and atY do not divide by zero.
        if (ina != inb) out.push_back(cross(a, b));
    }
    return out;
}

Vec2 atX(Vec2 a, Vec2 b, float x) {
    const float t = (x - a.x) / (b.x - a.x);
    // x is returned as given rather than interpolated, so the new point lies exactly on the clip
    // edge. From (0, 0) to (10, 20) at x = 4, t is 0.4 and the point is (4, 8).
    return {x, a.y + (b.y - a.y) * t};
}

Vec2 atY(Vec2 a, Vec2 b, float y) {
    const float t = (y - a.y) / (b.y - a.y);
    return {a.x + (b.x - a.x) * t, y};
}

}  // namespace

void PicturePen::addRect(UiRect r, Colour c, float radius) {
    if (hasClip_) {
        const float x0 = std::max(r.x, clip_.x), y0 = std::max(r.y, clip_.y);
        const float x1 = std::min(r.right(), clip_.right()),
                    y1 = std::min(r.bottom(), clip_.bottom());
        if (x1 <= x0 || y1 <= y0) return;
        r = {x0, y0, x1 - x0, y1 - y0};
        // The cut rectangle is rounded afresh, so its radius must fit: a strip cut to 6 wide gets
        // at most 3.
        radius = std::min(radius, std::min(r.width, r.height) / 2);
    }
    list_.addRect(r, c, radius);
}

void PicturePen::addPolygon(std::span<const Vec2> points, Colour c) {
    if (!hasClip_) {
        list_.addPolygon(points, c);
        return;
    }
    // A convex polygon cut by the four edges of a rectangle stays convex.
    std::vector<Vec2> p(points.begin(), points.end());
    const UiRect k = clip_;
    p = cutBy(
        p, [&](Vec2 v) { return v.x >= k.x; }, [&](Vec2 a, Vec2 b) { return atX(a, b, k.x); });
    p = cutBy(
        p, [&](Vec2 v) { return v.x <= k.right(); },
        [&](Vec2 a, Vec2 b) { return atX(a, b, k.right()); });
    p = cutBy(
        p, [&](Vec2 v) { return v.y >= k.y; }, [&](Vec2 a, Vec2 b) { return atY(a, b, k.y); });
    p = cutBy(
        p, [&](Vec2 v) { return v.y <= k.bottom(); },
        [&](Vec2 a, Vec2 b) { return atY(a, b, k.bottom()); });
    list_.addPolygon(p, c);
}

void PicturePen::addText(std::string words, UiRect box, float fontSize, Colour c) {
    // Words are whole or not there: a label inside the clip shows, one across it does not.
    if (hasClip_ && !clip_.contains(box.centre())) return;
    // Only the centre of the text's box was tested, so a label centred inside the clip is drawn
    // whole even if its ends pass the edge.
    list_.addText(std::move(words), box, fontSize, c, TextAlign::Centre);
}

void PicturePen::rect(float u, float v, float w, float h, Colour c, float radius) {
    const Vec2 p = at(u, v);
    addRect({p.x, p.y, size(w), size(h)}, ink(c), size(radius));
}

void PicturePen::fill(Colour c, float roundness) {
    addRect(box_, ink(c), std::min(box_.width, box_.height) * roundness);
}

void PicturePen::circle(float u, float v, float radius, Colour c, int sides) {
    circleAt(at(u, v), size(radius), c, sides);
}

void PicturePen::circleAt(Vec2 centre, float radius, Colour c, int sides) {
    std::vector<Vec2> points;
    for (int i = 0; i < sides; ++i)
        points.push_back(onCircle(centre, radius, 360.0f * static_cast<float>(i) / sides));
    addPolygon(points, ink(c));
}

void PicturePen::arc(float u, float v, float inner, float outer, float from, float to, Colour c) {
    arcAt(at(u, v), size(inner), size(outer), from, to, c);
}

void PicturePen::arcAt(Vec2 centre, float inner, float outer, float from, float to, Colour c) {
    constexpr float kStep = 10;  // degrees a piece: thin enough to read as round
    const float span = to - from;
    // The sign of the span gives the direction and its size the count: 90 to -90 makes 18 pieces,
    // a span of 25 makes three of 8.3 degrees. The minimum of one avoids dividing by zero when
    // both angles are equal.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(span) / kStep)));
    for (int i = 0; i < pieces; ++i) {
        const float a0 = from + span * static_cast<float>(i) / pieces;
        const float a1 = from + span * static_cast<float>(i + 1) / pieces;
        // With no inner radius the quad's two inner corners would fall together on the centre, so
        // a triangle is used.
        if (inner <= 0) {
            const Vec2 wedge[3] = {centre, onCircle(centre, outer, a0),
                                   onCircle(centre, outer, a1)};
            addPolygon(wedge, ink(c));
            continue;
        }
        const Vec2 quad[4] = {onCircle(centre, inner, a0), onCircle(centre, outer, a0),
                              onCircle(centre, outer, a1), onCircle(centre, inner, a1)};
        addPolygon(quad, ink(c));
    }
}

void PicturePen::polygon(std::span<const Vec2> unitPoints, Colour c) {
    std::vector<Vec2> points;
    points.reserve(unitPoints.size());
    // The points must form a convex outline, since the clipping in addPolygon relies on it.
    for (Vec2 p : unitPoints) points.push_back(at(p.x, p.y));
    addPolygon(points, ink(c));
}

void PicturePen::line(Vec2 from, Vec2 to, float width, Colour c) {
    lineAt(at(from.x, from.y), at(to.x, to.y), size(width), c);
}

void PicturePen::lineAt(Vec2 a, Vec2 b, float width, Colour c) {
    const float dx = b.x - a.x, dy = b.y - a.y, length = std::sqrt(dx * dx + dy * dy);
    // A stroke without length has no direction to take a normal from; the negated test also stops
    // NaN.
    if (!(length > 0)) return;
    const float half = width / 2;
    // The normal is half the width long. From (0, 0) to (10, 0) at width 4 it is (0, 2), giving a
    // quad from y = -2 to 2 that ends flat at both points.
    const Vec2 n{-dy / length * half, dx / length * half};
    const Vec2 quad[4] = {a + n, b + n, b - n, a - n};
    addPolygon(quad, ink(c));
}

void PicturePen::star(float u, float v, float outer, float inner, Colour c) {
    // Five convex kites round the middle, so the backend only meets convex shapes.
    const Vec2 centre = at(u, v);
    for (int i = 0; i < 5; ++i) {
        const float tip = 72.0f * static_cast<float>(i);
        // Neighbouring kites share the edge from the centre to an inner corner: the first ends at
        // 36 degrees, where the second, with its tip at 72, begins.
        const Vec2 kite[4] = {centre, onCircle(centre, size(inner), tip - 36),
                              onCircle(centre, size(outer), tip),
                              onCircle(centre, size(inner), tip + 36)};
        addPolygon(kite, ink(c));
    }
}

void PicturePen::text(const std::string& words, float u, float v, float w, float h, float fontSize,
                      Colour c) {
    const Vec2 p = at(u, v);
    addText(words, {p.x, p.y, size(w), size(h)}, size(fontSize), ink(c));
}

Vec2 onCircle(Vec2 centre, float radius, float degrees) {
    const float a = degrees * kDegToRad;
    // y grows downwards, so subtracting the cosine puts 0 degrees at the top, and subtracting the
    // sine puts 90 degrees on the left.
    return {centre.x - std::sin(a) * radius, centre.y - std::cos(a) * radius};
}

}  // namespace bc::pictures
