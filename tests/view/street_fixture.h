#pragma once
// A small street for the world's tests: a camera up behind the origin looking down at it, and
// a level root that runs a component so the shapes under it are found.

#include <string>

#include "platform/engine/engine_fixture.h"
#include "platform/world/camera.h"
#include "platform/world/camera_registry.h"
#include "platform/world/mesh_renderer.h"

namespace bc::test {

struct StreetBase : EngineFixture {
    StreetBase() {
        engine.addService<CameraRegistry>();
        GameObject& eye = engine.createObject("Eye");
        eye.transform().setPosition({0, 6, -10});
        eye.transform().setRotation(Quat::lookRotation(Vec3{0, -6, 10}.normalized()));
        camera = &eye.addComponent<Camera>();
        camera->fieldOfView = 60;
        // Level roots run components; what they hold is only shapes.
        level = &engine.createObject("Level");
        level->addComponent<MeshRenderer>().setEnabled(false);
    }

    GameObject& piece(const std::string& name, Shape shape, Vec3 size, Vec3 position,
                      Colour colour) {
        GameObject& o = engine.createObject(name, &level->transform());
        o.visual() = {shape, size, colour, name};
        o.transform().setPosition(position);
        return o;
    }

    Camera* camera = nullptr;
    GameObject* level = nullptr;
};

}  // namespace bc::test
