#include "app/view/ui_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/view/pictures/pictures.h"

namespace bc {

namespace {

// An average glyph's advance relative to the font size, for the sans face both front ends use.
constexpr float kGlyphAdvance = 0.56f;
constexpr float kSmallestFont = 9;
constexpr float kRaisedEdge = 4;  // the darker strip under a button that takes taps
constexpr int kRadialSlices = 48;
constexpr float kButtonRounding = 14;  // the corners of a button that takes taps
constexpr float kPanelRounding = 12;   // the corners of a card or panel smaller than the screen

Colour darker(Colour c, float by) {
    return {c.r * by, c.g * by, c.b * by, c.a};
}

float luminance(Colour c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// The look of something that does not take taps now: washed out towards grey and dimmer.
Colour disabledLook(Colour c) {
    const float grey = luminance(c) * 0.8f + 0.1f;
    return {lerp(c.r, grey, 0.75f), lerp(c.g, grey, 0.75f), lerp(c.b, grey, 0.75f), c.a * 0.8f};
}

size_t codePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;
    return n;
}

bool rotated(float degrees) {
    const float r = std::fmod(std::fabs(degrees), 360.0f);
    return r > 0.01f && r < 359.99f;
}

// Cards and panels are rounded; what spans the screen's whole width (backdrops, bars along an
// edge) and small marks stay square.
float panelRadius(const UiRect& r) {
    const float shorter = std::min(r.width, r.height);
    if (r.width >= kCanvasWidth - 1 || shorter < 16) return 0;
    return std::min(kPanelRounding, shorter * 0.25f);
}

// A rectangle turned about its centre; positive angles turn it anticlockwise on screen.
void addTurnedRect(DrawList& list, const UiRect& r, float degrees, Colour colour,
                   float radius = 0) {
    if (!rotated(degrees)) {
        list.addRect(r, colour, radius);
        return;
    }
    const float a = -degrees * kDegToRad, c = std::cos(a), s = std::sin(a);
    const Vec2 centre = r.centre();
    const float hw = r.width / 2, hh = r.height / 2;
    Vec2 corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (Vec2& p : corners) p = centre + Vec2{p.x * c - p.y * s, p.x * s + p.y * c};
    list.addPolygon(corners, colour);
}

// The filled share of a radial image: a pie from twelve o'clock, clockwise, over the ellipse
// inside the rectangle, in convex pieces of at most a quarter turn.
void addRadialFill(DrawList& list, const UiRect& r, float fill, Colour colour) {
    const int slices = static_cast<int>(std::ceil(kRadialSlices * fill));
    if (slices <= 0) return;
    const Vec2 centre = r.centre();
    auto rim = [&](float turn) {
        const float a = turn * 2 * kPi;
        return Vec2{centre.x + std::sin(a) * r.width / 2, centre.y - std::cos(a) * r.height / 2};
    };
    std::vector<Vec2> piece;
    const int perPiece = kRadialSlices / 4;
    for (int start = 0; start < slices; start += perPiece) {
        piece.assign(1, centre);
        const int end = std::min(slices, start + perPiece);
        for (int i = start; i <= end; ++i) {
            const float turn = std::min(fill, static_cast<float>(i) / kRadialSlices);
            piece.push_back(rim(turn));
        }
        list.addPolygon(piece, colour);
    }
}

void drawFilled(DrawList& list, const UiRect& r, const DescribedImage& image, Colour colour) {
    const float fill = clamp01(image.fillAmount);
    // A picture fills up as itself: only its share shows.
    if (!image.sprite.empty() && image.fillMethod != FillMethod::Radial360) {
        const UiRect share =
            image.fillMethod == FillMethod::Horizontal
                ? UiRect{r.x, r.y, r.width * fill, r.height}
                : UiRect{r.x, r.bottom() - r.height * fill, r.width, r.height * fill};
        if (fill <= 0 || pictures::drawPictureClipped(list, image.sprite, r, share, colour)) return;
    }
    // A bar's ends are round, whatever share of it shows.
    const float radius = std::min(r.width, r.height) * 0.3f;
    switch (image.fillMethod) {
        case FillMethod::Horizontal:
            list.addRect({r.x, r.y, r.width * fill, r.height}, colour,
                         std::min(radius, r.width * fill / 2));
            return;
        case FillMethod::Vertical:
            list.addRect({r.x, r.bottom() - r.height * fill, r.width, r.height * fill}, colour,
                         std::min(radius, r.height * fill / 2));
            return;
        case FillMethod::Radial360:
            addRadialFill(list, r, fill, colour);
            return;
    }
}

void drawImage(DrawList& list, const DescribedElement& e, const DescribedImage& image,
               bool disabled, bool raised) {
    Colour colour = disabled ? disabledLook(image.colour) : image.colour;
    if (colour.a <= 0) return;
    const UiRect& r = e.rect;
    if (image.type == ImageType::Filled) {
        drawFilled(list, r, image, colour);
        return;
    }
    const pictures::Picture* picture =
        image.sprite.empty() ? nullptr : pictures::findPicture(image.sprite);
    // A picture of its own (an icon, a portrait, a meter, a star to tap) draws itself; anything
    // else is the element's face in its colour, so a sprite never shows as its name.
    if (picture && !picture->face) {
        pictures::drawPicture(list, image.sprite, r, e.rotation, colour);
        return;
    }
    if (raised && !rotated(e.rotation) && r.height > 3 * kRaisedEdge) {
        const float radius = std::min(kButtonRounding, std::min(r.width, r.height) * 0.3f);
        list.addRect({r.x, r.y, r.width, r.height}, darker(colour, 0.6f), radius);
        list.addRect({r.x, r.y, r.width, r.height - kRaisedEdge}, colour, radius);
    } else {
        addTurnedRect(list, r, e.rotation, colour, rotated(e.rotation) ? 0 : panelRadius(r));
    }
    if (picture && picture->face && picture->draw)
        pictures::drawPicture(list, image.sprite, r, e.rotation, colour, false);
}

void drawSlider(DrawList& list, const DescribedElement& e, const DescribedSlider& slider,
                bool disabled) {
    const float span = slider.maxValue - slider.minValue;
    const float t = span > 0 ? clamp01((slider.value - slider.minValue) / span) : 0;
    const UiRect& r = e.rect;
    Colour fill{0.35f, 0.75f, 0.95f, 1}, knob{1, 1, 1, 1};
    if (disabled) {
        fill = disabledLook(fill);
        knob = disabledLook(knob);
    }
    const float bar = std::max(2.0f, r.height * 0.4f);
    list.addRect({r.x, r.centre().y - bar / 2, r.width * t, bar}, fill);
    const float knobWidth = std::min(r.width, std::max(8.0f, r.height * 0.6f));
    list.addRect({r.x + (r.width - knobWidth) * t, r.y, knobWidth, r.height}, knob);
}

}  // namespace

float UiView::fittedFontSize(const std::string& text, float fontSize, const UiRect& box) {
    if (!(fontSize > 0)) return 0;
    size_t longest = 0, start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        longest = std::max(longest, codePoints(std::string_view(text).substr(start, end - start)));
        start = end + 1;
    }
    const float width = kGlyphAdvance * fontSize * static_cast<float>(longest);
    if (width <= box.width || width <= 0) return fontSize;
    return std::max(std::min(kSmallestFont, fontSize), fontSize * box.width / width);
}

