#pragma once
// The rider's own one-shot player: the throw, a collected cash bundle, the finish and the crash.
// It sits apart from the scene's audio component so the run can play the rider's sounds by
// name without knowing which clips the rider was given. Keep its source off the rider's own
// object: the crash switches the rider off, and a switched-off source plays nothing.

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "run/audio_name.h"

namespace bc {

class AudioSource;

class PlayerSoundManager : public Component {
public:
    std::vector<AudioClipPtr> playerAudioSounds;  // indexed by AudioName
    Ref<AudioSource> oneTimePLayer;

    // Plays the clip of `au` once. A name the clip list does not reach, or a missing source,
    // plays nothing and logs one line.
    void SoundPlayer(AudioName au);
};

}  // namespace bc
