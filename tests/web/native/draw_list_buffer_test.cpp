// The draw list as the page reads it: the words at the offsets game_page.js uses.

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>

#include "app/web/draw_list_buffer.h"

namespace bc::web::test {
namespace {

// Encodes a small draw list and reads the bytes back by word index, the way the page does. The
// buffer holds a header, fixed-size command records, the points and then the text bytes, so where
// the later parts start depends on the counts before them. Reader turns a word index into a byte
// offset and copies the word out, which needs no alignment, and command finds a field by skipping
// the header and the earlier records.
struct Reader {
    const DrawListBuffer& buffer;
    std::uint32_t word(std::size_t index) const {
        std::uint32_t w = 0;
        std::memcpy(&w, buffer.data() + index * 4, 4);
        return w;
    }
    float real(std::size_t index) const { return std::bit_cast<float>(word(index)); }
    std::size_t command(std::size_t n, std::size_t field) const {
        return kHeaderWords + n * kCommandWords + field;
    }
};

TEST(DrawListBufferTest, HeaderCommandsPointsAndTextsSitWhereThePageReadsThem) {
    DrawList list;
    list.background = {0.1f, 0.2f, 0.3f, 1};
    list.letterbox = {0, 0, 0, 1};
    list.fit = WindowFit::forWindow(780, 2000);
    const Vec2 triangle[] = {{1, 2}, {3, 4}, {5, 6}};
    list.addPolygon(triangle, {1, 0, 0, 0.5f});
    list.addText("caf\xc3\xa9", {10, 20, 100, 30}, 18, {1, 1, 1, 1}, TextAlign::Right);
    list.addRect({7, 8, 9, 10}, {0, 1, 0, 1});
    list.addText("a\nb", {0, 0, 390, 50}, 12, {1, 1, 0, 1}, TextAlign::Left);

    DrawListBuffer buffer;
    buffer.encode(list);
    Reader r{buffer};
    EXPECT_EQ(r.word(0), kDrawListMagic);
    // Comparing bytes pins the byte order as well, which the word comparison above cannot do
    // because it reads in the machine's own order.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data()), 4), "BCDL");
    EXPECT_EQ(r.word(1), kDrawListVersion);
    EXPECT_EQ(r.word(2), 4u);
    // Only the triangle adds to the point count; the rectangle keeps its numbers in its own
    // record.
    EXPECT_EQ(r.word(3), 3u);
    EXPECT_EQ(r.word(4), 8u);  // "café" is five bytes, "a\nb" three
    EXPECT_EQ(r.real(6), 0.2f);
    EXPECT_EQ(r.real(13), list.fit.scale);
    EXPECT_EQ(r.real(15), list.fit.offset.y);
    EXPECT_EQ(r.word(16), 780u);
    EXPECT_EQ(r.word(17), 2000u);

    EXPECT_EQ(r.word(r.command(0, 0)) & 0xff, 0u);  // polygon
    EXPECT_EQ(r.real(r.command(0, 4)), 0.5f);
    EXPECT_EQ(r.word(r.command(0, 6)), 3u);
    // The low byte holds the kind and the next one the alignment, so the word is 2 + 2 * 256 =
    // 514.
    EXPECT_EQ(r.word(r.command(1, 0)), 2u | 2u << 8);  // right-aligned text
    EXPECT_EQ(r.real(r.command(1, 11)), 18.0f);
    EXPECT_EQ(r.word(r.command(1, 12)), 0u);
    EXPECT_EQ(r.word(r.command(1, 13)), 5u);
    EXPECT_EQ(r.word(r.command(2, 0)) & 0xff, 1u);
    EXPECT_EQ(r.real(r.command(2, 10)), 10.0f);
    // Offsets and lengths count bytes within the text block: the first text fills bytes 0 to 4, so
    // the second starts at 5 with no terminator between them.
    EXPECT_EQ(r.word(r.command(3, 12)), 5u);
    EXPECT_EQ(r.word(r.command(3, 13)), 3u);

    const std::size_t points = kHeaderWords + 4 * kCommandWords;
    // Points take two words each, so word 5 is the y of the third point.
    EXPECT_EQ(r.real(points + 5), 6.0f);
    // The three points fill six words; the factor of 4 turns the word index into a byte offset.
    const std::size_t texts = (points + 6) * 4;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.data()) + texts, 8),
              "caf\xc3\xa9"
              "a\nb");
    EXPECT_EQ(buffer.size(), texts + 8);

    list.clear();
    // The same buffer is used again, so its size has to shrink to the header alone.
    buffer.encode(list);
    EXPECT_EQ(buffer.size(), kHeaderWords * 4) << "an empty frame leaves nothing of the last";
}

}  // namespace
}  // namespace bc::web::test
