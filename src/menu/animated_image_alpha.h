#pragma once
// Lets an animation fade an image: while `animator` plays `state`, the image's alpha follows the
// clip's named float curve `value`; in any other state it rests at `restingAlpha`. The screen
// fader's panel is drawn this way: its "Fade" clip darkens the screen to its middle (where the
// fader's callback swaps what is behind it) and clears it again.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class Animator;
class Image;

class AnimatedImageAlpha : public Component {
public:
    Ref<Animator> animator;
    Ref<Image> image;
    std::string state;
    std::string value;
    float restingAlpha = 0;

protected:
    // After the animator's own LateUpdate on the same object, so a frame shows its own pose.
    void LateUpdate() override;
};

}  // namespace bc
