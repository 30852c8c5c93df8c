/*
 * Turns a recorded session into lines of text and reads such text back. The writers each give one
 * stretch of the file, and joined in the order header, events, end, seal they make a text that
 * `readRecording` accepts. Reading checks the first line and the seal before looking at the lines
 * between, then walks those through three parts, header, events and final, and never goes back a
 * part. A line it cannot read refuses the recording with a message instead of being skipped.
 * Writers and readers share word tables and tags, so a change to one side needs the same change on
 * the other.
 */
#include "app/replay/recording.h"

#include <array>
#include <cmath>

#include "app/replay/recording_text.h"

namespace bc::replay {

namespace {

// A word's position is the number of its enum value, cast in both directions by `readEvent` and
// `eventLine`. So each of these three tables has to stay in the order of its enum: "up" is at
// index 1 and is read as the `PointerEventType` numbered 1. Reordering a table would also change
// what existing recordings mean.
constexpr std::array<const char*, 4> kPointerWords = {"down", "up", "move", "cancel"};
constexpr std::array<const char*, 3> kChoiceWords = {"finish", "close", "fail"};
constexpr std::array<const char*, 4> kPolicyWords = {"manual", "finish", "close", "fail"};

// Matches the whole word, case included, by trying the table in order. An unknown word gives
// nullopt, which the callers turn into an unreadable line.
template <size_t N>
std::optional<size_t> wordIndex(const std::array<const char*, N>& words, std::string_view w) {
    for (size_t i = 0; i < N; ++i) {
        if (w == words[i]) return i;
    }
    return std::nullopt;
}

// Writes exactly four words: tag, key, type name, value. The key is escaped, so "best score"
// becomes `best%20score` and stays one word. An empty string value becomes `%`, which keeps the
// fourth word that `readPreference` insists on.
std::string preferenceLine(std::string_view tag, const std::string& key,
                           const PreferenceValue& value) {
    std::string line = std::string(tag) + " " + escapeWord(key) + " " +
                       preferenceTypeName(preferenceTypeOf(value)) + " ";
    // The value holds one type at a time, so one of these three tests adds the text and the others
    // add nothing.
    if (const int* i = std::get_if<int>(&value)) line += std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) line += floatText(*f);
    if (const std::string* s = std::get_if<std::string>(&value)) line += escapeWord(*s);
    return line + "\n";
}

// Lines follow the map's own order, and an empty map gives no lines at all. The reader stores by
// key, so it accepts both.
std::string preferencesText(std::string_view tag, const PreferenceMap& map) {
    std::string out;
    for (const auto& [key, value] : map) out += preferenceLine(tag, key, value);
    return out;
}

// Does not look at the tag in `w[0]`, which the caller has already matched. The map is written
// after the checks have passed, so a refused line leaves it as it was; a key that comes twice
// keeps its later value.
bool readPreference(const std::vector<std::string_view>& w, PreferenceMap& into) {
    if (w.size() != 4) return false;
    auto key = unescapeWord(w[1]);
    PreferenceType type;
    if (!key || !preferenceTypeFromName(w[2], type)) return false;
    switch (type) {
        case PreferenceType::Int: {
            auto v = parseInteger(w[3]);
            // `parseInteger` gives 64 bits, so the range is checked before narrowing: 2147483648
            // is refused instead of wrapping to a negative number.
            if (!v || *v < INT32_MIN || *v > INT32_MAX) return false;
            into[*key] = static_cast<int>(*v);
            return true;
        }
        case PreferenceType::Float: {
            // The store refuses NaN: no session can have had one.
            auto v = parseFloat(w[3]);
            if (!v || std::isnan(*v)) return false;
            into[*key] = *v;
            return true;
        }
        case PreferenceType::String: {
            auto v = unescapeWord(w[3]);
            if (!v) return false;
            into[*key] = *v;
            return true;
        }
    }
    return false;
}

// Needs at least one word in `w`, which `readRecording` ensures by refusing empty lines first.
// Each tag but `w` asks for an exact number of arguments, so `b 1` matches no branch and falls
// through to nullopt at the end. `line` is passed along for the `w` tag, which needs the text as
// it was before splitting.
std::optional<RecordedEvent> readEvent(const std::vector<std::string_view>& w,
                                       std::string_view line) {
    RecordedEvent e;
    const std::string_view tag = w[0];
    // The tag itself is one of the words, so n arguments mean n + 1 words: a pointer line with 4
    // arguments has 5.
    auto args = [&](size_t n) { return w.size() == n + 1; };
    auto flag = [&](std::string_view v) -> std::optional<bool> {
        if (v == "1") return true;
        if (v == "0") return false;
        return std::nullopt;
    };
    if (tag == "p" && args(4)) {
        auto type = wordIndex(kPointerWords, w[1]);
        auto id = parseInteger(w[2]);
        auto x = parseFloat(w[3]), y = parseFloat(w[4]);
        // The words and the id's range are checked before the casts below, which check nothing
        // themselves.
        if (!type || !id || *id < INT32_MIN || *id > INT32_MAX || !x || !y) return std::nullopt;
        e.kind = RecordedKind::Pointer;
        e.pointer = {static_cast<PointerEventType>(*type), static_cast<int>(*id), {*x, *y}};
        return e;
    }
    if ((tag == "z" || tag == "n") && args(1)) {
        auto f = flag(w[1]);
        if (!f) return std::nullopt;
        e.kind = tag == "z" ? RecordedKind::Pause : RecordedKind::Online;
        e.flag = *f;
        return e;
    }
    if (tag == "a" && args(1)) {
        auto c = wordIndex(kChoiceWords, w[1]);
        if (!c) return std::nullopt;
        e.kind = RecordedKind::AdChoice;
        e.choice = static_cast<AdChoice>(*c);
        return e;
    }
    if (tag == "A" && args(1)) {
        auto p = wordIndex(kPolicyWords, w[1]);
        if (!p) return std::nullopt;
        e.kind = RecordedKind::AdPolicy;
        e.policy = static_cast<AdPolicy>(*p);
        return e;
    }
    if ((tag == "h" || tag == "f") && args(1)) {
        // A clock reading that is not a number would turn every later time into one.
        auto v = parseDouble(w[1]);
        if (!v || !std::isfinite(*v)) return std::nullopt;
        e.kind = tag == "h" ? RecordedKind::ClockMove : RecordedKind::Frame;
        e.value = *v;
        return e;
    }
    if (tag == "c" && args(1)) {
        auto name = unescapeWord(w[1]);
        if (!name) return std::nullopt;
        e.kind = RecordedKind::Press;
        e.text = *name;
        return e;
    }
    // The command is everything after the two characters "w ", taken raw so that its own spaces
    // survive; `eventLine` writes it just as raw. With "w one two" the text is "one two".
    if (tag == "w" && w.size() >= 2) {
        e.kind = RecordedKind::World;
        e.text = std::string(line.substr(2));
        return e;
    }
    if (args(0)) {
        if (tag == "b")
            e.kind = RecordedKind::BackKey;
        else if (tag == "q")
            e.kind = RecordedKind::Quit;
        else if (tag == "s")
            e.kind = RecordedKind::ScenesStarted;
        else
            return std::nullopt;
        return e;
    }
    return std::nullopt;
}

RecordingRead refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

}  // namespace

