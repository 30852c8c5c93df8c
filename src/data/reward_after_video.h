#pragma once
// The usual way a reward follows a rewarded video: ask the profile's broker for a video and,
// once it has been watched to the end, run `grant` `delay` seconds of real time later, unless
// `owner` is gone by then (the broker outlives scenes). A video not watched grants nothing.

#include <functional>
#include <string>

namespace bc {

class Component;

// False, with a log line, when there is no profile to ask.
bool RewardAfterVideo(Component& owner, std::string placement, float delay,
                      std::function<void()> grant);

}  // namespace bc
