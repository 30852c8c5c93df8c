/*
 * Replays a recording from the command line and reports how it went. It goes from cheap checks to
 * the costly run: the recording is parsed, the content folder's identity compared, the content
 * loaded, and then the player runs. The screen and the verdict go to `out`, while refusals,
 * warnings and differences go to `err`.
 */
#include "app/replay/replay_command.h"

#include <fstream>
#include <ostream>

#include "app/replay/content_identity.h"
#include "app/replay/recording.h"
#include "app/replay/recording_text.h"
#include "app/replay/replay_player.h"
#include "app/runner/screen_json.h"
#include "platform/sdk/event_log.h"
#include "scenes/content/content.h"

namespace bc::replay {

namespace {
constexpr int kOk = 0, kFailed = 1;
}

int runReplay(const ReplayCommand& command, std::ostream& out, std::ostream& err) {
    RecordingRead read = readRecording(command.recordingText);
    if (!read.recording) {
        err << "cannot replay: " << read.error << "\n";
        return kFailed;
    }
    const Recording& recording = *read.recording;
    std::string why;
    const auto identity = contentIdentity(command.contentFolder, why);
    if (!identity) {
        err << "cannot replay: " << why << "\n";
        return kFailed;
    }
    // Compared before loading, since other content could make the same events lead elsewhere, and
    // the differences would then say nothing about the game.
    if (*identity != recording.header.content) {
        err << "cannot replay: the recording was made with other content ("
            << hexText(recording.header.content) << ") than " << command.contentFolder.string()
            << " holds (" << hexText(*identity) << ")\n";
        return kFailed;
    }
    content::LoadResult loaded = content::loadContent(command.contentFolder);
    if (!loaded.content) {
        for (const auto& f : loaded.faults) err << f << "\n";
        return kFailed;
    }

    ReplayPlayer player(recording, *loaded.content, {command.dataFolder, command.untilFrame});
    // Added before `play`, so warnings logged during the run are shown. The sink refers to `err`,
    // which therefore has to outlive the player.
    player.engine().log().addSink([&err](const LogLine& line) {
        if (line.level >= LogLevel::Warning)
            err << logLevelName(line.level) << ": " << line.text << "\n";
    });
    // The result is kept and not acted on yet, so that a replay that fails midway still leaves its
    // events file.
    const bool played = player.play();
    if (command.eventsFile) {
        std::ofstream events(*command.eventsFile);
        if (auto* log = player.engine().service<EventLog>()) {
            for (const auto& r : log->records()) events << r.toJson() << "\n";
        }
        // Writes are buffered, so a full disk may show up only on flushing; the test has to come
        // after it.
        events.flush();
        if (!events) {
            err << "could not write the events file " << command.eventsFile->string() << "\n";
            return kFailed;
        }
    }
    if (!played) {
        err << "cannot replay: " << player.error() << "\n";
        return kFailed;
    }
    out << app::screenJson(player.engine()) << "\n";
    // A run stopped by `untilFrame` is not compared, because the recorded end describes the
    // session after its last event. It counts as success.
    if (!player.reachedEnd()) {
        out << "stopped at frame " << player.framesPlayed() << " of " << recording.end.frames
            << "\n";
        return kOk;
    }
    const auto differences = player.differences();
    if (!differences.empty()) {
        err << "the replay ended elsewhere than the recorded session:\n";
        for (const auto& d : differences) err << "  " << d << "\n";
        return kFailed;
    }
    out << "replayed " << player.framesPlayed() << " frames: the same end as the recording\n";
    return kOk;
}

}  // namespace bc::replay
