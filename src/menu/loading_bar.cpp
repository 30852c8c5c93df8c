#include "menu/loading_bar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bc {
namespace {

constexpr float kBarSpeed = 0.3f;    // bar units per second while far from the target
constexpr float kTargetLead = 0.1f;  // the bar aims this far past the reported progress

float clamp01(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

float nextLoadingBarValue(float value, float progress, float frameTime) {
    value = clamp01(value);
    if (std::isnan(progress) || !(frameTime > 0)) return value;
    const float distance = std::fabs(progress - value);
    const float step = distance > 0 ? std::min(1.0f, kBarSpeed * frameTime / distance) : 1.0f;
    return clamp01(value + (progress + kTargetLead - value) * step);
}

std::string loadingPercentText(float value) {
    const long percent = std::lround(clamp01(value) * 100.0f);
    char text[16];
    std::snprintf(text, sizeof text, "%02ld%%", percent);
    return text;
}

}  // namespace bc
