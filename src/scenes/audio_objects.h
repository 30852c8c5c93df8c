#pragma once
// The scene's audio: the audio component with its music tracks, effect sources and clips, and
// the rider's own sound player. The clips are short named stand-ins (a front end synthesises
// sounds from the names): throw, coin, click, win, fail, reload, and the loops menu and level.

#include "platform/engine/ref.h"

namespace bc {
class Engine;
class PlayerSoundManager;
class SoundController;
}  // namespace bc

namespace bc::scenes {

struct AudioObjects {
    Ref<SoundController> sound;
    // For the rider's `mySoundHandler`. It lives on its own object because the crash switches
    // the rider's object off, which would silence the crash sound itself.
    Ref<PlayerSoundManager> riderSound;
};

// Build it before any component that plays music when it wakes (the level flow manager), so
// the audio component is the registered instance by then.
AudioObjects buildAudioObjects(Engine& engine);

}  // namespace bc::scenes
