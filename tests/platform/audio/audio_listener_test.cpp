// The listener's global volume: kept on the mixer, clamped, refused when not a number, and
// written with every later record so a test can tell what was actually heard.

#include <gtest/gtest.h>

#include <limits>

#include "audio_fixture.h"
#include "platform/audio/audio_listener.h"

namespace bc::test {
namespace {

TEST_F(AudioFixture, ListenerVolumeScalesWhatIsHeard) {
    EXPECT_EQ(AudioListener::volume(engine), 1);
    AudioSource& source = makeSource("sfx", music);
    source.setVolume(0.5f);

    EXPECT_TRUE(AudioListener::setVolume(engine, 0));  // music switched off in the settings
    source.play();
    const MixerRecord played = mixer.plays().back();
    EXPECT_FLOAT_EQ(played.volume, 0.5f) << "the source's own volume is untouched";
    EXPECT_EQ(played.listenerVolume, 0);
    EXPECT_EQ(mixer.audibleVolume({played.volume, played.muted, played.loop}), 0);

    struct Case {
        float given, kept;
    };
    for (const Case& c : {Case{1, 1}, Case{0.25f, 0.25f}, Case{3, 1}, Case{-1, 0},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        AudioListener::setVolume(engine, c.given);
        EXPECT_FLOAT_EQ(AudioListener::volume(engine), c.kept) << c.given;
    }
    EXPECT_EQ(logged.count("not a number"), 1);
    EXPECT_EQ(mixer.records().back().kind, MixerRecord::Kind::ListenerVolume);
    EXPECT_EQ(mixer.audibleVolume({0.5f, false, false}), 0);
    AudioListener::setVolume(engine, 0.5f);
    EXPECT_FLOAT_EQ(mixer.audibleVolume({0.5f, false, false}), 0.25f);
    EXPECT_EQ(mixer.audibleVolume({0.5f, true, false}), 0) << "muted";
}

TEST(AudioListenerWithoutMixerTest, ReadsFullVolumeAndRefusesToSet) {
    EngineFixture world;
    MemoryLogSink logged(world.engine.log());
    EXPECT_EQ(AudioListener::volume(world.engine), 1);
    EXPECT_FALSE(AudioListener::setVolume(world.engine, 0));
    EXPECT_EQ(AudioListener::volume(world.engine), 1);
    EXPECT_TRUE(logged.contains("no mixer"));
}

}  // namespace
}  // namespace bc::test
