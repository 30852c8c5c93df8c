#pragma once
// The game's sounds made from tones and noise instead of recordings, so the front ends play
// something fitting for every clip the game names without shipping audio files: short effects
// (throw, coin, click, win, fail, reload) and two music loops (menu, level) built as gentle
// arpeggios whose ends meet without a click when they repeat.

#include <string_view>
#include <vector>

namespace bc {

// Mono samples in -1..1 at `sampleRate` for a clip of that name; empty for a name that has no
// sound made for it, or a rate below 1000.
std::vector<float> synthesiseClip(std::string_view name, int sampleRate);

}  // namespace bc
