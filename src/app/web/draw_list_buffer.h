#pragma once
// One frame's draw list flattened into a single block of memory that the page reads in place
// (through a DataView on the module's memory) instead of making one call across the language
// boundary per shape. game_page.js holds the matching reader: change both together.
//
// Every field is a little-endian 32-bit word (float, or unsigned integer):
//   header   magic "BCDL", version, command count, point count, text bytes,
//            background rgba, letterbox rgba, fit scale, fit offset x y, window width height
//   commands kCommandWords words each: kind | align << 8, rgba, first point, point count,
//            rect x y w h, font size, text offset, text length, two spare words
//   points   x y pairs
//   texts    UTF-8 bytes, each command's text at its offset, padded to a whole word

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/view/draw_list.h"

namespace bc::web {

inline constexpr std::uint32_t kDrawListMagic = 0x4C444342;  // "BCDL" read as bytes
inline constexpr std::uint32_t kDrawListVersion = 1;
inline constexpr std::size_t kHeaderWords = 18;
inline constexpr std::size_t kCommandWords = 16;

class DrawListBuffer {
public:
    // Replaces the contents with `list`, reusing the memory of earlier frames. A polygon whose
    // point range lies outside the list is written with no points, which the reader skips.
    void encode(const DrawList& list);

    const std::uint8_t* data() const {
        return reinterpret_cast<const std::uint8_t*>(words_.data());
    }
    std::size_t size() const { return words_.size() * sizeof(std::uint32_t); }

private:
    void put(std::uint32_t word) { words_.push_back(word); }
    void put(float value);
    void put(Colour colour);

    std::vector<std::uint32_t> words_;
    std::vector<std::uint32_t> textOffsets_;
};

}  // namespace bc::web