// The reader takes the lines between the first one and `events` in any order, but `events` has to
// close them, because that is where it checks that seed, content, host and clock were seen.
std::string headerText(const RecordingHeader& h) {
    std::string out = std::string(kRecordingMagic) + " " + std::to_string(kRecordingVersion) + "\n";
    out += "seed " + std::to_string(h.seed) + "\n";
    out += "content " + hexText(h.content) + "\n";
    out += "host " + escapeWord(h.host) + "\n";
    out += "clock " + doubleText(h.clockStart) + "\n";
    out += preferencesText("pref", h.preferences);
    out += "events\n";
    return out;
}

// The counterpart of `readEvent`: tag, number of words and their order must agree with what that
// function expects. The words for pointers, choices and policies are looked up by enum number in
// the tables above.
std::string eventLine(const RecordedEvent& e) {
    switch (e.kind) {
        case RecordedKind::Pointer:
            return std::string("p ") + kPointerWords[static_cast<size_t>(e.pointer.type)] + " " +
                   std::to_string(e.pointer.pointerId) + " " + floatText(e.pointer.position.x) +
                   " " + floatText(e.pointer.position.y) + "\n";
        case RecordedKind::BackKey:
            return "b\n";
        case RecordedKind::Pause:
            return e.flag ? "z 1\n" : "z 0\n";
        case RecordedKind::Quit:
            return "q\n";
        case RecordedKind::Online:
            return e.flag ? "n 1\n" : "n 0\n";
        case RecordedKind::AdChoice:
            return std::string("a ") + kChoiceWords[static_cast<size_t>(e.choice)] + "\n";
        case RecordedKind::AdPolicy:
            return std::string("A ") + kPolicyWords[static_cast<size_t>(e.policy)] + "\n";
        case RecordedKind::ClockMove:
            return "h " + doubleText(e.value) + "\n";
        case RecordedKind::Press:
            return "c " + escapeWord(e.text) + "\n";
        case RecordedKind::World:
            // Written without escaping, so the command must hold no newline: one would split it
            // into two lines on reading.
            return "w " + e.text + "\n";
        case RecordedKind::ScenesStarted:
            return "s\n";
        case RecordedKind::Frame:
            return "f " + doubleText(e.value) + "\n";
    }
    // Reached just for a kind outside the enum. `readRecording` refuses the resulting blank line
    // as empty.
    return "\n";
}

