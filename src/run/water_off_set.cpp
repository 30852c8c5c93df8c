/*
 * Computes the offset from total game time, not by accumulation: at speed 0.5, ten seconds give 5.
 */
#include "run/water_off_set.h"

#include "platform/engine/engine.h"
#include "platform/world/mesh_renderer.h"

namespace bc {

void WaterOffSet::Update() {
    if (!rend) return;
    rend->material.mainTextureOffset = Vec2{engine().time().time() * scrollSpeed, 0};
}

}  // namespace bc