void UiView::draw(const ScreenDescription& screen, DrawList& list, const Filter& hidden) const {
    for (const DescribedCanvas& canvas : screen.canvases) {
        const std::vector<DescribedElement>& elements = canvas.elements;
        // Depths of the enclosing buttons that do not take taps: their captions are dimmed.
        std::vector<int> disabledButtons;
        int skipBelow = -1;  // while set, elements deeper than this are under a hidden one
        for (size_t i = 0; i < elements.size(); ++i) {
            const DescribedElement& e = elements[i];
            if (skipBelow >= 0 && e.depth > skipBelow) continue;
            skipBelow = -1;
            while (!disabledButtons.empty() && disabledButtons.back() >= e.depth)
                disabledButtons.pop_back();
            if (hidden && hidden(e)) {
                skipBelow = e.depth;
                continue;
            }
            const bool disabledHere = e.button && !e.button->interactable;
            if (disabledHere) disabledButtons.push_back(e.depth);
            const bool disabled = !disabledButtons.empty();

            if (e.image) {
                drawImage(list, e, *e.image, disabled || (e.slider && !e.slider->interactable),
                          e.button && !disabled);
            } else if (e.button) {
                // A button without a face of its own still needs to look like one.
                const Colour face{0.85f, 0.85f, 0.88f, 1};
                list.addRect(e.rect, disabled ? disabledLook(face) : face);
            }
            if (e.slider) drawSlider(list, e, *e.slider, disabled || !e.slider->interactable);
            if (e.text && !e.text->plain.empty()) {
                Colour ink = e.text->colour;
                if (disabled) ink = disabledLook(ink);
                const float size =
                    fittedFontSize(e.text->plain, static_cast<float>(e.text->fontSize), e.rect);
                list.addText(e.text->plain, e.rect, size, ink, TextAlign::Centre);
            }
        }
    }
}

}  // namespace bc
