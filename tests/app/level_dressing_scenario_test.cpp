// The menu holds every level but dresses (road, town, the models of people and movers) only the
// one it shows: on the shipped content, from a fresh profile and from a stored later level, and
// a restart after a crash puts up the same road meshes again instead of making new ones.

#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app_fixture.h"
#include "platform/engine/visual.h"

namespace bc::app::test {
namespace {

class LevelDressingScenarioTest : public ScenarioTest {
protected:
    GameObject* levelRoot(int number) {
        const std::string name = "Level" + std::to_string(number);
        for (GameObject* o : session->engine().findAllObjects(true)) {
            if (o->name() == name) return o;
        }
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    // The dressing of a level: what hangs below its road and its town.
    int dressing(int number) {
        GameObject* level = levelRoot(number);
        if (!level) return -1;
        int parts = 0;
        for (Transform* child : level->transform().children()) {
            const std::string& name = child->gameObject().name();
            if (name == "Road" || name == "Scenery") parts += child->childCount();
        }
        return parts;
    }
    std::set<const MeshGeometry*> roadMeshes(int number) {
        std::set<const MeshGeometry*> meshes;
        for (Transform* child : levelRoot(number)->transform().children()) {
            if (child->gameObject().name() != "Road") continue;
            for (Transform* piece : child->children())
                meshes.insert(piece->gameObject().visual().mesh.get());
        }
        return meshes;
    }
};

TEST_F(LevelDressingScenarioTest, OnlyTheLevelShownIsDressedFromAFreshProfile) {
    start();
    play("wait-until TapToStart 20\n");
    EXPECT_GT(dressing(1), 50) << "the first level's road and town";
    for (int level = 2; level <= 10; ++level) EXPECT_EQ(dressing(level), 0) << "Level" << level;
}

TEST_F(LevelDressingScenarioTest, AStoredLevelIsDressedAndARestartReusesItsRoad) {
    ASSERT_EQ(
        command({"prefs", "set", "BrindlecourtCurrentLevel", "int", "9", "--data", data.string()}),
        0)
        << cmdErr.str();
    start();
    play("wait-until TapToStart 20\n");
    const int dressed = dressing(10);
    EXPECT_GT(dressed, 100);
    for (int level = 1; level <= 9; ++level) EXPECT_EQ(dressing(level), 0) << "Level" << level;
    const std::set<const MeshGeometry*> before = roadMeshes(10);

    // Ride as the demo does: into a crash, restart, and wait for the traffic the next time.
    std::ostringstream narration;
    ASSERT_EQ(rideUntilWon(narration), RideOutcome::Won) << narration.str();
    ASSERT_NE(narration.str().find("waiting for the traffic"), std::string::npos)
        << "no restart after a crash: " << narration.str();
    EXPECT_EQ(dressing(10), dressed);
    EXPECT_EQ(roadMeshes(10), before) << "the rebuilt level draws the meshes it drew before";
}

}  // namespace
}  // namespace bc::app::test
