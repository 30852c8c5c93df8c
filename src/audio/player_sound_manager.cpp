/*
 * Plays one of the rider's clips by turning the sound name into an index into the clip list, once
 * the index and the source have been checked.
 */
#include "audio/player_sound_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/engine/log.h"

namespace bc {

void PlayerSoundManager::SoundPlayer(AudioName au) {
    const int index = static_cast<int>(au);
    // With 4 clips the valid indices are 0 to 3; both 4 and -1 stop here.
    if (index < 0 || index >= static_cast<int>(playerAudioSounds.size())) {
        log().warn(str("PlayerSoundManager: no clip for sound ", index, " (",
                       playerAudioSounds.size(), " clips); nothing plays"));
        return;
    }
    if (!oneTimePLayer) {
        log().warn(
            str("PlayerSoundManager: oneTimePLayer is not set; sound ", index, " is not played"));
        return;
    }
    oneTimePLayer->playOneShot(playerAudioSounds[static_cast<size_t>(index)]);
}

}  // namespace bc
