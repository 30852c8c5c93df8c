#pragma once
// Keeps the shop's item numbers equal to their positions in the shop's list, every frame, so
// items added or reordered in a scene never disagree with the stored keys they index.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "run/content_hooks.h"

namespace bc {

class MainSetter : public Component {
public:
    Ref<ShopController> controller;

protected:
    void Update() override;
};

}  // namespace bc
