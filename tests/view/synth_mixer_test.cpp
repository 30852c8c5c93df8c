// The front ends' mixer: what comes out for the game's voices under every volume, mute, loop,
// pause and stop the game sets, and the synthesised clips themselves.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "app/view/clip_synth.h"
#include "app/view/synth_mixer.h"
#include "platform/engine/engine_fixture.h"

namespace bc {
namespace {

// Plays clips through a mixer, renders stretches of sound into a buffer and judges them mostly by
// their root mean square level. The mixer keeps each voice's position and gain between renders, so
// the order and length of the render calls are part of every test: a short render is often there
// just to let a gain change settle. The last test skips the mixer and checks the synthesised
// samples directly.
constexpr int kRate = 8000;

float rms(const std::vector<float>& s) {
    // Without this an empty buffer would divide zero by zero and give NaN, which fails comparisons
    // in confusing ways.
    if (s.empty()) return 0;
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// The mixer is a service of the fixture's own engine, so a new fixture starts with no voices and
// default volumes.
struct MixerFixture : test::EngineFixture {
    SynthMixer& mixer = engine.addService<SynthMixer>(engine, kRate);

    // Settings are given in the order volume, muted, looping, so {1, false, true} is a loop at
    // full volume.
    AudioVoiceId play(const std::string& clip, AudioVoiceSettings settings = {}) {
        AudioVoice v;
        v.clip = AudioClip::make(clip, 1);
        v.settings = settings;
        return mixer.start(std::move(v));
    }
    std::vector<float> render(float seconds) {
        // Frames are truncated to a whole number before the channels multiply them, so the buffer
        // never ends midway through a frame. At 0.05 s that is 400 frames.
        std::vector<float> out(static_cast<size_t>(seconds * kRate) * SynthMixer::kChannels);
        mixer.render(out);
        return out;
    }
};

TEST(SynthMixerTest, OutputFollowsVolumeMuteAndTheListener) {
    // A music loop, steady enough for its level to compare; the first 50 ms are left out so
    // the gain's glide does not count.
    auto level = [](float volume, bool muted, float listener) {
        // A new fixture per call makes each level come from the same stretch of the clip, so the
        // results differ by gain alone.
        MixerFixture f;
        f.mixer.setListenerVolume(listener);
        f.play("menu", {volume, muted, true});
        f.render(0.05f);
        return rms(f.render(1.0f));
    };
    const float full = level(1, false, 1);
    // If the reference were silent, the comparisons below would pass for a mixer that plays
    // nothing.
    ASSERT_GT(full, 0.02f);
    struct Case {
        float volume;
        bool muted;
        float listener;
        float share;
    };
    // The voice's volume and the listener's multiply: 0.5 * 0.5 leaves a share of 0.25. A mute or
    // a zero on either side leaves none.
    const Case cases[] = {
        {0.5f, false, 1, 0.5f}, {1, false, 0.25f, 0.25f}, {0.5f, false, 0.5f, 0.25f},
        {1, true, 1, 0},        {1, false, 0, 0},         {0, false, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(level(c.volume, c.muted, c.listener), full * c.share, full * 0.01f)
            << "volume " << c.volume << " muted " << c.muted << " listener " << c.listener;
    }
}

TEST(SynthMixerTest, ChangesReachAPlayingVoiceWithoutAJump) {
    MixerFixture f;
    const AudioVoiceId v = f.play("menu", {1, false, true});
    const float loud = rms(f.render(0.5f));
    f.mixer.change(v, {1, true, true});
    // These 10 ms, 80 frames, hold the whole fade, since the next render must already be silent.
    const std::vector<float> glide = f.render(0.01f);
    EXPECT_LT(rms(f.render(0.2f)), 1e-6f) << "muted";
    // Over the glide the level falls, sample by sample, never in one step.
    for (size_t i = SynthMixer::kChannels; i < glide.size(); ++i)
        EXPECT_LT(std::fabs(glide[i] - glide[i - SynthMixer::kChannels]), 0.2f);
    f.mixer.change(v, {0.5f, false, true});
    f.render(0.05f);
    // The tolerance is a wide 10% because the two renders cover different parts of the music.
    EXPECT_NEAR(rms(f.render(0.5f)), loud / 2, loud * 0.1f) << "unmuted at the new volume";
    // Muting silences a voice without ending it, so its id stays valid for later changes.
    EXPECT_TRUE(f.mixer.isSounding(v));
}

TEST(SynthMixerTest, EffectsEndMusicLoopsPausingHoldsAndStopFades) {
    MixerFixture f;
    const AudioVoiceId click = f.play("click");
    const AudioVoiceId music = f.play("menu", {1, false, true});
    // The size counts samples of one channel, so dividing it by kRate below gives the loop's
    // length in seconds.
    const size_t loop = synthesiseClip("menu", kRate).size();
    f.render(0.5f);
    EXPECT_FALSE(f.mixer.isSounding(click)) << "a one-off ends with its sound";
    // Past the loop's length the music goes on.
    f.render(static_cast<float>(loop) / kRate);
    EXPECT_TRUE(f.mixer.isSounding(music));
    EXPECT_GT(rms(f.render(0.5f)), 0.01f);

    f.mixer.setPaused(music, true);
    // Exactly zero: unlike a mute or a stop, a pause has no fade to wait out.
    EXPECT_EQ(rms(f.render(0.2f)), 0) << "paused at once";
    f.mixer.setPaused(music, false);
    EXPECT_GT(rms(f.render(0.2f)), 0.01f);

    f.mixer.stop(music);
    f.render(0.05f);
    EXPECT_FALSE(f.mixer.isSounding(music));
    EXPECT_EQ(f.mixer.activeVoices(), 0u);
    EXPECT_EQ(rms(f.render(0.1f)), 0);
}

TEST(SynthMixerTest, ClipsWithSamplesPlayThemAndUnknownNamesPlaySilently) {
    MixerFixture f;
    MemoryLogSink log(f.engine.log());
    // Half a second of a constant at twice the mixing rate: resampled, it lasts as long.
    AudioVoice recorded;
    // 8000 samples at 16000 per second last 0.5 s. The voice must therefore sound at 0.4 s and be
    // over at 0.6 s; without resampling it would last a full second.
    recorded.clip =
        AudioClip::fromSamples("recorded", std::vector<float>(kRate, 0.25f), 2 * kRate, 1);
    const AudioVoiceId id = f.mixer.start(recorded);
    const std::vector<float> first = f.render(0.4f);
    EXPECT_NEAR(first[first.size() - 1], 0.25f, 1e-4f);
    EXPECT_TRUE(f.mixer.isSounding(id));
    f.render(0.2f);
    EXPECT_FALSE(f.mixer.isSounding(id));

    f.play("level-ambience", {1, false, true});
    f.play("level-ambience", {1, false, true});
    EXPECT_EQ(rms(f.render(0.2f)), 0);
    EXPECT_EQ(log.count("level-ambience"), 1) << "said once, not every time";
}

TEST(ClipSynthTest, EveryNamedClipSoundsWithinRangeAndLoopsMeetQuietly) {
    for (const char* name : {"throw", "coin", "click", "win", "fail", "reload", "menu", "level"}) {
        const std::vector<float> s = synthesiseClip(name, 22050);
        ASSERT_FALSE(s.empty()) << name;
        EXPECT_GT(rms(s), 0.01f) << name;
        for (float v : s) ASSERT_LE(std::fabs(v), 1.0f) << name;
        // A first or last sample far from zero would be a sudden step from or to silence, heard as
        // a click.
        EXPECT_LT(std::fabs(s.front()), 0.02f) << name << " starts without a click";
        EXPECT_LT(std::fabs(s.back()), 0.02f) << name << " ends without a click";
        EXPECT_LT(s.size(), static_cast<size_t>(22050 * 20)) << name;
    }
    EXPECT_EQ(synthesiseClip("menu", 22050), synthesiseClip("menu", 22050)) << "deterministic";
    EXPECT_TRUE(synthesiseClip("nothing", 22050).empty());
    EXPECT_TRUE(synthesiseClip("click", 0).empty());
}

}  // namespace
}  // namespace bc
