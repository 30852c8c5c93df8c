#pragma once
// What is on the screen, as plain data: every active UI object of the active canvases in
// drawing order, with its rectangle and what its widgets show. The screen dump of the headless
// runner and the front ends' drawing both read this, so neither needs to know game code.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/visual.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace bc {

class EventSystem;

struct DescribedText {
    std::string text;   // as written, markup included
    std::string plain;  // as read
    int fontSize = 0;
    Colour colour;
};

struct DescribedImage {
    std::string sprite;
    Colour colour;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
};

struct DescribedButton {
    bool interactable = true;
};

struct DescribedSlider {
    float value = 0, minValue = 0, maxValue = 1;
    bool interactable = true;
};

struct DescribedElement {
    std::string name;
    std::string path;  // names from the canvas down, joined by '/'
    int depth = 0;     // 0 for the canvas itself
    UiRect rect;
    float rotation = 0;  // the object's Euler angle about z in degrees, for drawing only
    bool takesPointer = false;
    // Only the enabled widgets of the object are described.
    std::optional<DescribedText> text;
    std::optional<DescribedImage> image;
    std::optional<DescribedButton> button;
    std::optional<DescribedSlider> slider;
    std::optional<float> scrollPosition;  // a scroll view's vertical normalized position
};

struct DescribedCanvas {
    std::string name;
    int sortOrder = 0;
    std::vector<DescribedElement> elements;
};

struct ScreenDescription {
    std::vector<DescribedCanvas> canvases;  // bottom first

    // The first element with that name or path suffix, for tests and scripts.
    const DescribedElement* find(const std::string& nameOrPath) const;
};

ScreenDescription describeScreen(const EventSystem& events);

// Whether `path` names the object at `objectPath`: the same path or its last segments
// ("Panel/Play" names "Canvas/Menu/Panel/Play"; "Play" names it too).
bool pathNames(const std::string& objectPath, const std::string& path);

}  // namespace bc
