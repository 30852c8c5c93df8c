// Rectangles of UI objects: anchors, stretching, nesting, scale, and what is not UI.

#include <gtest/gtest.h>

#include "platform/ui/screen_rect.h"
#include "platform/ui/ui_fixture.h"

namespace bc::test {
namespace {

void expectRect(const std::optional<UiRect>& actual, UiRect expected, const std::string& what) {
    ASSERT_TRUE(actual.has_value()) << what;
    EXPECT_NEAR(actual->x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual->y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual->width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual->height, expected.height, 1e-3) << what;
}

class GeometryTest : public ::testing::Test, public UiFixture {};

struct PlacementCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    UiRect expected;
};

TEST_F(GeometryTest, AnchorsPivotPositionAndSizeOnTheCanvas) {
    const PlacementCase cases[] = {
        {"fixed size at the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {145, 397, 100, 50}},
        {"top-left corner, pivot top-left",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {50, 40},
         {10, 20, 50, 40}},
        {"bottom-right corner, moved in",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {80, 30},
         {300, 804, 80, 30}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 390, 844}},
        {"stretch shrunk by the size delta",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {10, 20, 370, 804}},
        {"top bar stretched across",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 30},
         {-40, 60},
         {20, 30, 350, 60}},
        {"centred pivot, anchored to the top",
         {0.5f, 0},
         {0.5f, 0},
         {0.5f, 0.5f},
         {0, 100},
         {200, 100},
         {95, 50, 200, 100}},
    };
    GameObject& canvas = makeCanvas("Canvas");
    for (const auto& c : cases) {
        GameObject& go = engine.createObject(c.what, &canvas.transform());
        auto& rt = go.addComponent<RectTransform>();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.sizeDelta = c.size;
        rt.setAnchoredPosition(c.position);
        expectRect(rectOf(go), c.expected, c.what);
    }
}

TEST_F(GeometryTest, ChildrenArePlacedInsideTheirParent) {
    GameObject& canvas = makeCanvas("Canvas");
    GameObject& panel = makeBox(canvas, "Panel", {40, 100, 200, 300});
    GameObject& inset = engine.createObject("Inset", &panel.transform());
    inset.addComponent<RectTransform>().stretch(10, 20, 30, 40);
    GameObject& plain = engine.createObject("NoRect", &panel.transform());
    GameObject& corner = makeBox(inset, "Corner", {5, 5, 10, 10});

    expectRect(rectOf(inset), {50, 120, 160, 240}, "stretched with margins");
    expectRect(rectOf(plain), {40, 100, 200, 300}, "no RectTransform covers the parent");
    expectRect(rectOf(corner), {55, 125, 10, 10}, "grandchild");
    expectRect(rectOf(canvas), {0, 0, kCanvasWidth, kCanvasHeight}, "the canvas is the screen");

    panel.setActive(false);
    expectRect(rectOf(corner), {55, 125, 10, 10}, "an inactive object keeps its rectangle");
    EXPECT_FALSE(rectOf(engine.createObject("World")).has_value()) << "not under a canvas";
}

TEST_F(GeometryTest, ScaleGrowsTheRectangleAboutThePivotAndCarriesToChildren) {
    GameObject& canvas = makeCanvas("Canvas");
    GameObject& popup = engine.createObject("Popup", &canvas.transform());
    popup.addComponent<RectTransform>().sizeDelta = {200, 100};  // centred, pivot in the middle
    popup.transform().setLocalScale({2, 2, 1});
    GameObject& corner = makeBox(popup, "Corner", {0, 0, 10, 10});

    expectRect(rectOf(popup), {-5, 322, 400, 200}, "scaled about its centre");
    expectRect(rectOf(corner), {-5, 322, 20, 20}, "child scaled with its parent");
}

TEST_F(GeometryTest, AnchoredPositionIsTheLocalPositionSoMoveTweensMoveUi) {
    GameObject& canvas = makeCanvas("Canvas");
    GameObject& coin = makeBox(canvas, "Coin", {10, 10, 20, 20});
    engine.tweens().localMove(coin.transform(), {110, 60, 0}, 0.5f);
    driver.advance(1.0);
    expectRect(rectOf(coin), {110, 60, 20, 20}, "after the move");
    EXPECT_EQ(coin.getComponent<RectTransform>()->anchoredPosition(), (Vec2{110, 60}));
}

}  // namespace
}  // namespace bc::test
