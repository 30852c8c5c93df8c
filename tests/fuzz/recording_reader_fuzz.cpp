// Any bytes as a recording, as they come and sealed as if whole: the reader answers with a
// recording or a reason, never crashes, and what it accepts writes back to a file it reads the
// same way.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/replay/recording.h"
#include "app/replay/recording_text.h"

namespace {

std::string sealed(std::string body) {
    if (!body.empty() && body.back() != '\n') body += '\n';
    bc::replay::Fnv1a hash;
    hash.add(body);
    size_t frames = 0;
    for (size_t at = 0; (at = body.find("\nf ", at)) != std::string::npos; ++at) ++frames;
    return body + bc::replay::sealLine(frames, hash.value());
}

void check(const std::string& text) {
    const bc::replay::RecordingRead read = bc::replay::readRecording(text);
    if (read.recording.has_value() == !read.error.empty()) __builtin_trap();
    if (!read.recording) return;
    const bc::replay::Recording& r = *read.recording;
    std::string again = bc::replay::headerText(r.header);
    for (const auto& e : r.events) again += bc::replay::eventLine(e);
    again += bc::replay::endText(r.end);
    bc::replay::Fnv1a hash;
    hash.add(again);
    again += bc::replay::sealLine(r.end.frames, hash.value());
    const bc::replay::RecordingRead back = bc::replay::readRecording(again);
    if (!back.recording || back.recording->events.size() != r.events.size() ||
        back.recording->header.preferences != r.header.preferences ||
        back.recording->end.preferences != r.end.preferences)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    check(text);
    check(sealed(text));
    return 0;
}
