#include "app/view/pictures/picture_pen.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bc::pictures {

PicturePen::PicturePen(DrawList& list, const UiRect& box, float alpha)
    : list_(list), box_(box), alpha_(clamp01(alpha)) {
    const float side = std::min(box.width, box.height);
    const Vec2 c = box.centre();
    square_ = {c.x - side / 2, c.y - side / 2, side, side};
}

Vec2 PicturePen::at(float u, float v) const {
    return {square_.x + u * square_.width, square_.y + v * square_.height};
}

Colour PicturePen::ink(Colour c) const {
    c.a = clamp01(c.a * alpha_);
    return c;
}

void PicturePen::rect(float u, float v, float w, float h, Colour c, float radius) {
    const Vec2 p = at(u, v);
    list_.addRect({p.x, p.y, size(w), size(h)}, ink(c), size(radius));
}

void PicturePen::fill(Colour c, float roundness) {
    list_.addRect(box_, ink(c), std::min(box_.width, box_.height) * roundness);
}

void PicturePen::circle(float u, float v, float radius, Colour c, int sides) {
    circleAt(at(u, v), size(radius), c, sides);
}

void PicturePen::circleAt(Vec2 centre, float radius, Colour c, int sides) {
    std::vector<Vec2> points;
    for (int i = 0; i < sides; ++i)
        points.push_back(onCircle(centre, radius, 360.0f * static_cast<float>(i) / sides));
    list_.addPolygon(points, ink(c));
}

void PicturePen::arc(float u, float v, float inner, float outer, float from, float to, Colour c) {
    arcAt(at(u, v), size(inner), size(outer), from, to, c);
}

void PicturePen::arcAt(Vec2 centre, float inner, float outer, float from, float to, Colour c) {
    constexpr float kStep = 10;  // degrees a piece: thin enough to read as round
    const float span = to - from;
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(span) / kStep)));
    for (int i = 0; i < pieces; ++i) {
        const float a0 = from + span * static_cast<float>(i) / pieces;
        const float a1 = from + span * static_cast<float>(i + 1) / pieces;
        if (inner <= 0) {
            const Vec2 wedge[3] = {centre, onCircle(centre, outer, a0), onCircle(centre, outer, a1)};
            list_.addPolygon(wedge, ink(c));
            continue;
        }
        const Vec2 quad[4] = {onCircle(centre, inner, a0), onCircle(centre, outer, a0),
                              onCircle(centre, outer, a1), onCircle(centre, inner, a1)};
        list_.addPolygon(quad, ink(c));
    }
}

void PicturePen::polygon(std::span<const Vec2> unitPoints, Colour c) {
    std::vector<Vec2> points;
    points.reserve(unitPoints.size());
    for (Vec2 p : unitPoints) points.push_back(at(p.x, p.y));
    list_.addPolygon(points, ink(c));
}

void PicturePen::line(Vec2 from, Vec2 to, float width, Colour c) {
    lineAt(at(from.x, from.y), at(to.x, to.y), size(width), c);
}

void PicturePen::lineAt(Vec2 a, Vec2 b, float width, Colour c) {
    const float dx = b.x - a.x, dy = b.y - a.y, length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0)) return;
    const float half = width / 2;
    const Vec2 n{-dy / length * half, dx / length * half};
    const Vec2 quad[4] = {a + n, b + n, b - n, a - n};
    list_.addPolygon(quad, ink(c));
}

void PicturePen::star(float u, float v, float outer, float inner, Colour c) {
    // Five convex kites round the middle, so the backend only meets convex shapes.
    const Vec2 centre = at(u, v);
    for (int i = 0; i < 5; ++i) {
        const float tip = 72.0f * static_cast<float>(i);
        const Vec2 kite[4] = {centre, onCircle(centre, size(inner), tip - 36),
                              onCircle(centre, size(outer), tip),
                              onCircle(centre, size(inner), tip + 36)};
        list_.addPolygon(kite, ink(c));
    }
}

void PicturePen::text(const std::string& words, float u, float v, float w, float h,
                      float fontSize, Colour c) {
    const Vec2 p = at(u, v);
    list_.addText(words, {p.x, p.y, size(w), size(h)}, size(fontSize), ink(c), TextAlign::Centre);
}

Vec2 onCircle(Vec2 centre, float radius, float degrees) {
    const float a = degrees * kDegToRad;
    return {centre.x - std::sin(a) * radius, centre.y - std::cos(a) * radius};
}

}  // namespace bc::pictures
