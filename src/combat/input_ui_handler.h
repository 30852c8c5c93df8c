#pragma once
// The shooting screen: the magazine count, the reload bar that drains with five clicks, the
// "spotted" marker, the hurt flash and the zoom button, whose listeners register on the
// class-wide `clickZoom`. It only reacts to shots; firing them is the gun's business.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/ui/ui_event.h"

namespace bc {

class Image;
class Text;
class Button;

using OnClickZoomButtonDelegate = UiEvent<>;

class InputUIHandler : public Component {
public:
    static inline OnClickZoomButtonDelegate clickZoom;

    // Between reload steps: in practice one frame.
    static constexpr float kReloadStepWait = 0.0005f;
    static constexpr float kReloadStartWait = 0.5f;
    static constexpr float kReloadStep = 0.012f;
    static constexpr float kHurtFadeSeconds = 3.0f;

    int bulletCount = 5;
    int startbulletCount = 5;
    Ref<Image> ReloadBar;
    Ref<Text> BulletCountText;
    Ref<GameObject> reloadObject;  // carries the reload click's sound source
    Ref<GameObject> spotted;
    Ref<Image> HealthBar;
    Ref<Image> PlayerHurtImage;
    Ref<Button> ShootButton;
    Ref<GameObject> zoomOutPanel;
    Ref<GameObject> CrosshairDot;
    Ref<GameObject> Crosshair;
    Ref<GameObject> ZoomPanelUI;

    void playerShot();
    void OnClickZoomButton();
    void PlayerHurtImageIsActive();
    Routine Reload();

    // Whether a reload routine is draining the bar.
    bool reloading() const { return reloads_ > 0; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void showCount();
    int reloads_ = 0;
};

}  // namespace bc
