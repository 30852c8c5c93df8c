/*
 * Maps a parsed outside-world command back to one line of script text: a fixed word, then the
 * command's `choice` where the kind has one, so Backend with choice X gives "backend X".
 */
#include "app/replay/world_command.h"

namespace bc::replay {

std::string worldCommandText(const app::ScriptCommand& c) {
    using app::CommandKind;
    switch (c.kind) {
        case CommandKind::Offline:
            return "offline";
        case CommandKind::Online:
            return "online";
        case CommandKind::Remote:
            // The script form names a key before the value, and IsAppOpen is the one key written
            // here.
            return "remote IsAppOpen " + c.choice;
        case CommandKind::Fetch:
            return "fetch " + c.choice;
        case CommandKind::Backend:
            return "backend " + c.choice;
        case CommandKind::Consent:
            return "consent " + c.choice;
        case CommandKind::ConsentFails:
            return "consent-fails " + c.choice;
        default:
            return {};
    }
}

}  // namespace bc::replay
