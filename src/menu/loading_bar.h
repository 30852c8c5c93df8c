#pragma once
// The loading bar's motion and its percentage text, kept apart from the loader so the arithmetic
// can be checked on its own. The bar chases (progress + 0.1) at about 0.3 per second and lands on
// it in one step once it is close.

#include <string>

namespace bc {

// The bar's value after one frame of `frameTime` seconds while the load reports `progress`.
// A frame without time does not move the bar; a bar already at the progress jumps to its target
// (the chase step would divide by zero). The result is never NaN and stays within 0..1.
float nextLoadingBarValue(float value, float progress, float frameTime);

// `value` × 100 to the nearest whole number, at least two digits, then "%": 0.07 gives "07%".
std::string loadingPercentText(float value);

}  // namespace bc
