/*
 * Numbers voices and keeps the listener volume, passing each accepted request to the subclass
 * through its hooks.
 */
#include "platform/audio/audio_mixer.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace bc {

AudioVoiceId AudioMixer::start(AudioVoice voice) {
    // Ids count up from 1, which leaves 0 free to mean no voice.
    voice.id = nextVoice_++;
    onStart(voice);
    return voice.id;
}

bool AudioMixer::setListenerVolume(float volume) {
    if (!std::isfinite(volume)) {
        engine_.log().warn(
            str("listener volume ", volume, " refused: not a number (kept ", listenerVolume_, ")"));
        return false;
    }
    listenerVolume_ = clamp01(volume);
    onListenerVolume(listenerVolume_);
    return true;
}

}  // namespace bc
