#include "app/view/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/math.h"

namespace bc {

namespace {

enum class Wave { Sine, Triangle, Soft };  // Soft: a sine with a little of its third harmonic

float frequencyOf(int midiNote) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

float wave(Wave w, float phase) {  // phase in turns
    const float p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(2 * kPi * p);
        case Wave::Triangle:
            return p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Soft:
            return 0.8f * std::sin(2 * kPi * p) + 0.2f * std::sin(6 * kPi * p);
    }
    return 0;
}

// A small deterministic noise source, so every run sounds the same.
class Noise {
public:
    float next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<float>(static_cast<int32_t>(state_ >> 32)) / 2147483648.0f;
    }

private:
    uint64_t state_ = 0x2545F4914F6CDD1DULL;
};

class Track {
public:
    Track(int rate, float seconds)
        : rate_(rate),
          samples_(static_cast<size_t>(std::ceil(seconds * static_cast<float>(rate)))) {}

    // A note from `start` lasting `length` seconds: a quick rise, then an exponential fall
    // (`decay` seconds to about a third), with a short fade at its end. `glide` bends the
    // pitch by that many semitones over the note.
    void note(float start, float length, float frequency, float amplitude, Wave w, float decay,
              float glide = 0) {
        const size_t first = index(start), count = index(length);
        const float attack = 0.004f, release = std::min(0.02f, length / 3);
        float phase = 0;
        for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(rate_);
            const float f = frequency * std::pow(2.0f, glide * (t / length) / 12.0f);
            phase += f / static_cast<float>(rate_);
            samples_[first + i] +=
                amplitude * envelope(t, length, attack, release, decay) * wave(w, phase);
        }
    }

    // Noise through a low-pass whose corner moves from `fromHz` to `toHz` over the burst.
    void noise(float start, float length, float amplitude, float fromHz, float toHz, float decay) {
        const size_t first = index(start), count = index(length);
        float low = 0;
        for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(rate_);
            const float corner = fromHz + (toHz - fromHz) * (t / length);
            const float k = 1 - std::exp(-2 * kPi * corner / static_cast<float>(rate_));
            low += k * (noise_.next() - low);
            samples_[first + i] += amplitude * envelope(t, length, 0.01f, length / 3, decay) * low;
        }
    }

    std::vector<float> finish() {
        for (float& s : samples_) s = clamp(s, -1, 1);
        return std::move(samples_);
    }

private:
    size_t index(float seconds) const {
        return static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(rate_));
    }
    static float envelope(float t, float length, float attack, float release, float decay) {
        float e = t < attack ? t / attack : 1;
        if (decay > 0) e *= std::exp(-t / decay);
        if (t > length - release) e *= std::max(0.0f, (length - t) / release);
        return e;
    }

    int rate_;
    std::vector<float> samples_;
    Noise noise_;
};

std::vector<float> click(int rate) {
    Track t(rate, 0.05f);
    t.note(0, 0.05f, 2200, 0.35f, Wave::Sine, 0.008f);
    t.noise(0, 0.02f, 0.15f, 6000, 3000, 0.004f);
    return t.finish();
}

std::vector<float> throwing(int rate) {
    Track t(rate, 0.3f);
    t.noise(0, 0.3f, 0.6f, 500, 3500, 0);
    t.note(0, 0.3f, 330, 0.08f, Wave::Sine, 0.15f, 7);
    return t.finish();
}

std::vector<float> coin(int rate) {
    Track t(rate, 0.25f);
    t.note(0, 0.07f, frequencyOf(83), 0.28f, Wave::Soft, 0);           // B5
    t.note(0.065f, 0.185f, frequencyOf(88), 0.3f, Wave::Soft, 0.08f);  // E6
    return t.finish();
}

