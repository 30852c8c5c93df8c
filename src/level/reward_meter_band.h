#pragma once
// The win panel's reward meter: a needle swings over four bands, and the band under it when a
// watched video pays out decides the multiplier. The needle turns about its z axis, and the
// bands are read from the z component of its rotation (sin of half the angle), so the four
// bounds are fixed numbers whatever the swing looks like. Each lower bound belongs to its band.

namespace bc {

enum class RewardMeterBand { None, Double, Triple, Quadruple, Quintuple };

// Lower bounds of the bands, as the needle rotation's z component.
inline constexpr float kDoubleBandFrom = 0.3f;      // 34.92 degrees and more
inline constexpr float kTripleBandFrom = -0.2f;     // -23.07 degrees
inline constexpr float kQuadrupleBandFrom = -0.5f;  // -60 degrees
inline constexpr float kQuintupleBandFrom = -0.7f;  // -88.85 degrees; below it no band

constexpr RewardMeterBand rewardMeterBand(float needleZ) {
    if (needleZ >= kDoubleBandFrom) return RewardMeterBand::Double;
    if (needleZ >= kTripleBandFrom) return RewardMeterBand::Triple;
    if (needleZ >= kQuadrupleBandFrom) return RewardMeterBand::Quadruple;
    if (needleZ >= kQuintupleBandFrom) return RewardMeterBand::Quintuple;
    return RewardMeterBand::None;  // also a needle rotation that is not a number
}

// 2 to 5, and 0 off the meter.
constexpr int rewardMultiplier(RewardMeterBand band) {
    switch (band) {
        case RewardMeterBand::Double:
            return 2;
        case RewardMeterBand::Triple:
            return 3;
        case RewardMeterBand::Quadruple:
            return 4;
        case RewardMeterBand::Quintuple:
            return 5;
        case RewardMeterBand::None:
            break;
    }
    return 0;
}

}  // namespace bc
