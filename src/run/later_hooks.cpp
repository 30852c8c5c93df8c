/*
 * Forwards sound and vibration requests to the audio classes; the sound call checks its player
 * reference here, while vibration goes straight through.
 */
#include "run/later_hooks.h"

#include "audio/haptics_controller.h"
#include "audio/player_sound_manager.h"

namespace bc {

void playRiderSound(Engine& /*engine*/, const Ref<PlayerSoundManager>& player, AudioName clip) {
    if (player) player->SoundPlayer(clip);
}

void vibrate(Engine& engine, float hundredthsOfASecond) {
    HapticsController::Vibrate(engine, hundredthsOfASecond);
}

}  // namespace bc
