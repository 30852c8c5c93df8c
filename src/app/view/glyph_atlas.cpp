/*
 * Packs a font's glyphs into one bitmap at a fixed size and lays out lines of text as textured
 * quads cut from it. load() has to succeed first; until then measuring a line gives 0 and laying
 * one out adds nothing. Metrics are kept at the packed size and scaled by size / kPackedSize on
 * use, so one atlas serves all font sizes. Text is decoded from UTF-8 the same way for measuring
 * and drawing, which keeps the two in step.
 */
#include "app/view/glyph_atlas.h"

#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace bc {

namespace {

constexpr int kFirst = 32, kCount = 224;  // space .. U+00FF
constexpr float kPackedSize = 72;  // pixels a line: sharp for captions up to about 36 units at 2x
constexpr int kAtlasWidth = 1024, kAtlasHeight = 1024;
// Empty pixels between glyphs, so filtered sampling does not pick up a neighbour's edge.
constexpr int kPadding = 2;

}  // namespace

struct GlyphAtlas::Packed {
    stbtt_fontinfo info;
    stbtt_packedchar chars[kCount];
};

// Defaulted here, where Packed is complete, because destroying packed_ needs its full definition.
GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::load(std::vector<unsigned char> font, std::string& why) {
    // Dropped first, so a failed reload leaves the atlas not ready instead of mixing old and new
    // data.
    ready_ = false;
    // stbtt_fontinfo keeps a pointer into these bytes, so font_ must stay unchanged for as long as
    // packed_->info is used.
    font_ = std::move(font);
    packed_ = std::make_unique<Packed>();
    if (font_.empty() || stbtt_GetNumberOfFonts(font_.data()) < 1 ||
        !stbtt_InitFont(&packed_->info, font_.data(),
                        stbtt_GetFontOffsetForIndex(font_.data(), 0))) {
        why = "the font cannot be read";
        return false;
    }
    pixels_.assign(static_cast<size_t>(kAtlasWidth) * kAtlasHeight, 0);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, pixels_.data(), kAtlasWidth, kAtlasHeight, 0, kPadding, nullptr)) {
        why = "cannot pack the font";
        return false;
    }
    const bool packed = stbtt_PackFontRange(&pack, font_.data(), 0, kPackedSize, kFirst, kCount,
                                            packed_->chars) != 0;
    // Ends the packing before the result is checked, so the packer's working memory is freed on
    // failure too.
    stbtt_PackEnd(&pack);
    if (!packed) {
        why = "the font does not fit its atlas";
        return false;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&packed_->info, &ascent, &descent, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&packed_->info, kPackedSize);
    ascent_ = static_cast<float>(ascent) * scale;
    // Descent is negative below the baseline, so subtracting it adds height: ascent 800, descent
    // -200 and gap 100 make 1100 font units, which at a scale of 0.072 is 79.2 pixels.
    lineSkip_ = static_cast<float>(ascent - descent + gap) * scale;
    width_ = kAtlasWidth;
    height_ = kAtlasHeight;
    ready_ = true;
    return true;
}

bool GlyphAtlas::loadFile(const std::string& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    // A file that did not open has failed without reaching its end; load() then gets no bytes and
    // reports the error.
    if (!in && !in.eof()) bytes.clear();
    if (!load(std::move(bytes), why)) {
        why = path + ": " + why;
        return false;
    }
    return true;
}

// Maps a character to its slot in chars, and the result is within range for any input: 'A' (65)
// gives 33, while U+20AC lies outside the range and gives the slot of '?', 31. A no-break space is
// drawn as a plain space.
int GlyphAtlas::glyphIndex(std::uint32_t c) const {
    if (c == 0xA0) c = ' ';
    if (c < kFirst || c >= kFirst + kCount) c = '?';
    return static_cast<int>(c) - kFirst;
}

// Before a font is loaded the size itself stands in, so line spacing stays usable.
float GlyphAtlas::lineSkip(float size) const {
    return ready_ ? lineSkip_ * size / kPackedSize : size;
}

float GlyphAtlas::lineWidth(std::string_view line, float size) const {
    if (!ready_) return 0;
    float x = 0;
    // Sums the same advances that layLine steps by, without kerning, so a line aligned by this
    // width ends where it is drawn.
    for (std::uint32_t c : decodeUtf8(line)) x += packed_->chars[glyphIndex(c)].xadvance;
    return x * size / kPackedSize;
}

void GlyphAtlas::layLine(std::string_view line, float size, Vec2 topLeft,
                         std::vector<GlyphQuad>& out) const {
    if (!ready_) return;
    const float k = size / kPackedSize;
    // Glyph offsets are measured from the baseline with y down, so the top of the line is moved
    // down by the scaled ascent first.
    const float baseline = topLeft.y + ascent_ * k;
    float x = topLeft.x;
    for (std::uint32_t c : decodeUtf8(line)) {
        const stbtt_packedchar& g = packed_->chars[glyphIndex(c)];
        // A glyph without pixels, such as the space, adds no quad but still moves the pen below.
        if (g.x1 > g.x0 && g.y1 > g.y0) {
            GlyphQuad q;
            q.x0 = x + g.xoff * k;
            q.y0 = baseline + g.yoff * k;
            q.x1 = x + g.xoff2 * k;
            q.y1 = baseline + g.yoff2 * k;
            q.u0 = static_cast<float>(g.x0) / static_cast<float>(width_);
            q.v0 = static_cast<float>(g.y0) / static_cast<float>(height_);
            q.u1 = static_cast<float>(g.x1) / static_cast<float>(width_);
            q.v1 = static_cast<float>(g.y1) / static_cast<float>(height_);
            out.push_back(q);
        }
        x += g.xadvance * k;
    }
}

std::vector<std::uint32_t> decodeUtf8(std::string_view s) {
    std::vector<std::uint32_t> out;
    // Each step consumes at least one byte, so there are never more characters than bytes.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of bytes that follow; -1 marks a byte that
        // cannot start a character.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // Also catches a sequence cut off by the end of the text, before its missing bytes would
        // be read.
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes.
        // For C3 A9, C3 leaves 3, and 3 << 6 | 0x29 is U+00E9.
        std::uint32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((n & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Skips just the lead byte, so a good character after a broken one survives: C3 41
            // gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace bc
