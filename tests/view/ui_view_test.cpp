// The UI part of a frame: what each described element becomes in the draw list, and how the
// logical screen sits in windows of every shape.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/view/presenter.h"
#include "app/view/ui_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace bc {
namespace {

// Builds screen descriptions by hand, draws them into a DrawList and checks the commands' order,
// rectangles, colours and texts. The helpers stack up: element() makes the bare box, image() and
// text() add content, screenOf() wraps the list in one canvas and drawn() runs a UiView over it.
// Elements form a flat list in drawing order, where a larger depth after an element marks its
// child. The last test starts from real widgets instead and goes through the Presenter.
DescribedElement element(const std::string& name, int depth, UiRect rect) {
    DescribedElement e;
    e.name = name;
    e.path = name;
    e.depth = depth;
    e.rect = rect;
    return e;
}

// Fill type, method and amount keep their defaults here; a test that needs them sets them on the
// returned element. With no sprite the image is a plain coloured face.
DescribedElement image(const std::string& name, int depth, UiRect rect, Colour colour,
                       std::string sprite = {}) {
    DescribedElement e = element(name, depth, rect);
    e.image = DescribedImage{std::move(sprite), colour};
    return e;
}

// The same words fill both leading strings of DescribedText, so these cases carry no markup; the
// presenter test covers that.
DescribedElement text(const std::string& name, int depth, UiRect rect, const std::string& words,
                      int size = 24, Colour colour = {1, 1, 1, 1}) {
    DescribedElement e = element(name, depth, rect);
    e.text = DescribedText{words, words, size, colour};
    return e;
}

// Nesting is told by depth and order alone, so callers must list a parent directly before its
// children.
ScreenDescription screenOf(std::vector<DescribedElement> elements) {
    ScreenDescription s;
    s.canvases.push_back({"Canvas", 0, std::move(elements)});
    return s;
}

// A new view and list per call keep one drawing from affecting the next. The filter returns true
// for an element to leave out, and the default hides nothing.
DrawList drawn(const ScreenDescription& s, const UiView::Filter& hidden = {}) {
    DrawList list;
    UiView().draw(s, list, hidden);
    return list;
}

// The gap between the strongest and weakest channel: 0 for white or any grey, 0.86 for the orange
// {0.98, 0.62, 0.12}.
float saturation(Colour c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
}

TEST(WindowFitTest, TheLogicalScreenFitsEveryWindowWithBarsOnTheSpareSides) {
    struct Case {
        int width, height;
        float scale;
        Vec2 offset;
    };
    // The scale is the smaller of width / 390 and height / 844, and the offset is half of what
    // remains. For 195 x 844 the width decides: scale 0.5, picture height 422, so (844 - 422) / 2
    // = 211 above.
    const Case cases[] = {
        {390, 844, 1, {0, 0}},      {780, 1688, 2, {0, 0}},
        {1000, 844, 1, {305, 0}},  // wide: bars left and right
        {390, 1000, 1, {0, 78}},   // tall: bars above and below
        {195, 844, 0.5f, {0, 211}},
    };
    for (const Case& c : cases) {
        const WindowFit fit = WindowFit::forWindow(c.width, c.height);
        EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(fit.offset.x, c.offset.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(fit.offset.y, c.offset.y) << c.width << "x" << c.height;
        // Corners of the logical screen land on the window's centred picture and back.
        const Vec2 corner = fit.toWindow({kCanvasWidth, kCanvasHeight});
        EXPECT_NEAR(corner.x, c.offset.x + kCanvasWidth * c.scale, 1e-3f);
        // Converting there and back must return the same point, or taps would land beside what is
        // drawn.
        const Vec2 back = fit.toLogical(fit.toWindow({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3f);
        EXPECT_NEAR(back.y, 456, 1e-3f);
    }
    const WindowFit none = WindowFit::forWindow(0, 0);
    EXPECT_EQ(none.scale, 0);
    // With a scale of 0 the reverse mapping cannot divide, so it has to answer with the origin.
    EXPECT_EQ(none.toLogical({10, 10}), (Vec2{0, 0})) << "a vanished window maps nowhere, safely";
}

TEST(UiViewTest, PanelsAndImagesAreTheirRectanglesInDrawingOrder) {
    const DrawList list = drawn(screenOf({
        element("Canvas", 0, {0, 0, 390, 844}),
        image("Panel", 1, {0, 0, 390, 844}, {0.1f, 0.1f, 0.2f, 0.9f}),
        image("Clear", 1, {0, 0, 390, 844}, {0, 0, 0, 0}),
        text("Title", 2, {20, 100, 350, 60}, "Brindlecourt", 40),
    }));
    // The first element has neither image nor text, and the clear image has an alpha of 0.
    // Skipping both makes the panel command 0 and the title command 1.
    ASSERT_EQ(list.commands().size(), 2u) << "the canvas itself and a clear image draw nothing";
    const DrawCommand& panel = list.commands()[0];
    EXPECT_EQ(panel.kind, DrawKind::Rect);
    EXPECT_EQ(panel.rect, (UiRect{0, 0, 390, 844}));
    EXPECT_FLOAT_EQ(panel.colour.a, 0.9f);
    const DrawCommand& title = list.commands()[1];
    EXPECT_EQ(title.kind, DrawKind::Text);
    EXPECT_EQ(list.text(title), "Brindlecourt");
    EXPECT_EQ(title.rect, (UiRect{20, 100, 350, 60}));
    EXPECT_FLOAT_EQ(title.fontSize, 40);
    EXPECT_EQ(title.align, TextAlign::Centre);
}

TEST(UiViewTest, FilledImagesShowTheirFilledShare) {
    const UiRect bar{10, 100, 200, 20};
    // Only the method and amount vary, so any difference between the results comes from the fill.
    auto filled = [&](FillMethod method, float amount) {
        DescribedElement e = image("Bar", 1, bar, {0, 1, 0, 1});
        e.image->type = ImageType::Filled;
        e.image->fillMethod = method;
        e.image->fillAmount = amount;
        return drawn(screenOf({e}));
    };
    const DrawList horizontal = filled(FillMethod::Horizontal, 0.25f);
    ASSERT_EQ(horizontal.commands().size(), 1u);
    // A quarter of the width of 200 is 50, with the left edge kept at 10.
    EXPECT_EQ(horizontal.commands()[0].rect, (UiRect{10, 100, 50, 20})) << "from the left";

    const DrawList vertical = filled(FillMethod::Vertical, 0.5f);
    ASSERT_EQ(vertical.commands().size(), 1u);
    // Y grows downwards, so keeping the bottom half of a bar 20 high moves its top from 100 to
    // 110.
    EXPECT_EQ(vertical.commands()[0].rect, (UiRect{10, 110, 200, 10})) << "from the bottom";

    // An empty fill gives no command at all, not a rectangle of zero width.
    EXPECT_TRUE(filled(FillMethod::Horizontal, 0).commands().empty());

    // A radial fill: pieces of a pie from twelve o'clock, each convex, ending where the fill
    // ends; three quarters need three pieces.
    const DrawList radial = filled(FillMethod::Radial360, 0.75f);
    ASSERT_EQ(radial.commands().size(), 3u);
    for (const DrawCommand& c : radial.commands()) {
        const auto p = radial.polygon(c);
        ASSERT_GE(p.size(), 3u);
        float sign = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            const Vec2 a = p[i], b = p[(i + 1) % p.size()], d = p[(i + 2) % p.size()];
            // The cross product of two successive edges, whose sign tells which way the outline
            // turns at b. A convex outline turns the same way at each corner, so the first clear
            // turn sets the sign and the others must match it.
            const float turn = (b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x);
            // Nearly straight corners have a sign decided by rounding, so they are left out.
            if (std::fabs(turn) < 1e-3f) continue;
            if (sign == 0) sign = turn;
            EXPECT_GT(turn * sign, 0) << "convex";
        }
    }
    const auto last = radial.polygon(radial.commands().back());
    // 0.75 of a turn is 270 degrees clockwise from the top, which meets the bar's left edge at
    // half height: x 10, y 110. The check relies on the last piece's final point being the end of
    // the fill.
    EXPECT_NEAR(last.back().x, bar.x, 0.01f) << "three quarters end at nine o'clock";
    EXPECT_NEAR(last.back().y, bar.centre().y, 0.01f);
}

TEST(UiViewTest, ButtonsLookRaisedWhenTheyTakeTapsAndFlatAndGreyWhenTheyDoNot) {
    // The caption has depth 2 and so belongs to the button, while the price at depth 1 is its
    // sibling. That difference decides below which of them is dimmed.
    auto buttonScreen = [](bool interactable) {
        DescribedElement b =
            image("Buy", 1, {100, 500, 190, 60}, {0.98f, 0.62f, 0.12f, 1}, "button");
        b.button = DescribedButton{interactable};
        return screenOf(
            {b, text("BuyText", 2, {100, 500, 190, 60}, "Buy", 26, {0.1f, 0.08f, 0.05f, 1}),
             text("Price", 1, {100, 570, 190, 30}, "500")});
    };
    const DrawList live = drawn(buttonScreen(true));
    const DrawList dead = drawn(buttonScreen(false));
    // Raised: a darker edge, then the face; flat: the face alone.
    ASSERT_EQ(live.commands().size(), 4u);
    // The missing edge shifts the indices by one: live is edge, face, caption, price, and dead is
    // face, caption, price.
    ASSERT_EQ(dead.commands().size(), 3u);
    const Colour liveFace = live.commands()[1].colour, deadFace = dead.commands()[0].colour;
    EXPECT_LT(live.commands()[0].colour.r, liveFace.r);
    EXPECT_LT(saturation(deadFace), saturation(liveFace) / 2) << "greyed";
    EXPECT_LT(deadFace.a, liveFace.a);
    // Both rounded where backends can round; the raised one's edge and face alike.
    EXPECT_GT(live.commands()[1].radius, 0);
    EXPECT_FLOAT_EQ(live.commands()[0].radius, live.commands()[1].radius);
    // Half the button's height of 60 is the largest radius that still makes sense, where the ends
    // become half circles.
    EXPECT_LE(live.commands()[1].radius, 60 * 0.5f);
    EXPECT_GT(dead.commands()[0].radius, 0);
    // The caption inside the button is dimmed with it; the label beside it is not.
    EXPECT_LT(dead.commands()[1].colour.a, live.commands()[2].colour.a);
    // The whole colour is compared, so neither greying nor fading may leak from the button to its
    // sibling.
    EXPECT_EQ(dead.commands()[2].colour, live.commands()[3].colour);
    // No sprite name on a button: its caption says what it is.
    for (const std::string& t : live.texts()) EXPECT_NE(t, "button");
}

TEST(UiViewTest, SpritesAreDrawnAsPicturesNeverAsTheirNames) {
    const UiRect icon{10, 10, 40, 40};
    auto drawnSprite = [&](const std::string& sprite, float alpha = 1) {
        return drawn(screenOf({image("Icon", 1, icon, {1, 0.8f, 0.1f, alpha}, sprite)}));
    };
    for (const char* sprite : {"coin", "cash", "gear", "lock", "star", "music_off", "shop-item-3",
                               "shop-item-20", "shopkeeper-female-2", "level_current"}) {
        const DrawList list = drawnSprite(sprite);
        // One command would be just the plain face that an unknown name gets, so two or more show
        // that a picture was found.
        EXPECT_GE(list.commands().size(), 2u) << sprite << " is a picture of several shapes";
        for (const std::string& t : list.texts()) EXPECT_NE(t, sprite);
        for (const DrawCommand& c : list.commands()) {
            // Rectangles keep their extent in `rect` and polygons in their points, so the bounds
            // are checked for both, with one unit of slack.
            if (c.kind == DrawKind::Rect) {
                EXPECT_LE(c.rect.right(), icon.right() + 1) << sprite << " stays in its box";
                EXPECT_GE(c.rect.x, icon.x - 1) << sprite;
            }
            for (Vec2 p : list.polygon(c)) {
                EXPECT_GE(p.x, icon.x - 1) << sprite;
                EXPECT_LE(p.x, icon.right() + 1) << sprite;
            }
        }
    }
    // A picture fades with its image.
    const DrawList faded = drawnSprite("coin", 0.5f);
    // The image's alpha scales each shape of the picture, so none may be more opaque than 0.5; the
    // small extra absorbs rounding.
    for (const DrawCommand& c : faded.commands()) EXPECT_LE(c.colour.a, 0.5f + 1e-4f);
    // A name the game has no picture for is its plain face, still without the name.
    const DrawList unknown = drawnSprite("no-such-picture");
    // The single rectangle is the fallback, and drawnSprite's default alpha of 1 keeps it from
    // being skipped as clear.
    ASSERT_EQ(unknown.commands().size(), 1u);
    EXPECT_EQ(unknown.commands()[0].kind, DrawKind::Rect);
    EXPECT_TRUE(drawnSprite("shop-item-").texts().empty()) << "a family name needs its number";
}

// The win panel's meter: four coloured bands labelled with their multipliers, and a needle
// that turns about its foot, so its tip points into the band the game reads.
TEST(UiViewTest, TheRewardMeterShowsColouredLabelledBandsAndATurningNeedle) {
    const DrawList bands = drawn(
        screenOf({image("Bands", 1, {35, 400, 320, 160}, {1, 1, 1, 1}, "reward-meter-bands")}));
    EXPECT_EQ(bands.texts(), (std::vector<std::string>{"x2", "x3", "x4", "x5"}));
    std::vector<Colour> colours;
    for (const DrawCommand& c : bands.commands()) {
        // The saturation limit drops white and greyish parts such as outlines, and the search
        // keeps one copy of a colour used by several polygons.
        if (c.kind == DrawKind::Polygon && saturation(c.colour) > 0.3f &&
            std::find(colours.begin(), colours.end(), c.colour) == colours.end())
            colours.push_back(c.colour);
    }
    EXPECT_EQ(colours.size(), 4u) << "each band its own colour, none of them white";

    auto tipAt = [](float degrees) {
        DescribedElement needle =
            image("Needle", 1, {190, 420, 10, 140}, {1, 1, 1, 1}, "reward-meter-needle");
        needle.rotation = degrees;
        const DrawList list = drawn(screenOf({needle}));
        // Y grows downwards, so the highest point has the smallest y. Starting at 1e9 lets the
        // first polygon point replace it.
        Vec2 highest{0, 1e9f};
        for (const DrawCommand& c : list.commands())
            for (Vec2 p : list.polygon(c))
                if (p.y < highest.y) highest = p;
        return highest;
    };
    EXPECT_NEAR(tipAt(0).x, 195, 1) << "upright: straight above its foot";
    // The foot is at x 195 and the needle is 140 long, so at 60 degrees the tip moves about 140 *
    // sin 60 = 121 sideways, past the 100 asked for.
    EXPECT_LT(tipAt(60).x, 195 - 100) << "positive angles lean left";
    EXPECT_GT(tipAt(-60).x, 195 + 100);
    // Leaning lowers the tip: at 60 degrees it stands about 140 * cos 60 = 70 above the foot
    // instead of 140.
    EXPECT_GT(tipAt(-60).y, tipAt(0).y);
}

TEST(UiViewTest, HiddenElementsTakeTheirChildrenWith) {
    const ScreenDescription s = screenOf({
        image("Panel", 1, {0, 0, 390, 844}, {0, 0, 0, 1}),
        text("Inside", 2, {0, 0, 390, 50}, "inside"),
        text("Beside", 1, {0, 60, 390, 50}, "beside"),
    });
    // The filter names just the panel. "Inside" goes with it because its depth of 2 is greater
    // than the panel's, and "Beside", back at depth 1, ends the hidden run.
    const DrawList list = drawn(s, [](const DescribedElement& e) { return e.name == "Panel"; });
    EXPECT_EQ(list.texts(), (std::vector<std::string>{"beside"}));
}

TEST(UiViewTest, LongTextShrinksToItsWidth) {
    const UiRect box{0, 0, 100, 40};
    // Text that already fits keeps the size asked for; it is not enlarged to fill the box.
    EXPECT_FLOAT_EQ(UiView::fittedFontSize("Go", 24, box), 24);
    // Twenty-one characters in a width of 100 leave less than 5 units for each, far too few at
    // size 24.
    const float shrunk = UiView::fittedFontSize("A rather long caption", 24, box);
    EXPECT_LT(shrunk, 24);
    EXPECT_GE(shrunk, 9) << "never unreadably small";
    // The longest line counts, and letters beyond ASCII count once each.
    EXPECT_FLOAT_EQ(UiView::fittedFontSize("Go\nGo", 24, box), 24);
    // Six bytes but three letters: counting bytes would make accented text look twice as long and
    // could shrink it needlessly.
    EXPECT_FLOAT_EQ(UiView::fittedFontSize("\xC3\xA9\xC3\xA9\xC3\xA9", 24, box), 24);
}

// The real widgets, described by the platform and drawn: what a front end shows for a scene.
TEST(PresenterTest, TheLiveUiIsDrawnFromTheScene) {
    test::UiFixture f;
    GameObject& canvas = f.makeCanvas("Canvas");
    GameObject& panel = f.makeBox(canvas, "Panel", {0, 0, 390, 844});
    panel.addComponent<Image>().colour = {0.2f, 0.3f, 0.5f, 1};
    GameObject& play = f.makeBox(panel, "Play", {95, 700, 200, 80});
    play.addComponent<Image>().colour = {1, 0.6f, 0.1f, 1};
    play.addComponent<Button>();
    GameObject& caption = f.makeBox(play, "PlayText", {0, 0, 200, 80});
    caption.addComponent<Text>().text = "<b>Play</b>";
    // One frame runs before presenting, so the new objects have been through an engine update when
    // they are described.
    f.driver.frames(1);

    Presenter presenter;
    WorldFrame world;
    DrawList list;
    presenter.present(f.engine, WindowFit::forWindow(780, 1688), world, list);
    // A scene without a camera still gets its UI drawn; the world part is merely skipped.
    EXPECT_FALSE(presenter.drewWorld()) << "no camera";
    EXPECT_FLOAT_EQ(list.fit.scale, 2);
    ASSERT_EQ(list.commands().size(), 4u);  // panel, button edge, button face, caption
    EXPECT_EQ(list.commands()[0].rect, (UiRect{0, 0, 390, 844}));
    EXPECT_EQ(list.commands()[1].rect, (UiRect{95, 700, 200, 80}));
    EXPECT_EQ(list.text(list.commands()[3]), "Play") << "markup is not shown";
    // In the window everything is twice as large.
    const Vec2 corner = list.fit.toWindow({list.commands()[1].rect.x, list.commands()[1].rect.y});
    // The window is exactly twice the logical size, so there are no bars to add: 95 * 2 = 190 and
    // 700 * 2 = 1400.
    EXPECT_EQ(corner, (Vec2{190, 1400}));

    presenter.hiddenUi = [](const DescribedElement& e) { return e.name == "Play"; };
    presenter.present(f.engine, WindowFit::forWindow(390, 844), world, list);
    // Hiding the button removes its edge, face and caption, which leaves the panel. The list is
    // the one used above, so a count of 1 also shows that presenting replaces the old commands
    // instead of adding to them.
    EXPECT_EQ(list.commands().size(), 1u);
}

}  // namespace
}  // namespace bc
