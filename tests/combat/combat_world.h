#pragma once
// A small world for the combat tests: the level-content world (profile, level flow manager with
// ten level objects, win labels, registry, level-end judge) with physics, the shipped content,
// and helpers to place a player and objects on it.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/physics/physics_world.h"
#include "run/level_content_fixture.h"
#include "scenes/content/content.h"

namespace bc::test {

inline const content::Content& shippedContent() {
    static const content::LoadResult loaded = [] {
        std::filesystem::path dir = std::filesystem::current_path();
        if (const char* source = std::getenv("BC_TEST_SOURCE_DIR"); source && *source) dir = source;
        while (!std::filesystem::exists(dir / "content" / "levels.json") &&
               dir != dir.parent_path()) {
            dir = dir.parent_path();
        }
        return content::loadContent(dir / "content");
    }();
    return *loaded.content;
}

struct CombatWorld : LevelContentFixture {
    PhysicsWorld& physics = engine.addService<PhysicsWorld>(engine.log());

    // The object enemies and guns look for: tagged "Player", at `position`.
    GameObject& player(Vec3 position = Vec3::zero()) {
        GameObject& p = engine.createObject("Player");
        p.setTag("Player");
        p.transform().setPosition(position);
        return p;
    }

    // Frames at 60 fps for `seconds` of game time.
    void run(double seconds) { driver.advance(seconds, 60); }
};

}  // namespace bc::test