std::vector<float> win(int rate) {
    Track t(rate, 1.3f);
    const int rising[] = {72, 76, 79};  // C5 E5 G5, then C6 held
    for (int i = 0; i < 3; ++i) {
        t.note(0.12f * static_cast<float>(i), 0.14f, frequencyOf(rising[i]), 0.28f, Wave::Triangle,
               0.2f);
    }
    t.note(0.36f, 0.9f, frequencyOf(84), 0.3f, Wave::Triangle, 0.45f);
    t.note(0.36f, 0.9f, frequencyOf(76), 0.12f, Wave::Sine, 0.45f);
    return t.finish();
}

std::vector<float> fail(int rate) {
    Track t(rate, 1.1f);
    t.note(0, 0.26f, frequencyOf(67), 0.28f, Wave::Soft, 0.3f);        // G4
    t.note(0.25f, 0.26f, frequencyOf(63), 0.28f, Wave::Soft, 0.3f);    // E flat 4
    t.note(0.5f, 0.6f, frequencyOf(60), 0.3f, Wave::Soft, 0.35f, -3);  // C4, sagging
    return t.finish();
}

std::vector<float> reload(int rate) {
    Track t(rate, 0.6f);
    t.noise(0, 0.03f, 0.5f, 7000, 4000, 0.01f);
    t.note(0, 0.06f, 180, 0.25f, Wave::Sine, 0.02f);
    t.noise(0.12f, 0.2f, 0.2f, 1500, 3000, 0);
    t.noise(0.45f, 0.04f, 0.55f, 7000, 4000, 0.01f);
    t.note(0.45f, 0.08f, 140, 0.3f, Wave::Sine, 0.025f);
    return t.finish();
}

// Four chords, one a bar, played as a broken chord going up and down, over a bass note on
// every beat. `bpm` and the notes per beat set the feel; the loop is exactly four bars.
struct Chord {
    int root;  // MIDI note
    bool minor;
};

std::vector<float> arpeggioLoop(int rate, float bpm, int notesPerBeat, const Chord (&chords)[4],
                                float amplitude, bool hats) {
    const float beat = 60 / bpm;
    const float bar = 4 * beat;
    Track t(rate, 4 * bar);
    const float step = beat / static_cast<float>(notesPerBeat);
    for (int chord = 0; chord < 4; ++chord) {
        const int root = chords[chord].root;
        const bool minor = chords[chord].minor;
        const int shape[] = {0, minor ? 3 : 4, 7, 12, 7, minor ? 3 : 4};
        const float barStart = bar * static_cast<float>(chord);
        const int steps = 4 * notesPerBeat;
        for (int s = 0; s < steps; ++s) {
            const int n = root + 12 + shape[s % 6];
            t.note(barStart + step * static_cast<float>(s), step * 0.95f, frequencyOf(n), amplitude,
                   Wave::Triangle, step * 1.5f);
        }
        for (int b = 0; b < 4; ++b) {
            const float at = barStart + beat * static_cast<float>(b);
            t.note(at, beat * 0.9f, frequencyOf(root - 12), amplitude * 0.9f, Wave::Sine, beat);
            if (hats) t.noise(at + beat / 2, 0.04f, amplitude * 0.35f, 8000, 6000, 0.01f);
        }
    }
    return t.finish();
}

std::vector<float> menuMusic(int rate) {
    const Chord chords[4] = {{60, false}, {57, true}, {53, false}, {55, false}};  // C Am F G
    return arpeggioLoop(rate, 100, 2, chords, 0.1f, false);
}

std::vector<float> levelMusic(int rate) {
    const Chord chords[4] = {{57, true}, {53, false}, {48, false}, {55, false}};  // Am F C G
    return arpeggioLoop(rate, 132, 4, chords, 0.08f, true);
}

}  // namespace

std::vector<float> synthesiseClip(std::string_view name, int sampleRate) {
    if (sampleRate < 1000) return {};
    if (name == "click") return click(sampleRate);
    if (name == "throw") return throwing(sampleRate);
    if (name == "coin") return coin(sampleRate);
    if (name == "win") return win(sampleRate);
    if (name == "fail") return fail(sampleRate);
    if (name == "reload") return reload(sampleRate);
    if (name == "menu") return menuMusic(sampleRate);
    if (name == "level") return levelMusic(sampleRate);
    return {};
}

}  // namespace bc
