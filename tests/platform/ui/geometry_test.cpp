// Rectangles of UI objects: anchors, stretching, nesting, scale, and what is not UI.

#include <gtest/gtest.h>

#include <cstring>

#include "platform/ui/screen_rect.h"
#include "platform/ui/ui_fixture.h"

namespace bc::test {
namespace {

// Places objects under a 390 x 844 canvas and compares the rectangles worked out for them with
// ones computed by hand, through a helper that allows a thousandth of error. The cases build up
// from a single anchored object to nesting, scale and a move tween. One test instead demands bit
// equality between two ways of computing the same rectangle. The helper stops at a missing
// rectangle, since reading its fields would be undefined.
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
    // The size is the anchor span times the parent's size plus the size delta, and the position is
    // where the pivot lies relative to the anchor. For the bottom-right case, 390 - 10 - 80 gives
    // x = 300 and 844 - 10 - 30 gives y = 804. For the shrunk stretch, 390 - 20 = 370 wide about
    // the centre 195 gives x = 10.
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
        // The objects are siblings on one canvas and stay there while later cases run, so a case
        // also shows that its siblings do not affect it.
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
    // The margins run left, top, right, bottom: x = 40 + 10, y = 100 + 20, width = 200 - 10 - 30
    // and height = 300 - 20 - 40.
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
    // Unscaled, the popup would be at (95, 372). Doubling it about the centre (195, 422) moves the
    // corner to (195 - 200, 422 - 100), which is (-5, 322).
    popup.addComponent<RectTransform>().sizeDelta = {200, 100};  // centred, pivot in the middle
    popup.transform().setLocalScale({2, 2, 1});
    GameObject& corner = makeBox(popup, "Corner", {0, 0, 10, 10});

    expectRect(rectOf(popup), {-5, 322, 400, 200}, "scaled about its centre");
    expectRect(rectOf(corner), {-5, 322, 20, 20}, "child scaled with its parent");
}

// The layout reads only an object's own rectangle and its children's sizes: worked out alone
// they must be the very bits of the full frame, down a tree with a nested canvas, an object
// without a RectTransform, uneven anchors, pivots and scales.
TEST_F(GeometryTest, OwnRectangleAndSizeAloneAreTheFullFramesBits) {
    GameObject& root = makeCanvas("Root");
    GameObject& nested = makeCanvas("Nested");
    nested.transform().setParent(&root.transform());
    // The nested canvas is given a RectTransform and uneven margins, so its rectangle differs from
    // the root's and a mix-up of the two would show.
    nested.addComponent<RectTransform>().stretch(3.3f, 7.1f, 0.7f, 1.9f);
    GameObject& panel = engine.createObject("Panel", &nested.transform());
    auto& rt = panel.addComponent<RectTransform>();
    rt.anchorMin = {0.13f, 0.31f};
    rt.anchorMax = {0.77f, 0.61f};
    rt.pivot = {0.37f, 0.91f};
    rt.sizeDelta = {-12.3f, 45.6f};
    rt.setAnchoredPosition({7.7f, -3.1f});
    panel.transform().setLocalScale({1.7f, 0.3f, 1});
    GameObject& plain = engine.createObject("NoRect", &panel.transform());
    GameObject& leaf = engine.createObject("Leaf", &plain.transform());
    auto& leafRect = leaf.addComponent<RectTransform>();
    leafRect.stretch(1.1f, 2.2f, 3.3f, 4.4f);
    leafRect.pivot = {0.1f, 0.7f};

    // Comparing memory rather than values leaves no tolerance: even 0 and -0, which compare equal
    // as floats, would count as different.
    auto bitsEqual = [](UiRect a, UiRect b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (GameObject* object : {&root, &nested, &panel, &plain, &leaf}) {
        SCOPED_TRACE(object->name());
        const auto local = localRectOf(*object);
        ASSERT_TRUE(local.has_value());
        EXPECT_TRUE(bitsEqual(*local, frameOf(*object)->local));
        // The root has no parent to be placed in, so for it just the local rectangle is compared.
        if (object->transform().parent()) {
            auto* own = object->getComponent<RectTransform>();
            const UiRect parent = frameOf(object->transform().parent()->gameObject())->local;
            // The object without a RectTransform has no size of its own to work out, so the size
            // check skips it.
            if (own) {
                const UiRect full = own->rectIn(parent);
                const Vec2 size = own->sizeIn(parent);
                EXPECT_EQ(std::memcmp(&size.x, &full.width, sizeof(float)), 0);
                EXPECT_EQ(std::memcmp(&size.y, &full.height, sizeof(float)), 0);
            }
        }
    }
    EXPECT_FALSE(localRectOf(engine.createObject("World")).has_value()) << "not under a canvas";
}

TEST_F(GeometryTest, AnchoredPositionIsTheLocalPositionSoMoveTweensMoveUi) {
    GameObject& canvas = makeCanvas("Canvas");
    GameObject& coin = makeBox(canvas, "Coin", {10, 10, 20, 20});
    engine.tweens().localMove(coin.transform(), {110, 60, 0}, 0.5f);
    // Runs for twice the tween's 0.5 s, so the position read is the resting one, not one on the
    // way.
    driver.advance(1.0);
    expectRect(rectOf(coin), {110, 60, 20, 20}, "after the move");
    EXPECT_EQ(coin.getComponent<RectTransform>()->anchoredPosition(), (Vec2{110, 60}));
}

}  // namespace
}  // namespace bc::test
