/*
 * Flattens a draw list into one run of 32-bit words: a header, one fixed-size record per command,
 * the points as x, y pairs, then the bytes of the texts end to end. Commands refer to points by
 * index and to text by byte offset and length. Each encode rebuilds the run from the start.
 */
#include "app/web/draw_list_buffer.h"

#include <bit>
#include <cstring>
#include <string>

namespace bc::web {

static_assert(std::endian::native == std::endian::little,
              "the page reads the draw list as little-endian words");

// memcpy rather than std::bit_cast: the browser toolchain's library predates it.
void DrawListBuffer::put(float value) {
    // Copies the bit pattern, so 1.0f is stored as 0x3F800000; a numeric conversion would drop
    // fractions.
    std::uint32_t word;
    std::memcpy(&word, &value, sizeof word);
    put(word);
}

void DrawListBuffer::put(Colour colour) {
    put(colour.r);
    put(colour.g);
    put(colour.b);
    put(colour.a);
}

void DrawListBuffer::encode(const DrawList& list) {
    const auto& commands = list.commands();
    const auto& points = list.points();
    const auto& texts = list.texts();

    // Worked out first because the commands are written before the text they point into: texts of
    // 5 and 4 bytes get offsets 0 and 5, and textBytes ends at 9.
    textOffsets_.clear();
    std::uint32_t textBytes = 0;
    for (const std::string& text : texts) {
        textOffsets_.push_back(textBytes);
        textBytes += static_cast<std::uint32_t>(text.size());
    }

    words_.clear();
    words_.reserve(kHeaderWords + commands.size() * kCommandWords + points.size() * 2 +
                   (textBytes + 3) / 4);
    put(kDrawListMagic);
    put(kDrawListVersion);
    put(static_cast<std::uint32_t>(commands.size()));
    put(static_cast<std::uint32_t>(points.size()));
    put(textBytes);
    put(list.background);
    put(list.letterbox);
    put(list.fit.scale);
    put(list.fit.offset.x);
    put(list.fit.offset.y);
    put(static_cast<std::uint32_t>(list.fit.windowWidth));
    put(static_cast<std::uint32_t>(list.fit.windowHeight));

    for (const DrawCommand& c : commands) {
        // Kind takes the low byte and align starts at bit 8: kind 2 with align 1 gives 258.
        put(static_cast<std::uint32_t>(c.kind) | static_cast<std::uint32_t>(c.align) << 8);
        put(c.colour);
        const bool pointsValid = c.kind == DrawKind::Polygon && !list.polygon(c).empty();
        put(pointsValid ? c.first : 0u);
        put(pointsValid ? c.count : 0u);
        put(c.rect.x);
        put(c.rect.y);
        put(c.rect.width);
        put(c.rect.height);
        put(c.fontSize);
        const bool textValid = c.kind == DrawKind::Text && c.textIndex < texts.size();
        put(textValid ? textOffsets_[c.textIndex] : 0u);
        put(textValid ? static_cast<std::uint32_t>(texts[c.textIndex].size()) : 0u);
        put(0u);
        put(0u);
    }

    for (Vec2 p : points) {
        put(p.x);
        put(p.y);
    }

    const std::size_t textStart = words_.size();
    // Rounds up to whole words, with zeros behind the last byte: 9 bytes take 3 words. The byte
    // pointer is taken afterwards because resizing may move the storage.
    words_.resize(textStart + (textBytes + 3) / 4, 0u);
    auto* bytes = reinterpret_cast<unsigned char*>(words_.data() + textStart);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i].empty())
            std::memcpy(bytes + textOffsets_[i], texts[i].data(), texts[i].size());
    }
}

}  // namespace bc::web
