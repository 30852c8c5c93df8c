#pragma once
// The delivery progress bar of the gameplay screen: one slot per pizza box of the level, one
// tick shown per checkpoint reached, and the current and next level numbers at its two ends.
// Bonus levels have no deliveries and hide the bar. The bar keeps its ticks while the screen is
// hidden and shown again.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class HorizontalLayoutGroup;
class Text;

class BarsHandler : public Component {
public:
    static constexpr float kLastLevelLeftInset = -32.0f;  // level index 9 lays out wider

    std::vector<Ref<GameObject>> parentstickbars;  // slots
    std::vector<Ref<GameObject>> tickbars;         // ticks, in slot order
    std::vector<int> barSpaces;                    // slot spacing by level index
    Ref<HorizontalLayoutGroup> MyHorizontalLayoutGroup;
    Ref<Text> checkPointCount;          // the current level number
    Ref<Text> checkPointCount1;         // the next level number
    std::vector<int> checkPointsCount;  // authored; not read

    // Shows the next tick.
    void TickOn();

    int ticksShown() const { return tickToOn; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    void showSlots(int count);

    int tickToOn = 0;
};

}  // namespace bc
