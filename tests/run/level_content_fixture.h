#pragma once
// A small world for the level-content tests: the game-world fixture (profile, analytics, memory
// preference store) with the level flow manager and its level objects, gameplay screen, win
// panel and win statistics labels, the scene registry, and the level-end judge. The level table
// of the profile holds ten levels with 0 to 9 enemies (level i has i enemies).

#include <string>
#include <vector>

#include "data/global_constant.h"
#include "data/reference_manager.h"
#include "level/game_play_manager.h"
#include "level/game_world_fixture.h"
#include "platform/ui/text.h"
#include "run/spawner.h"

namespace bc::test {

inline GameObject& drawn(GameObject& object, Shape shape, Vec3 size, Colour colour) {
    object.visual() = {shape, size, colour, object.name()};
    return object;
}

struct LevelContentFixture : GameWorldFixture {
    GamePlayManager* flow = nullptr;
    std::vector<GameObject*> levels;
    GameObject* gameplayPanel = nullptr;
    GameObject* winPanel = nullptr;
    Text* winAccuracy = nullptr;
    Text* winHeadshot = nullptr;
    Text* winKills = nullptr;
    ReferenceManager* registry = nullptr;
    Spawner* spawner = nullptr;

    LevelContentFixture() {
        GlobalConstant::IsGameOver = false;
        for (int i = 0; i < 10; ++i) {
            bl_LevelData::Level level;
            level.Title = str("Level ", i + 1);
            level.Reward = 100 * (i + 1);
            level._enemyData.resize(static_cast<size_t>(i));
            profile->levelData.Levels.push_back(level);
        }
    }

    Text& label(const std::string& name) { return engine.createObject(name).addComponent<Text>(); }

    // The gameplay side of the menu scene with `levelCount` level objects and, when asked, the
    // level-end judge. Builds inside engine.build so that Awake sees every field; `extra` adds
    // more objects to the same build.
    void makeLevel(int levelCount, bool withSpawner = true,
                   const std::function<void()>& extra = {}) {
        engine.build([&] {
            GameObject& root = engine.createObject("GamePlayManager");
            flow = &root.addComponent<GamePlayManager>();
            for (int i = 0; i < levelCount; ++i) {
                GameObject& level = drawn(engine.createObject(str("Level", i + 1)), Shape::Plane,
                                          {100, 0, 100}, {0.4f, 0.7f, 0.3f});
                levels.push_back(&level);
                flow->Levels.push_back(&level);
            }
            gameplayPanel = &engine.createObject("GampePlayPanel");
            winPanel = &engine.createObject("WinPanel");
            winPanel->setActive(false);
            flow->GampePlayPanel = gameplayPanel;
            flow->WinPanel = winPanel;
            flow->winAccuracy = winAccuracy = &label("winAccuracy");
            flow->winHeadshot = winHeadshot = &label("winHeadshot");
            flow->winKills = winKills = &label("winKills");

            registry = &engine.createObject("ReferenceManager").addComponent<ReferenceManager>();
            if (withSpawner) spawner = &engine.createObject("Spawner").addComponent<Spawner>();
            if (extra) extra();
        });
    }

    // Whether the win step has run and the panel is up.
    bool winShown() const { return winPanel && winPanel->activeSelf(); }
};

}  // namespace bc::test
