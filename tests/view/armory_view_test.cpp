// The armory's weapon models as the player sees them: drawn by the menu's camera inside the
// see-through top of the Shop screen, above the backdrop of its lower half.

#include <gtest/gtest.h>

#include <algorithm>
#include "platform/world/camera.h"

#include "app/app_fixture.h"
#include "app/view/draw_list.h"
#include "app/view/world_view.h"
#include "platform/engine/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/screen_rect.h"

namespace bc::app::test {
namespace {

bool under(const GameObject& object, const GameObject& root) {
    return &object == &root || object.transform().isChildOf(root.transform());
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
    WorldView view;
    DrawList list;
    ASSERT_TRUE(view.draw(engine, list, [model](const GameObject& o) { return !under(o, *model); }))
        << "the menu has a camera";
    ASSERT_GT(view.polygonCount(), 0u) << "the weapon model is in the camera's view";
    float top = kCanvasHeight, bottom = 0;
    for (const DrawCommand& c : list.commands()) {
        for (Vec2 p : list.polygon(c)) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    }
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
