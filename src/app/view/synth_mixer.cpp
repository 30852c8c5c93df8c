/*
 * Turns the voices the game starts into one interleaved float buffer. Starting a voice fetches its
 * mono samples and stores them under its id; stop, pause and change only update that stored state,
 * so they are heard from the next render on. Rendering moves each voice's gain and position
 * forward, adds it equally to both channels, and is the one place where voices are removed.
 */
#include "app/view/synth_mixer.h"

#include <algorithm>
#include <cmath>

#include "app/view/clip_synth.h"
#include "platform/engine/engine.h"

namespace bc {

namespace {

constexpr float kGlideSeconds = 0.004f;
constexpr int kLowestRate = 8000, kHighestRate = 192000;

// A clip's own samples as mono at `rate`, by linear interpolation.
std::vector<float> resampled(const AudioClip& clip, int rate) {
    const std::vector<float>& in = clip.samples();
    const int channels = clip.channels();
    const size_t frames = in.size() / static_cast<size_t>(channels);
    // Covers a clip shorter than one whole frame too; the interpolation below needs at least one
    // frame for its last index.
    if (frames == 0 || clip.sampleRate() < 1) return {};
    std::vector<float> mono(frames);
    for (size_t f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += in[f * static_cast<size_t>(channels) + static_cast<size_t>(c)];
        mono[f] = sum / static_cast<float>(channels);
    }
    if (clip.sampleRate() == rate) return mono;
    // Input frames per output frame: going from 22050 to 44100 gives 0.5, so 100 frames become
    // 200.
    const double step = static_cast<double>(clip.sampleRate()) / rate;
    const size_t outFrames = static_cast<size_t>(static_cast<double>(frames) / step);
    std::vector<float> out(outFrames);
    for (size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * step;
        const size_t a = static_cast<size_t>(at);
        // The last output frames can fall past the final input frame, as 99.5 does among 100;
        // holding the last sample avoids reading beyond the end.
        const size_t b = std::min(a + 1, frames - 1);
        const float t = static_cast<float>(at - static_cast<double>(a));
        out[i] = mono[a] + (mono[b] - mono[a]) * t;
    }
    return out;
}

}  // namespace

// The glide length uses the clamped rate, so the members' order matters. At 48000 a full glide
// takes 193 frames.
SynthMixer::SynthMixer(Engine& engine, int sampleRate)
    : AudioMixer(engine),
      sampleRate_(std::clamp(sampleRate, kLowestRate, kHighestRate)),
      glideFrames_(static_cast<size_t>(kGlideSeconds * static_cast<float>(sampleRate_)) + 1) {
    if (sampleRate_ != sampleRate) {
        engine.log().warn("audio: a sample rate of " + std::to_string(sampleRate) +
                          " is not usable; mixing at " + std::to_string(sampleRate_));
    }
}

SynthMixer::Samples SynthMixer::samplesFor(const AudioClip& clip) {
    if (clip.hasSamples())
        return std::make_shared<const std::vector<float>>(resampled(clip, sampleRate_));
    // Synthesised sounds are cached by clip name, empty results included, so each name is made
    // once per mixer.
    auto found = synthesised_.find(clip.name());
    if (found != synthesised_.end()) return found->second;
    Samples made =
        std::make_shared<const std::vector<float>>(synthesiseClip(clip.name(), sampleRate_));
    if (made->empty() && silentReported_.insert(clip.name()).second) {
        engine().log().info("audio: no sound is made for the clip '" + clip.name() +
                            "'; it plays silently");
    }
    synthesised_.emplace(clip.name(), made);
    return made;
}

void SynthMixer::onStart(const AudioVoice& voice) {
    if (!voice.clip) return;
    Voice v;
    v.samples = samplesFor(*voice.clip);
    // Silent clips never become voices, which lets the render loop rely on at least one sample.
    if (v.samples->empty()) return;
    v.settings = voice.settings;
    voices_[voice.id] = std::move(v);
}

void SynthMixer::onStop(AudioVoiceId voice) {
    auto it = voices_.find(voice);
    // Only marked here; rendering fades the voice out and then erases it.
    if (it != voices_.end()) it->second.stopping = true;
}

void SynthMixer::onPause(AudioVoiceId voice, bool paused) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.paused = paused;
}

void SynthMixer::onChange(AudioVoiceId voice, const AudioVoiceSettings& settings) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.settings = settings;
}

bool SynthMixer::isSounding(AudioVoiceId voice) const {
    return voices_.count(voice) != 0;
}

void SynthMixer::render(std::span<float> interleaved) {
    std::fill(interleaved.begin(), interleaved.end(), 0.0f);
    const size_t frames = interleaved.size() / kChannels;
    const float glideStep = 1.0f / static_cast<float>(glideFrames_);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const std::vector<float>& samples = *v.samples;
        bool finished = false;
        if (!v.paused) {
            const float volume = audibleVolume(v.settings);
            // A volume that is not finite counts as silence, since clamping cannot be relied on to
            // remove a NaN. A muted voice still advances, so it comes back further along.
            const float target = v.stopping ? 0.0f : (std::isfinite(volume) ? clamp01(volume) : 0);
            for (size_t f = 0; f < frames; ++f) {
                // The gain starts at 0, so new voices fade in; min and max keep a step from
                // overshooting the target and wobbling around it.
                if (v.gain < target)
                    v.gain = std::min(target, v.gain + glideStep);
                else if (v.gain > target)
                    v.gain = std::max(target, v.gain - glideStep);
                if (v.stopping && v.gain <= 0) {
                    finished = true;
                    break;
                }
                // Checked before the read, so a looping voice wraps to 0 without a gap and any
                // other ends here.
                if (v.position >= samples.size()) {
                    if (!v.settings.loop) {
                        finished = true;
                        break;
                    }
                    v.position = 0;
                }
                const float s = samples[v.position++] * v.gain;
                for (size_t c = 0; c < kChannels; ++c) interleaved[f * kChannels + c] += s;
            }
        }
        it = finished ? voices_.erase(it) : std::next(it);
    }
    // Clamped only once all voices are summed: two at 0.8 make 1.6, which becomes 1.
    for (float& s : interleaved) s = clamp(s, -1, 1);
}

}  // namespace bc
