#pragma once
// A picture: a sprite by name, tinted by a colour whose alpha fades it. A filled image shows
// only the share `fillAmount` of itself (progress bars, countdown rings); how it fills is the
// front end's drawing. With raycastTarget set it takes the pointer, so a panel's background
// stops taps from reaching what lies beneath.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/visual.h"

namespace bc {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Component {
public:
    Image() = default;
    explicit Image(std::string spriteName) : sprite(std::move(spriteName)) {}

    std::string sprite;
    Colour colour;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool raycastTarget = true;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; a value that is not a number is refused with a log line.
    void setFillAmount(float amount);

    float alpha() const { return colour.a; }
    // Clamped to 0..1 like the fill.
    void setAlpha(float alpha);

private:
    float fillAmount_ = 1;
};

}  // namespace bc
