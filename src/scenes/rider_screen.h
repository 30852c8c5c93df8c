#pragma once
// The rider's part of the gameplay screen: the full-screen hold-to-ride area
// (`_mainControlEventListner`, built first so that it lies under every label and button of
// the screen), the cash counter, and the delivery progress bar (`barsHandler`) with one slot
// for every box the longest level starts with.

#include "platform/engine/ref.h"
#include "scenes/content/level_table.h"

namespace bc {
class BarsHandler;
class GameObject;
class MainControlEventListner;
class Text;
class Transform;
}  // namespace bc

namespace bc::scenes {

class UiBuilder;

struct RiderScreen {
    Ref<MainControlEventListner> holdArea;
    Ref<BarsHandler> progressBar;
    Ref<Text> cashText;
    // Where coins flying to the cash counter land; its parent, the counter, pulses.
    Ref<GameObject> cashTarget;
};

// Build it on the gameplay screen before anything else the screen shows.
RiderScreen buildRiderScreen(UiBuilder& ui, Transform& gameplayScreen,
                             const content::LevelTable& table);

}  // namespace bc::scenes
