#pragma once
// The fail panel: while a countdown runs the player may watch a video to revive the rider where
// it crashed; when the countdown is over the offer goes away and only restart is left, which
// replays the level after an interstitial.
//
// A watched video revives however late it ends, but one request revives once: the broker
// repeats its stored callback on later completions, and those bring nobody back.

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace bc {

class Image;
class Text;

class GameFailManager : public Component {
public:
    static constexpr float kDefaultCountdown = 10.0f;
    static constexpr float kReviveDelay = 0.5f;  // real time

    float countdownDuration = kDefaultCountdown;  // seconds of game time
    float timeLeft = 0;
    Ref<Text> countdownText;
    Ref<Image> image;                 // its fill shows the share of the countdown left
    Ref<GameObject> objectToTurnOff;  // the revive offer
    Ref<GameObject> failedScreen;
    Ref<GameObject> gamePlayScreen;

    void ReviveButton();
    void Restart();

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool countdownUsable();
    void grantRevive(uint64_t request);
    void revive();

    uint64_t reviveRequest_ = 0;   // the request a watched video answers
    uint64_t revivedRequest_ = 0;  // the last request that has revived
    bool warnedDuration_ = false;
};

}  // namespace bc
