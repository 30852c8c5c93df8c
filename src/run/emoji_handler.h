#pragma once
// A customer's emoticon pops up for two seconds of game time and then hides itself, however it
// was shown (delivery, declined offer, missing parcel).

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace bc {

class MeshRenderer;

class EmojiHandler : public Component {
public:
    static constexpr float kShowTime = 2.0f;  // seconds of game time

    Ref<MeshRenderer> spriteRenderer;  // the emoticon's picture; authored, not read

    void TurnOff();

protected:
    void OnEnable() override;
};

}  // namespace bc
