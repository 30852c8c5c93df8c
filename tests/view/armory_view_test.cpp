// The armory's weapon models as the player sees them: drawn by the menu's camera inside the
// see-through top of the Shop screen, above the backdrop of its lower half.

#include <gtest/gtest.h>

#include <algorithm>
#include "platform/world/camera.h"

#include "app/app_fixture.h"
#include "app/view/camera_projection.h"
#include "app/view/world_frame.h"
#include "platform/engine/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/screen_rect.h"

namespace bc::app::test {
namespace {

bool under(const GameObject& object, const GameObject& root) {
    return &object == &root || object.transform().isChildOf(root.transform());
}

// Widens [top, bottom] to the screen rows the corners of a mesh's box land on.
void rowsOf(const CameraProjection& eye, const MeshDraw& m, float& top, float& bottom) {
    Vec3 centre, size = m.size;
    if (m.shape == Shape::Mesh && m.mesh) {
        centre = scaled(m.mesh->boundsCentre(), m.size);
        size = scaled(m.mesh->boundsSize(), m.size);
    }
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 offset{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                          corner & 4 ? 0.5f : -0.5f};
        Vec2 at;
        if (!eye.project(m.position + m.rotation * (centre + scaled(offset, size)), at)) continue;
        top = std::min(top, at.y);
        bottom = std::max(bottom, at.y);
    }
}

class ArmoryViewTest : public ScenarioTest {};

TEST_F(ArmoryViewTest, TheSelectedWeaponsModelIsDrawnInTheOpenTopOfTheScreen) {
    start();
    play("wait-until OnArmouryButton 20\npress OnArmouryButton\nframes 2\n");
    Engine& engine = session->engine();
    GameObject* model = engine.find("GunsModel");
    ASSERT_NE(model, nullptr);
    GameObject* backdrop = engine.find("ArmoryBackdrop");
    ASSERT_NE(backdrop, nullptr);

    ASSERT_NE(Camera::current(engine), nullptr);
    EXPECT_EQ(Camera::current(engine)->name(), "GunsModelCamera");
    WorldFrame frame;
    ASSERT_TRUE(WorldFrameBuilder().build(engine, frame, [model](const GameObject& o) {
        return !under(o, *model);
    })) << "the menu has a camera";
    ASSERT_GT(frame.meshes.size(), 0u) << "the weapon model is in the camera's view";
    const CameraProjection eye = CameraProjection::of(*Camera::current(engine));
    float top = kCanvasHeight, bottom = 0;
    for (const MeshDraw& m : frame.meshes) rowsOf(eye, m, top, bottom);
    const auto covered = rectOf(*backdrop);
    ASSERT_TRUE(covered);
    EXPECT_GT(top, 90) << "below the top bar";
    EXPECT_LT(bottom, covered->y) << "above the backdrop";
    EXPECT_EQ(backdrop->transform().parent()->gameObject().getComponent<Image>()->colour.a, 0)
        << "the screen's own panel lets the model show";

    // Back on the main menu the level's own view returns.
    play("press BackBtn\n");
    ASSERT_NE(Camera::current(engine), nullptr);
    EXPECT_NE(Camera::current(engine)->name(), "GunsModelCamera");
}

}  // namespace
}  // namespace bc::app::test
