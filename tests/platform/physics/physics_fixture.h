#pragma once
// A small physics scene for tests: an engine with a physics world, helpers that build boxes
// and spheres with or without a body, and a component that writes every contact it hears.

#include <string>
#include <vector>

#include "platform/engine/engine_fixture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace bc::test {

enum class BodyKind { None, Kinematic, Dynamic };

inline const char* bodyKindName(BodyKind kind) {
    switch (kind) {
        case BodyKind::None:
            return "static";
        case BodyKind::Kinematic:
            return "kinematic";
        case BodyKind::Dynamic:
            return "dynamic";
    }
    return "?";
}

// Notes "trigger:<other object>" and "collision:<other object>" and keeps the collisions.
class ContactLog : public Component {
public:
    std::vector<std::string> heard;
    std::vector<Collision> collisions;

    int count(const std::string& entry) const {
        int n = 0;
        for (auto& h : heard) n += h == entry ? 1 : 0;
        return n;
    }

protected:
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("trigger:" + other.gameObject().name());
    }
    void OnCollisionEnter(const Collision& collision) override {
        heard.push_back("collision:" + (collision.gameObject ? collision.gameObject->name() : ""));
        collisions.push_back(collision);
    }
};

struct PhysicsFixture : EngineFixture {
    PhysicsWorld& world = engine.addService<PhysicsWorld>();

    // Contact tests place things around the origin; the ground is moved out of their way and
    // the ground tests bring it back.
    PhysicsFixture() { world.setGroundHeight(-1000); }

    // Bodies made here ignore gravity unless a test asks for it, so they stay where placed.
    Rigidbody* addBody(GameObject& go, BodyKind kind) {
        if (kind == BodyKind::None) return nullptr;
        auto& body = go.addComponent<Rigidbody>();
        body.isKinematic = kind == BodyKind::Kinematic;
        body.useGravity = false;
        return &body;
    }

    GameObject& box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false,
                    BodyKind kind = BodyKind::None) {
        GameObject* go = nullptr;
        engine.build([&] {
            go = &engine.createObject(name);
            go->transform().setPosition(position);
            auto& collider = go->addComponent<BoxCollider>();
            collider.setSize(size);
            collider.isTrigger = trigger;
            addBody(*go, kind);
            go->addComponent<ContactLog>();
        });
        return *go;
    }

    GameObject& sphere(const std::string& name, Vec3 position, float radius, bool trigger = false,
                       BodyKind kind = BodyKind::None) {
        GameObject* go = nullptr;
        engine.build([&] {
            go = &engine.createObject(name);
            go->transform().setPosition(position);
            auto& collider = go->addComponent<SphereCollider>();
            collider.setRadius(radius);
            collider.isTrigger = trigger;
            addBody(*go, kind);
            go->addComponent<ContactLog>();
        });
        return *go;
    }

    static ContactLog& heard(GameObject& go) { return *go.getComponent<ContactLog>(); }

    // One frame at 50 fps: exactly one fixed step.
    void step(int count = 1) { driver.frames(count, 50); }
};

}  // namespace bc::test
