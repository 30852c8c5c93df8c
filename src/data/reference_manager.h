#pragma once
// The per-scene registry: one place where gameplay components find the rider, its look and
// speed tuning, the progress bar, the rating panel, the bonus-skin offer, the active level
// script, the ground renderer and the hold-to-ride area. It is created again with each scene;
// the most recently activated registry is `instance`.
//
// Most referenced types belong to other subsystems and are only named here; a Ref to an
// incomplete type can be held, tested and reset, and those subsystems fill and use it.

#include "data/player_manager.h"
#include "data/player_skin_controller.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/visual.h"

namespace bc {

class PlayerController;
class BarsHandler;
class SpooderManSkinHandler;
class LevelScript;
class MeshRenderer;
class CameraFollow;
class MainControlEventListner;

class ReferenceManager : public Component {
public:
    static constexpr int kTargetFrameRate = 90;

    static inline Ref<ReferenceManager> instance;
    // Picks the entry of a level list; nothing in the game writes it.
    static inline int CurrentLevel = 0;

    Ref<PlayerController> playerController;
    Ref<PlayerManager> playerManager;
    Ref<PlayerSkinController> skinController;
    Ref<BarsHandler> barsHandler;
    Ref<GameObject> rateUsPanel;  // the rating panel's own object
    Ref<SpooderManSkinHandler> spooderManSkinHandler;
    Ref<LevelScript> currentLevelScript;
    Ref<MeshRenderer> planeColor;  // the ground, tinted per level
    Colour lockColor;              // tint of a locked shop item
    Ref<CameraFollow> cameraFollow;
    Ref<MainControlEventListner> _mainControlEventListner;

    bool playerInit = false;               // the menu's upgrade display is filled
    bool includeRewardedOnParcel = false;  // the rewarded parcel was taken this level

protected:
    void OnEnable() override;
};

}  // namespace bc
