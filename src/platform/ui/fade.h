#pragma once
// Fades an image's alpha to `alpha` (clamped to 0..1) over `duration` seconds of game time.
// The tween is tied to the image: it dies silently with it, and killing the image's tweens
// (Tweens::kill(image)) stops it.

#include "platform/engine/tween.h"

namespace bc {

class Image;

Tween& fade(Tweens& tweens, Image& image, float alpha, float duration);

}  // namespace bc
