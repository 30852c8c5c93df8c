/*
 * Forwards the listener volume to the engine's AudioMixer service, which holds the value, so
 * nothing set without a mixer is remembered.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_mixer.h"
#include "platform/engine/engine.h"

namespace bc {

float AudioListener::volume(const Engine& engine) {
    const AudioMixer* mixer = engine.service<AudioMixer>();
    return mixer ? mixer->listenerVolume() : 1.0f;
}

bool AudioListener::setVolume(Engine& engine, float volume) {
    AudioMixer* mixer = engine.service<AudioMixer>();
    if (!mixer) {
        engine.log().warn(str("listener volume ", volume, " not set: the engine has no mixer"));
        return false;
    }
    // The mixer does the clamping and refuses non-finite values.
    return mixer->setListenerVolume(volume);
}

}  // namespace bc
