#pragma once
// Text as textured quads: the game's font packed once into a single-channel atlas (the Latin-1
// range, large enough to stay sharp on high-density screens; a GPU backend uploads it with
// mipmaps for small sizes), and lines laid out glyph by glyph. Sizes are a line's height in the
// units the caller works in; characters outside the atlas show as '?'.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

namespace bc {

// The game's face: round and friendly, readable small. The page embeds the same file.
inline constexpr const char* kGameFontPath =
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

struct GlyphQuad {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // y down
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

class GlyphAtlas {
public:
    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Packs the font (a TrueType file's bytes); false with `why` when it cannot be read.
    bool load(std::vector<unsigned char> font, std::string& why);
    // The same from a font file.
    bool loadFile(const std::string& path, std::string& why);
    bool ready() const { return ready_; }

    int width() const { return width_; }
    int height() const { return height_; }
    // Coverage 0..255, rows top to bottom.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // The distance from one line's top to the next's, and a line's width, at `size`.
    float lineSkip(float size) const;
    float lineWidth(std::string_view line, float size) const;
    // Appends the line's glyphs with the line's top left corner at `topLeft`.
    void layLine(std::string_view line, float size, Vec2 topLeft,
                 std::vector<GlyphQuad>& out) const;

private:
    struct Packed;
    // The glyph for a code point, or the one for '?'.
    int glyphIndex(std::uint32_t codePoint) const;

    std::vector<unsigned char> font_;
    std::unique_ptr<Packed> packed_;
    std::vector<std::uint8_t> pixels_;
    int width_ = 0, height_ = 0;
    float ascent_ = 0, lineSkip_ = 0;  // at the packed size
    bool ready_ = false;
};

// Code points of UTF-8 text; a broken sequence gives U+FFFD and moves on.
std::vector<std::uint32_t> decodeUtf8(std::string_view text);

}  // namespace bc
