#include "run/timeline_speed.h"

#include "platform/engine/engine.h"
#include "platform/world/cut_scene_player.h"

namespace bc {

void TimelineSpeed::Start() {
    pd = Ref<CutScenePlayer>(getComponent<CutScenePlayer>());
    if (!pd) {
        log().warn(str("TimelineSpeed ", name(), ": no cut-scene player on this object"));
        return;
    }
    // The player refuses a negative speed with its own log line and keeps the one it has.
    pd->setSpeed(newSpeed);
}

}  // namespace bc
