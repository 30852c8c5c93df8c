#pragma once
// Labels carry rich-text markup as written (<color=#FF0000>5</color>, <b>, <i>, <size=40>); the
// markup stays in the label's text and front ends render it. Tests and the screen dump compare
// what the player reads, which is the text without the markup.

#include <string>
#include <string_view>

namespace bc {

// Removes the recognised tags: color, b, i, size and material, opening (with or without a
// value, quoted or not) and closing. Anything else in angle brackets is kept, as it is shown
// literally ("a < b" stays as written).
std::string stripRichText(std::string_view text);

}  // namespace bc
