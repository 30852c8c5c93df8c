// The draw list hands backends only what they can draw.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/view/draw_list.h"

namespace bc {
namespace {

// Checks the draw list from both ends: what goes in must come back in order with its own points
// and text, and what cannot be drawn must leave no trace. Commands refer to points and texts kept
// in the list, by `first` and `count` or by `textIndex`, so reading one back goes through the
// list, which checks the command's kind and range.
TEST(DrawListTest, KeepsCommandsInOrderWithTheirPointsAndTexts) {
    DrawList list;
    const Vec2 triangle[] = {{0, 0}, {10, 0}, {0, 10}};
    const Vec2 quad[] = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
    list.addPolygon(triangle, {1, 0, 0, 1});
    list.addText("Level 1", {0, 0, 100, 40}, 24, {1, 1, 1, 1}, TextAlign::Left);
    list.addRect({5, 5, 10, 10}, {0, 1, 0, 0.5f});
    list.addPolygon(quad, {0, 0, 1, 1});
    ASSERT_EQ(list.commands().size(), 4u);
    EXPECT_EQ(list.commands()[0].kind, DrawKind::Polygon);
    EXPECT_EQ(list.commands()[1].kind, DrawKind::Text);
    EXPECT_EQ(list.commands()[2].kind, DrawKind::Rect);
    const auto second = list.polygon(list.commands()[3]);
    ASSERT_EQ(second.size(), 4u);
    // The triangle's points went in first; reading from the start of the points would give {0, 10}
    // here. The inner parentheses keep the macro from splitting its arguments at the comma in the
    // braces.
    EXPECT_EQ(second[2], (Vec2{2, 2}));
    EXPECT_EQ(list.text(list.commands()[1]), "Level 1");
    EXPECT_TRUE(list.polygon(list.commands()[1]).empty()) << "a text has no points";
    EXPECT_EQ(list.text(list.commands()[0]), "") << "a polygon has no text";

    list.clear();
    EXPECT_TRUE(list.commands().empty());
    EXPECT_TRUE(list.points().empty());
    EXPECT_TRUE(list.texts().empty());
}

TEST(DrawListTest, DropsWhatCannotBeDrawn) {
    // NaN makes every ordered comparison false, so a plain "size <= 0" test would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    DrawList list;
    const Vec2 line[] = {{0, 0}, {10, 10}};
    // The bad point comes second, after one that is good, so a list that stored points while
    // checking them would leave the first behind.
    const Vec2 broken[] = {{0, 0}, {nan, 1}, {1, 1}};
    const Vec2 far[] = {{0, 0}, {inf, 1}, {1, 1}};
    const Vec2 fine[] = {{0, 0}, {1, 0}, {1, 1}};
    list.addPolygon(line, {1, 1, 1, 1});
    list.addPolygon(broken, {1, 1, 1, 1});
    list.addPolygon(far, {1, 1, 1, 1});
    // The shape is sound here, so only the alpha, zero and then NaN, can be the reason to drop it.
    list.addPolygon(fine, {1, 1, 1, 0});
    list.addPolygon(fine, {1, 1, 1, nan});
    list.addRect({0, 0, 0, 10}, {1, 1, 1, 1});
    list.addRect({0, 0, nan, 10}, {1, 1, 1, 1});
    list.addRect({0, 0, 10, -1}, {1, 1, 1, 1});
    list.addText("", {0, 0, 10, 10}, 12, {1, 1, 1, 1}, TextAlign::Centre);
    list.addText("x", {0, 0, 10, 10}, 0, {1, 1, 1, 1}, TextAlign::Centre);
    list.addText("x", {0, 0, 10, 10}, nan, {1, 1, 1, 1}, TextAlign::Centre);
    list.addText("x", {inf, 0, 10, 10}, 12, {1, 1, 1, 1}, TextAlign::Centre);
    EXPECT_TRUE(list.commands().empty());
    EXPECT_TRUE(list.points().empty()) << "nothing half-added";

    // A command that does not belong to this list reads as nothing, never out of range.
    DrawCommand stray;
    // The list is still empty, so points 5 to 7 and text 9 all lie past its end.
    stray.kind = DrawKind::Polygon;
    stray.first = 5;
    stray.count = 3;
    EXPECT_TRUE(list.polygon(stray).empty());
    // The kind has to change too, or the text would come back empty for the wrong kind and the
    // index would go untested.
    stray.kind = DrawKind::Text;
    stray.textIndex = 9;
    EXPECT_EQ(list.text(stray), "");
}

}  // namespace
}  // namespace bc
