#pragma once
// Small helpers for building UI trees in scene builders: every UI object gets a rectangle on
// the 390 x 844 portrait screen, and buttons get a visible face and a caption.

#include <functional>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/visual.h"

namespace bc {
class Button;
class Image;
class Slider;
class Text;
}  // namespace bc

namespace bc::scenes {

// Anchor points, in the parent's rectangle (0,0 top-left, 1,1 bottom-right).
inline constexpr Vec2 kTop{0.5f, 0.0f}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 1.0f};
inline constexpr Vec2 kTopLeft{0, 0}, kTopRight{1, 0}, kBottomLeft{0, 1}, kBottomRight{1, 1};

namespace palette {
inline constexpr Colour kPanel{0.10f, 0.12f, 0.18f, 0.92f};
inline constexpr Colour kButton{0.98f, 0.62f, 0.12f, 1};
inline constexpr Colour kButtonText{0.10f, 0.08f, 0.05f, 1};
inline constexpr Colour kText{1, 1, 1, 1};
inline constexpr Colour kClear{0, 0, 0, 0};
}  // namespace palette

class UiBuilder {
public:
    explicit UiBuilder(Engine& engine) : engine_(engine) {}

    // A root canvas over the whole screen.
    GameObject& canvas(const std::string& name, int sortOrder);
    // A full-size panel over its parent; `colour` with alpha 0 draws nothing but still blocks
    // touches when `blocksTouches` is set.
    GameObject& panel(Transform& parent, const std::string& name, Colour colour,
                      bool blocksTouches = true);
    // An empty box placed at an anchor.
    GameObject& box(Transform& parent, const std::string& name, Vec2 anchor, Vec2 position,
                    Vec2 size);
    Text& label(Transform& parent, const std::string& name, const std::string& text, Vec2 anchor,
                Vec2 position, Vec2 size, int fontSize = 24);
    Image& image(Transform& parent, const std::string& name, const std::string& sprite,
                 Colour colour, Vec2 anchor, Vec2 position, Vec2 size);
    // A button with a face image and a caption child named "<name>Text".
    Button& button(Transform& parent, const std::string& name, const std::string& caption,
                   Vec2 anchor, Vec2 position, Vec2 size);
    // Marks a button that plays a rewarded video: the play mark at its left, the caption moved
    // over to make room for it.
    void markAsVideo(Button& button);
    // A picture beside a button's caption (a gear, a coin): the icon on top, the caption
    // shrunk to a line under it.
    void iconAboveCaption(Button& button, const std::string& sprite, int captionSize);
    Slider& slider(Transform& parent, const std::string& name, Vec2 anchor, Vec2 position,
                   Vec2 size);

private:
    Engine& engine_;
};

}  // namespace bc::scenes
