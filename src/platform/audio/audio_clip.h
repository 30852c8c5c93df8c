#pragma once
// A sound as the game knows it: a name and a length, which is all the headless engine needs to
// tell when a sound has finished, plus optional samples a front end can hand to real output.
// Clips are shared, immutable assets; sources and content hold them through AudioClipPtr.

#include <memory>
#include <string>
#include <vector>

namespace bc {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // A length that is negative or not a number counts as 0: the clip ends as it starts.
    AudioClip(std::string name, float lengthSeconds);
    // Interleaved samples; the length follows from them. A rate or channel count below 1 keeps
    // no samples and gives length 0.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels);

    static AudioClipPtr make(std::string name, float lengthSeconds);
    static AudioClipPtr fromSamples(std::string name, std::vector<float> samples, int sampleRate,
                                    int channels);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool hasSamples() const { return !samples_.empty(); }
    const std::vector<float>& samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

private:
    std::string name_;
    float length_ = 0;
    std::vector<float> samples_;
    int sampleRate_ = 0;
    int channels_ = 0;
};

}  // namespace bc
