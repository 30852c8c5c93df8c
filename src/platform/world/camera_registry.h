#pragma once
// Keeps the enabled cameras of one engine, so the current camera can be found without a
// global list and without searching every object each frame.

#include <cstdint>
#include <vector>

#include "platform/engine/engine_system.h"
#include "platform/engine/ref.h"

namespace bc {

class Camera;

class CameraRegistry : public EngineSystem {
public:
    void add(Camera& camera);
    void remove(Camera& camera);

    // Highest depth wins; on equal depth the camera enabled last.
    Camera* current() const;
    // Every enabled camera, lowest depth first (the order a front end stacks them in).
    std::vector<Camera*> enabledCameras() const;

private:
    struct Entry {
        Ref<Camera> camera;
        uint64_t enabledOrder;
    };
    std::vector<Entry> entries_;
    uint64_t nextOrder_ = 0;
};

}  // namespace bc
