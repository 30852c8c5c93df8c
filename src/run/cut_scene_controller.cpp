/*
 * Runs the intro along one of two paths chosen in OnEnable. The normal path is a coroutine that
 * switches cameras, shows the rider and ends in Wait; skip mode switches the levels on first and
 * schedules StopCutsceneBase. Both end in closeCutScene, whose flag says whether the levels still
 * have to be switched on.
 */
#include "run/cut_scene_controller.h"

#include "level/game_play_manager.h"
#include "platform/engine/engine.h"

namespace bc {
namespace {

void setAllActive(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const auto& object : objects) {
        if (object) object->setActive(active);
    }
}

void levelsOn(Log& log) {
    if (GamePlayManager::Instance) {
        GamePlayManager::Instance->LevelsOn();
    } else {
        log.error("CutSceneController: no level flow to switch the level objects on");
    }
}

}  // namespace

void CutSceneController::Start() {
    setAllActive(CanvasObjects, false);
}

void CutSceneController::OnEnable() {
    if (!IsCutscene) {
        startCoroutine(playCutScene());
        return;
    }
    // The levels are already on here, so the delayed close passes false and LevelsOn is not called
    // a second time.
    levelsOn(log());
    invoke("StopCutsceneBase", kSkipModeClose, [this] { StopCutsceneBase(); });
}

Routine CutSceneController::playCutScene() {
    co_await WaitForSeconds{kOpeningShot};
    // The second camera comes on before the opening one goes off, so the view passes straight
    // between them.
    if (GameObject* second = camera(kSecondCamera)) second->setActive(true);
    if (GameObject* opening = camera(kOpeningCamera)) opening->setActive(false);
    co_await WaitForSeconds{kSecondShot};
    OffCutScene();
    co_await WaitForSeconds{kRiderShown};
    Wait();
}

GameObject* CutSceneController::camera(int index) {
    if (index < 0 || index >= static_cast<int>(Cameras.size()) || !Cameras[index]) {
        log().warn(
            str("CutSceneController ", name(), ": no camera ", index, " of ", Cameras.size()));
        return nullptr;
    }
    return Cameras[static_cast<size_t>(index)].get();
}

void CutSceneController::OffCutScene() {
    if (Player) Player->setActive(true);
    if (Lower) Lower->setBool(LowerParameter, true);
    if (Upper) Upper->setBool(UpperParameter, true);
}

void CutSceneController::Wait() {
    closeCutScene(true);
}

void CutSceneController::WaitForBaseLvl() {
    closeCutScene(false);
}

void CutSceneController::StopCutsceneBase() {
    OffCutScene();
    WaitForBaseLvl();
}

// This object is switched off last, once the screens, camera, levels and content have been dealt
// with.
void CutSceneController::closeCutScene(bool switchLevelsOn) {
    setAllActive(CanvasObjects, true);
    if (GameObject* cutSceneCamera = camera(kCutSceneCamera)) cutSceneCamera->setActive(false);
    if (switchLevelsOn) levelsOn(log());
    if (CutSceneParentObj) CutSceneParentObj->setActive(false);
    gameObject().setActive(false);
}

}  // namespace bc
