#pragma once
// Drawing a picture into an element's box: shapes are given in the box's own units (0..1 across
// a square centred in the box, y down), so a picture keeps its proportions in any rectangle.
// Every colour is faded by the element's alpha, so a picture fades with its image.

#include <span>
#include <string>

#include "app/view/draw_list.h"

namespace bc::pictures {

class PicturePen {
public:
    PicturePen(DrawList& list, const UiRect& box, float alpha);

    // The element's whole box, and the square the picture is drawn in.
    const UiRect& box() const { return box_; }
    const UiRect& square() const { return square_; }
    DrawList& list() { return list_; }
    // Commands in screen points with their final colours, cut to the clip when one is set.
    void addRect(UiRect r, Colour c, float radius = 0);
    void addPolygon(std::span<const Vec2> points, Colour c);
    void addText(std::string words, UiRect box, float fontSize, Colour c);

    // Only the part of the picture inside `clip` is drawn (a bar's or a meter's filled share).
    void clipTo(UiRect clip) {
        clip_ = clip;
        hasClip_ = true;
    }
    // Pictures of people and things take the image's colour as a shade over their own, so a
    // dimmed image shows a dimmed picture.
    void shadeBy(Colour shade) { shade_ = shade; }
    Vec2 at(float u, float v) const;
    float size(float u) const { return u * square_.width; }

    void rect(float u, float v, float w, float h, Colour c, float radius = 0);
    // The whole box in one colour, its corners rounded by a share of its shorter side.
    void fill(Colour c, float roundness = 0.3f);
    void circle(float u, float v, float radius, Colour c, int sides = 20);
    // A band of a circle between two radii from angle `from` to `to` (degrees, 0 = up, positive
    // anticlockwise as the UI turns things), in convex pieces.
    void arc(float u, float v, float inner, float outer, float from, float to, Colour c);
    // The same two in screen points, for pictures laid out on the box rather than the square.
    void circleAt(Vec2 centre, float radius, Colour c, int sides = 20);
    void arcAt(Vec2 centre, float inner, float outer, float from, float to, Colour c);
    void polygon(std::span<const Vec2> unitPoints, Colour c);
    // A thick straight stroke from one point to another.
    void line(Vec2 from, Vec2 to, float width, Colour c);
    void lineAt(Vec2 from, Vec2 to, float width, Colour c);
    void star(float u, float v, float outer, float inner, Colour c);
    void text(const std::string& words, float u, float v, float w, float h, float fontSize,
              Colour c);

    // A colour faded by the element's alpha.
    Colour ink(Colour c) const;

private:
    DrawList& list_;
    UiRect clip_;
    bool hasClip_ = false;
    Colour shade_{1, 1, 1, 1};
    UiRect box_;
    UiRect square_;
    float alpha_;
};

// A point at `degrees` (0 = up, positive anticlockwise) on a circle round `centre`.
Vec2 onCircle(Vec2 centre, float radius, float degrees);

}  // namespace bc::pictures
