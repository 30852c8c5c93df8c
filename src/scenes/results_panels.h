#pragma once
// The results side of "MainMenu": the win panel's bullets and reward meter, the fail panel's
// revive countdown, the outfit progression panel, the coin flight toward the cash counter and
// the level-complete advertisement trigger's object. The level flow manager's win and fail
// panels and its gameplay screen already exist; this fills them and adds the rest beside them
// on the same canvas. Object names follow docs/scenarios.md.

#include "level/debug_transform.h"
#include "level/game_fail_manager.h"
#include "level/game_win_panel.h"
#include "level/progression.h"
#include "platform/animation/animator_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {
class Engine;
}
namespace bc::content {
struct Content;
}

namespace bc::scenes {

// What the level flow manager holds: `WinPanel`, `GameFailPanel`, `GampePlayPanel`. The win
// panel's parent is the canvas the new panels join. The coins of the coin flight fly to
// `cashCounter` (its parent pulses on each arrival); without one a small counter of their own,
// `CoinCounter/CoinTarget`, is placed at the top right of that canvas.
struct ResultsPanelsTargets {
    Ref<GameObject> winPanel;
    Ref<GameObject> failPanel;
    Ref<GameObject> gamePlayScreen;
    Ref<GameObject> cashCounter = {};  // optional
};

struct ResultsPanels {
    Ref<GameWinPanel> win;
    Ref<debugTransform> meter;
    Ref<GameFailManager> fail;
    Ref<Progression> progression;
    Ref<GameObject> coinFlight;       // CashPrefab_Next
    Ref<GameObject> levelCompleteAd;  // LevelCompleteAd
};

// Missing targets are reported in the log and their part is left out.
ResultsPanels buildResultsPanels(Engine& engine, const content::Content& content,
                                 const ResultsPanelsTargets& targets);

// The reward meter's needle: an endless swing between 60 degrees and -85 degrees, 1.2 s each
// way, that calls "_2x" to "_5x" as the needle enters each band. It starts where the needle
// enters the 2x band on its way up, so every band entry of a pass, the 2x one included, is
// named exactly once.
AnimatorController rewardMeterNeedleAnimator();

}  // namespace bc::scenes
