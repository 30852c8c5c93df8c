#include "scenes/level_combat.h"

#include "scenes/level_frame.h"

namespace bc::scenes {

void buildCombatStretches(const LevelFrame& frame) {
    const auto& stretches = frame.layout().combat;
    if (stretches.empty()) return;
    size_t bombs = 0, targets = 0;
    for (const auto& stretch : stretches) {
        bombs += stretch.bombs.size();
        targets += stretch.targets.size();
    }
    frame.engine().log().info(str("level index ", frame.layout().index, ": ", stretches.size(),
                                  " combat stretch(es) with ", frame.layout().enemyCount(),
                                  " enemies, ", bombs, " bombs and ", targets,
                                  " targets are not built: the combat components are missing"));
}

}  // namespace bc::scenes
