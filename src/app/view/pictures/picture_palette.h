#pragma once
// The one palette every picture draws from: bright, warm and flat, like the rest of the game.

#include <array>
#include <iterator>

#include "platform/engine/visual.h"
#include "scenes/models/palette.h"

namespace bc::pictures::ink {

inline constexpr Colour kGold{1.00f, 0.80f, 0.18f, 1};
inline constexpr Colour kGoldDeep{0.80f, 0.52f, 0.08f, 1};
inline constexpr Colour kGoldShine{1.00f, 0.95f, 0.65f, 1};
inline constexpr Colour kGreen{0.30f, 0.74f, 0.35f, 1};
inline constexpr Colour kGreenDeep{0.13f, 0.48f, 0.22f, 1};
inline constexpr Colour kGreenPale{0.66f, 0.90f, 0.62f, 1};
inline constexpr Colour kRed{0.90f, 0.25f, 0.22f, 1};
inline constexpr Colour kRedDeep{0.60f, 0.10f, 0.12f, 1};
inline constexpr Colour kOrange{0.98f, 0.56f, 0.15f, 1};
inline constexpr Colour kBlue{0.25f, 0.60f, 0.95f, 1};
inline constexpr Colour kBlueDeep{0.12f, 0.30f, 0.60f, 1};
inline constexpr Colour kPurple{0.60f, 0.35f, 0.85f, 1};
inline constexpr Colour kWhite{1, 1, 1, 1};
inline constexpr Colour kInk{0.12f, 0.12f, 0.16f, 1};
inline constexpr Colour kSteel{0.55f, 0.58f, 0.64f, 1};
inline constexpr Colour kSteelDeep{0.32f, 0.34f, 0.40f, 1};
inline constexpr Colour kShade{0, 0, 0, 0.35f};

// The people in the pictures have the world's skin tones and hair, so a portrait looks like the
// customers in the street.
inline constexpr const auto& kSkins = scenes::palette::kSkinTones;
inline constexpr const auto& kHair = scenes::palette::kHair;
inline constexpr Colour kCloth[] = {
    kRed,      kBlue, kGreen, kPurple, kOrange, {0.20f, 0.70f, 0.75f, 1}, {0.95f, 0.45f, 0.65f, 1},
    kSteelDeep};

// The image's own colour at full strength: the pen fades it by the image's alpha once.
constexpr Colour solid(Colour c) {
    return {c.r, c.g, c.b, 1};
}

constexpr Colour scaled(Colour c, float by) {
    return {c.r * by, c.g * by, c.b * by, c.a};
}

// One of `choices` (a plain or a std::array) for any variant, negative ones included.
template <class Choices>
constexpr const auto& pick(const Choices& choices, int variant) {
    const size_t n = static_cast<size_t>(variant < 0 ? -(variant + 1) : variant);
    return choices[n % std::size(choices)];
}

}  // namespace bc::pictures::ink
