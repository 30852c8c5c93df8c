/*
 * Builds UI objects that the engine creates, setting each one's rectangle before its visual
 * components go on. Labels, images, buttons and sliders start from box() and add their own
 * components to the object it returns. A button also gets a caption child named after it, and the
 * two decorating methods find that child again by name, so they must run after button().
 */
#include "scenes/ui_builder.h"

#include <algorithm>

#include "platform/engine/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace bc::scenes {

GameObject& UiBuilder::canvas(const std::string& name, int sortOrder) {
    GameObject& go = engine_.createObject(name);
    go.addComponent<RectTransform>().stretch();
    go.addComponent<Canvas>().sortOrder = sortOrder;
    go.setLayer(5);  // UI
    return go;
}

GameObject& UiBuilder::panel(Transform& parent, const std::string& name, Colour colour,
                             bool blocksTouches) {
    GameObject& go = engine_.createObject(name, &parent);
    go.addComponent<RectTransform>().stretch();
    Image& face = go.addComponent<Image>();
    face.colour = colour;
    face.raycastTarget = blocksTouches;
    return go;
}

GameObject& UiBuilder::box(Transform& parent, const std::string& name, Vec2 anchor, Vec2 position,
                           Vec2 size) {
    GameObject& go = engine_.createObject(name, &parent);
    go.addComponent<RectTransform>().place(anchor, position, size);
    return go;
}

Text& UiBuilder::label(Transform& parent, const std::string& name, const std::string& text,
                       Vec2 anchor, Vec2 position, Vec2 size, int fontSize) {
    Text& t = box(parent, name, anchor, position, size).addComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.colour = palette::kText;
    return t;
}

Image& UiBuilder::image(Transform& parent, const std::string& name, const std::string& sprite,
                        Colour colour, Vec2 anchor, Vec2 position, Vec2 size) {
    Image& i = box(parent, name, anchor, position, size).addComponent<Image>();
    i.sprite = sprite;
    i.colour = colour;
    // Pictures made here take no touches, so an icon or video mark laid over a button leaves the
    // press to the button beneath.
    i.raycastTarget = false;
    return i;
}

Button& UiBuilder::button(Transform& parent, const std::string& name, const std::string& caption,
                          Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& go = box(parent, name, anchor, position, size);
    Image& face = go.addComponent<Image>();
    face.colour = palette::kButton;
    face.sprite = "button";
    Button& b = go.addComponent<Button>();
    // The caption fills the whole button until markAsVideo() or iconAboveCaption() insets it. Keep
    // the suffix in step with captionOf(), which searches for it.
    GameObject& text = engine_.createObject(name + "Text", &go.transform());
    text.addComponent<RectTransform>().stretch();
    Text& t = text.addComponent<Text>();
    t.text = caption;
    t.fontSize = 26;
    t.colour = palette::kButtonText;
    return b;
}

namespace {

// Searches by the button's present name, so a button renamed after it was built yields null and
// its caption keeps the old rectangle.
RectTransform* captionOf(Button& button) {
    Transform* caption = button.transform().find(button.gameObject().name() + "Text");
    return caption ? caption->gameObject().getComponent<RectTransform>() : nullptr;
}

}  // namespace

void UiBuilder::markAsVideo(Button& button) {
    const Vec2 size = button.gameObject().getComponent<RectTransform>()->sizeDelta;
    // The mark takes 55% of the height, at most 26. A button 40 high gets a mark of 22 placed at x
    // 17, and its caption starts at 28; one 60 high would give 33 and is held to 26.
    const float mark = std::min(26.0f, size.y * 0.55f);
    image(button.transform(), button.gameObject().name() + "VideoMark", "video", palette::kText,
          {0, 0.5f}, {6 + mark / 2, -2}, {mark, mark});
    if (RectTransform* caption = captionOf(button)) caption->stretch(mark + 6, 0, 4, 0);
}

void UiBuilder::iconAboveCaption(Button& button, const std::string& sprite, int captionSize) {
    const Vec2 size = button.gameObject().getComponent<RectTransform>()->sizeDelta;
    const float line = static_cast<float>(captionSize) + 4;
    // The icon is the largest square that fits above the caption line, less 8 for margins. For an
    // 80 x 80 button and caption size 14 the line is 18 and the icon 54; the caption is inset 60
    // above and 2 below, which leaves exactly 18. The button must be taller than the line plus 8.
    const float icon = std::min(size.x, size.y - line) - 8;
    image(button.transform(), button.gameObject().name() + "Icon", sprite, palette::kText, kTop,
          {0, 3 + icon / 2}, {icon, icon});
    if (RectTransform* caption = captionOf(button)) caption->stretch(0, size.y - line - 2, 0, 2);
    if (Transform* caption = button.transform().find(button.gameObject().name() + "Text"))
        caption->gameObject().getComponent<Text>()->fontSize = captionSize;
}

Slider& UiBuilder::slider(Transform& parent, const std::string& name, Vec2 anchor, Vec2 position,
                          Vec2 size) {
    GameObject& go = box(parent, name, anchor, position, size);
    Image& track = go.addComponent<Image>();
    track.colour = {0.2f, 0.2f, 0.2f, 1};
    track.sprite = "slider";
    return go.addComponent<Slider>();
}

}  // namespace bc::scenes
