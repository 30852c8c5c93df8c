/*
 * Builds immutable clips from either a stated length or raw samples, cleaning the input in the
 * constructors so that a clip's length is finite and never negative.
 */
#include "platform/audio/audio_clip.h"

#include <cmath>

namespace bc {

// Infinity fails the finite test and becomes 0 too; otherwise a voice playing the clip would never
// finish.
AudioClip::AudioClip(std::string name, float lengthSeconds)
    : name_(std::move(name)),
      length_(std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0) {}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : name_(std::move(name)) {
    if (sampleRate < 1 || channels < 1) return;
    // 7 samples in 2 channels make 3 whole frames, so 6 samples are kept.
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    samples.resize(frames * static_cast<size_t>(channels));  // drop a torn last frame
    samples_ = std::move(samples);
    sampleRate_ = sampleRate;
    channels_ = channels;
    length_ = static_cast<float>(static_cast<double>(frames) / sampleRate);
}

AudioClipPtr AudioClip::make(std::string name, float lengthSeconds) {
    return std::make_shared<const AudioClip>(std::move(name), lengthSeconds);
}

AudioClipPtr AudioClip::fromSamples(std::string name, std::vector<float> samples, int sampleRate,
                                    int channels) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), sampleRate,
                                             channels);
}

}  // namespace bc
