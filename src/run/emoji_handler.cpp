/*
 * Activation schedules TurnOff, which deactivates the object, so showing it again starts a new
 * countdown.
 */
#include "run/emoji_handler.h"

#include "platform/engine/game_object.h"

namespace bc {

void EmojiHandler::OnEnable() {
    invoke("TurnOff", kShowTime, [this] { TurnOff(); });
}

void EmojiHandler::TurnOff() {
    gameObject().setActive(false);
}

}  // namespace bc
