// Text for the GPU: the game's font packed into an atlas, lines laid out glyph by glyph at any
// size, and UTF-8 read safely whatever the bytes.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/view/glyph_atlas.h"

namespace bc {
namespace {

// Compares decoded code points with expected lists, then checks the atlas by laying real text and
// holding the quads against its own measures. The atlas is loaded from kGameFontPath first;
// layLine then fills a caller's vector, while lineWidth and lineSkip give the bounds those quads
// must keep. A load that fails returns false, puts its reason in `why` and leaves an atlas that
// can still be called.
TEST(Utf8Test, CodePointsComeOutAndBrokenBytesBecomeReplacements) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::uint32_t> expected;
    };
    // C3 A9 gives 0x03 << 6 | 0x29 = 0xE9. A bad continuation costs just the lead byte, so '('
    // after E2 is still decoded as itself. The "5" is a separate literal because a hex escape
    // would swallow it as another digit.
    const Case cases[] = {
        {"plain", "Go!", {'G', 'o', '!'}},
        {"two bytes", "caf\xC3\xA9", {'c', 'a', 'f', 0xE9}},
        {"three bytes",
         "\xE2\x82\xAC"
         "5",
         {0x20AC, '5'}},
        {"four bytes", "\xF0\x9F\x8D\x95", {0x1F355}},
        {"cut short at the end", "a\xC3", {'a', 0xFFFD}},
        {"a lone continuation", "\x80z", {0xFFFD, 'z'}},
        {"a bad continuation", "\xE2(x", {0xFFFD, '(', 'x'}},
        {"an impossible lead", "\xFFq", {0xFFFD, 'q'}},
    };
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.bytes), c.expected) << c.what;
}

TEST(GlyphAtlasTest, LinesAreLaidOutInOrderAndScaleWithTheirSize) {
    GlyphAtlas atlas;
    std::string why;
    ASSERT_TRUE(atlas.loadFile(kGameFontPath, why)) << why;
    ASSERT_EQ(atlas.pixels().size(), static_cast<size_t>(atlas.width() * atlas.height()));
    EXPECT_GT(std::count_if(atlas.pixels().begin(), atlas.pixels().end(),
                            [](std::uint8_t p) { return p > 128; }),
              10000)
        << "glyphs are in the atlas";

    std::vector<GlyphQuad> quads;
    atlas.layLine("Tap to Start", 20, {100, 50}, quads);
    ASSERT_EQ(quads.size(), 10u) << "one quad per visible glyph, none for spaces";
    for (size_t i = 1; i < quads.size(); ++i) EXPECT_GT(quads[i].x0, quads[i - 1].x0);
    for (const GlyphQuad& q : quads) {
        // One unit of slack on the pen position of 100, 50 lets a glyph's edge overhang slightly.
        EXPECT_GE(q.x0, 99);
        EXPECT_GE(q.y0, 49);
        EXPECT_LE(q.y1, 50 + atlas.lineSkip(20));
        EXPECT_LT(q.u0, q.u1);
        EXPECT_LT(q.v0, q.v1);
        EXPECT_LE(q.u1, 1);
        EXPECT_LE(q.v1, 1);
    }
    const float width = atlas.lineWidth("Tap to Start", 20);
    EXPECT_NEAR(atlas.lineWidth("Tap to Start", 40), 2 * width, 0.01f);
    EXPECT_NEAR(atlas.lineSkip(40), 2 * atlas.lineSkip(20), 0.01f);
    EXPECT_GT(width, 20 * 3);
    // Twelve characters, spaces included, must average under 0.8 of the size: 20 * 12 * 0.8 = 192.
    EXPECT_LT(width, 20 * 12 * 0.8f);
    EXPECT_LE(quads.back().x1, 100 + width + 1);

    // Outside the atlas a glyph shows as '?', never as nothing or out of bounds.
    EXPECT_FLOAT_EQ(atlas.lineWidth("\xE2\x82\xAC", 20), atlas.lineWidth("?", 20));
    // A stray 0x80 decodes to 0xFFFD, which takes the same '?' fallback.
    EXPECT_FLOAT_EQ(atlas.lineWidth("\x80", 20), atlas.lineWidth("?", 20));
}

TEST(GlyphAtlasTest, AnUnreadableFontIsSaidAndLaysOutNothing) {
    GlyphAtlas atlas;
    std::string why;
    EXPECT_FALSE(atlas.load({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}, why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(atlas.loadFile("/nonexistent/font.ttf", why));
    EXPECT_NE(why.find("/nonexistent/font.ttf"), std::string::npos);
    std::vector<GlyphQuad> quads;
    atlas.layLine("Play", 20, {0, 0}, quads);
    EXPECT_TRUE(quads.empty());
    EXPECT_FALSE(atlas.ready());
}

}  // namespace
}  // namespace bc
