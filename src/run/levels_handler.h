#pragma once
// One button of the main menu's level list. It shows one of three states by the stored level
// index: completed (below it), selected (the current level) or locked (above it). When first run
// it also scrolls the list toward the current level.

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class GameObject;
class Image;

class LevelsHandler : public Component {
public:
    // The list scrolls to CurrentLevel / this (vertical normalised position).
    static constexpr float kScrollSteps = 20.0f;

    int ID = 0;            // the level index the button stands for
    int LockingValue = 0;  // the stored level index, read when first run
    Ref<GameObject> SelectedImage;
    Ref<GameObject> LockImage;
    Ref<GameObject> CompImg;
    Ref<Image> image;
    std::string Select;  // pictures (sprite names) of the three states
    std::string Lock;
    std::string Comp;

    // Shows the state the button's level has against `LockingValue`.
    void Unlock();

protected:
    void Start() override;
};

}  // namespace bc
