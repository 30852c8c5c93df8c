/*
 * Feeds the mixer's samples to SDL's audio queue, with one mixer and one buffer behind both ways
 * of rendering. open() starts a device, pump() renders just the shortfall between what is queued
 * and what is wanted, and discard() advances the mixer by the same kind of rendering with nothing
 * queued.
 */
#include "app/desktop/sdl_audio.h"

#include <algorithm>

#include "app/view/synth_mixer.h"

namespace bc::desktop {

namespace {

// More than this is never queued at once: a stalled frame must not build up a long delay.
constexpr double kLongestTopUp = 0.25;

}  // namespace

SdlAudio::~SdlAudio() {
    if (device_) SDL_CloseAudioDevice(device_);
}

bool SdlAudio::open() {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why_ = SDL_GetError();
        return false;
    }
    // With no format changes allowed in the open call, SDL converts to this format itself, so
    // `have` needs no checking.
    SDL_AudioSpec want{};
    want.freq = mixer_.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = SynthMixer::kChannels;
    want.samples = 1024;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        why_ = SDL_GetError();
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::pump(double aheadSeconds) {
    if (!device_) return;
    const size_t bytesPerFrame = sizeof(float) * SynthMixer::kChannels;
    const double rate = mixer_.sampleRate();
    const size_t queuedFrames = SDL_GetQueuedAudioSize(device_) / bytesPerFrame;
    // At 48000 frames a second, 0.05 s wants 2400 frames; with 1600 still queued, 800 are
    // rendered.
    const size_t wanted = static_cast<size_t>(std::min(aheadSeconds, kLongestTopUp) * rate);
    if (queuedFrames >= wanted) return;
    buffer_.resize((wanted - queuedFrames) * SynthMixer::kChannels);
    mixer_.render(buffer_);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
}

void SdlAudio::discard(double seconds) {
    const size_t frames =
        static_cast<size_t>(std::clamp(seconds, 0.0, kLongestTopUp) * mixer_.sampleRate());
    if (frames == 0) return;
    buffer_.resize(frames * SynthMixer::kChannels);
    mixer_.render(buffer_);
}

}  // namespace bc::desktop
