/*
 * Records enabled cameras with a rising order number and picks or sorts them by depth, then by
 * that number. Entries hold Refs, so a destroyed camera is skipped when reading and erased by the
 * next add or remove.
 */
#include "platform/world/camera_registry.h"

#include <algorithm>

#include "platform/world/camera.h"

namespace bc {

void CameraRegistry::add(Camera& camera) {
    // Re-adding leaves one entry with a fresh order number, so the camera wins ties again.
    remove(camera);
    entries_.push_back({Ref<Camera>(camera), nextOrder_++});
}

void CameraRegistry::remove(Camera& camera) {
    std::erase_if(entries_, [&](const Entry& e) { return !e.camera || e.camera.get() == &camera; });
}

Camera* CameraRegistry::current() const {
    const Entry* best = nullptr;
    for (const Entry& e : entries_) {
        if (!e.camera) continue;
        // Depths 0, 5, 5 with orders 7, 2, 4 pick the third.
        if (!best || e.camera->depth > best->camera->depth ||
            (e.camera->depth == best->camera->depth && e.enabledOrder > best->enabledOrder)) {
            best = &e;
        }
    }
    return best ? best->camera.get() : nullptr;
}

std::vector<Camera*> CameraRegistry::enabledCameras() const {
    std::vector<const Entry*> live;
    for (const Entry& e : entries_) {
        if (e.camera) live.push_back(&e);
    }
    std::sort(live.begin(), live.end(), [](const Entry* a, const Entry* b) {
        if (a->camera->depth != b->camera->depth) return a->camera->depth < b->camera->depth;
        return a->enabledOrder < b->enabledOrder;
    });
    std::vector<Camera*> cameras;
    for (const Entry* e : live) cameras.push_back(e->camera.get());
    return cameras;
}

}  // namespace bc