// The line `final` moves the reader from events to the end state, so it has to come first. The
// `final-events` line is one the reader demands before it accepts the recording.
std::string endText(const RecordingEnd& end) {
    std::string out = "final\n";
    out += preferencesText("final-pref", end.preferences);
    out += "final-events " + std::to_string(end.eventCount) + " " + hexText(end.eventHash) + "\n";
    out += "final-screen " + hexText(end.screenHash) + "\n";
    return out;
}

// The hash covers the bytes before this line, including the newline just ahead of it, but not the
// seal itself.
std::string sealLine(uint64_t frames, uint64_t hashOfAllBefore) {
    return "end " + std::to_string(frames) + " " + hexText(hashOfAllBefore) + "\n";
}

// Gives either a recording and an empty error, or no recording and the reason.
RecordingRead readRecording(std::string_view text) {
    // Without a newline `firstEnd` is npos and the whole text counts as the first line. The check
    // for a final newline below refuses such a text before `firstEnd + 1` is used.
    const size_t firstEnd = text.find('\n');
    const std::string_view first = text.substr(0, firstEnd);
    const auto magic = splitWords(first);
    if (magic.size() != 2 || magic[0] != kRecordingMagic)
        return refused("not a recording: it does not start with '" + std::string(kRecordingMagic) +
                       " VERSION'");
    // The version is judged before the seal, so a file of another version is reported as that and
    // not as cut off or damaged.
    const auto version = parseInteger(magic[1]);
    if (!version || *version != kRecordingVersion) {
        return refused("the recording is format version " + std::string(magic[1]) +
                       "; this game reads version " + std::to_string(kRecordingVersion));
    }
    // The seal is the last line; without it the file was cut off.
    if (text.empty() || text.back() != '\n')
        return refused("the recording is truncated: it ends in the middle of a line");
    // The search starts before the final newline to find the one ending the previous line. In a
    // text of 11 characters whose last line is "end 1 x", it starts at 9, finds the newline at 2
    // and gives 3; the seal is then 11 - 1 - 3 = 7 characters long. With no earlier newline, npos
    // + 1 wraps to 0 and the whole text is taken.
    const size_t sealStart = text.rfind('\n', text.size() - 2) + 1;
    const auto seal = splitWords(text.substr(sealStart, text.size() - 1 - sealStart));
    if (seal.size() != 3 || seal[0] != "end")
        return refused("the recording is truncated: its last line is not the 'end' seal");
    const auto frames = parseInteger(seal[1]);
    const auto sealed = parseHex(seal[2]);
    // Hashes the raw bytes, so even changed line endings or an added space make the seal fail.
    Fnv1a hash;
    hash.add(text.substr(0, sealStart));
    if (!frames || *frames < 0 || !sealed || *sealed != hash.value())
        return refused("the recording is damaged: its bytes do not match the seal");

    Recording r;
    r.end.frames = static_cast<uint64_t>(*frames);
    // Moves from Header to Events to Final, one step at a time, on the lines `events` and `final`.
    enum class Part { Header, Events, Final } part = Part::Header;
    bool seedSeen = false, contentSeen = false, hostSeen = false, clockSeen = false,
         finalEvents = false;
    uint64_t framesSeen = 0;
    size_t at = firstEnd + 1;
    int lineNumber = 1;
    while (at < sealStart) {
        ++lineNumber;
        // `sealStart` lies just after a newline, so each line before it has its own newline and
        // this search finds it.
        const size_t next = text.find('\n', at);
        const std::string_view line = text.substr(at, next - at);
        at = next + 1;
        auto bad = [&](const std::string& what) {
            return refused("the recording is damaged: line " + std::to_string(lineNumber) + ": " +
                           what);
        };
        const auto w = splitWords(line);
        if (w.empty()) return bad("empty line");
        if (part == Part::Header) {
            if (w[0] == "seed" && w.size() == 2) {
                auto v = parseInteger(w[1]);
                if (!v || *v < 0) return bad("the seed is not a whole number");
                r.header.seed = static_cast<uint64_t>(*v);
                seedSeen = true;
            } else if (w[0] == "content" && w.size() == 2) {
                auto v = parseHex(w[1]);
                if (!v) return bad("the content identity is not 16 hex digits");
                r.header.content = *v;
                contentSeen = true;
            } else if (w[0] == "host" && w.size() == 2) {
                // An unreadable escape does not refuse the recording here: the host is then kept
                // as "?".
                r.header.host = unescapeWord(w[1]).value_or("?");
                hostSeen = true;
            } else if (w[0] == "clock" && w.size() == 2) {
                auto v = parseDouble(w[1]);
                if (!v || !std::isfinite(*v)) return bad("the clock's start is not a number");
                r.header.clockStart = *v;
                clockSeen = true;
            } else if (w[0] == "pref") {
                if (!readPreference(w, r.header.preferences)) return bad("unreadable preference");
            } else if (w[0] == "events" && w.size() == 1) {
                // The flags are needed because the header's fields have defaults, such as seed 1,
                // which cannot be told from values that were read.
                if (!seedSeen || !contentSeen || !hostSeen || !clockSeen)
                    return bad("the header lacks its seed, content, host or clock line");
                part = Part::Events;
            } else {
                return bad("unknown header line");
            }
            continue;
        }
        if (part == Part::Events) {
            if (w[0] == "final" && w.size() == 1) {
                part = Part::Final;
                continue;
            }
            auto e = readEvent(w, line);
            // The message quotes at most 40 characters, escaped so that control bytes in a broken
            // line do not reach the terminal.
            if (!e) return bad("unreadable event '" + escapeWord(line.substr(0, 40)) + "'");
            if (e->kind == RecordedKind::Frame) ++framesSeen;
            r.events.push_back(std::move(*e));
            continue;
        }
        if (w[0] == "final-pref") {
            if (!readPreference(w, r.end.preferences)) return bad("unreadable final preference");
        } else if (w[0] == "final-events" && w.size() == 3) {
            auto count = parseInteger(w[1]);
            auto h = parseHex(w[2]);
            if (!count || *count < 0 || !h) return bad("unreadable event count or hash");
            r.end.eventCount = static_cast<uint64_t>(*count);
            r.end.eventHash = *h;
            finalEvents = true;
        } else if (w[0] == "final-screen" && w.size() == 2) {
            auto h = parseHex(w[1]);
            if (!h) return bad("unreadable screen hash");
            r.end.screenHash = *h;
        } else {
            return bad("unknown final line");
        }
    }
    if (part != Part::Final || !finalEvents)
        return refused("the recording is damaged: it has no final state");
    // The seal's hash does not cover its own line, so a wrong frame count there is caught by
    // counting the `f` lines.
    if (framesSeen != r.end.frames)
        return refused("the recording is damaged: the seal counts " + std::to_string(r.end.frames) +
                       " frames, the file holds " + std::to_string(framesSeen));
    return {std::move(r), {}};
}

}  // namespace bc::replay
