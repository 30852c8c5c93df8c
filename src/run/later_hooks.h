#pragma once
// Calls from the delivery run into the audio work: the rider's sound player
// (`PlayerSoundManager::SoundPlayer`) and the vibration pulses (`HapticsController::Vibrate`).
// Each function means "if that component exists, call it; otherwise skip", so the run's
// components test nothing themselves.

#include "platform/engine/ref.h"
#include "run/audio_name.h"

namespace bc {

class Engine;
class PlayerSoundManager;

// Plays one of the rider's clips on `player`; skipped when there is no sound player.
void playRiderSound(Engine& engine, const Ref<PlayerSoundManager>& player, AudioName clip);
// One vibration pulse; skipped while vibration is switched off.
void vibrate(Engine& engine, float hundredthsOfASecond);

}  // namespace bc
