// Sources over game time: when a clip stops playing, looping, one-shots over the main clip,
// stop and pause, what the mixer is told (clip, source, volume, mute), playOnAwake on
// activation, and the requests that are refused.

#include <gtest/gtest.h>

#include <limits>

#include "audio_fixture.h"

namespace bc::test {
namespace {

using Kind = MixerRecord::Kind;

TEST_F(AudioFixture, ClipStopsPlayingOnceItsLengthHasPassedInGameTime) {
    AudioSource& source = makeSource("sfx", coin);
    // Time passes before play, so the clip's end has to be counted from the call and not from the
    // start of the engine.
    frames(1);
    source.play();
    EXPECT_TRUE(source.isPlaying());
    // The coin lasts 0.5 s, which is four frames. Three of them bring it to 0.375 s, one frame
    // short of the end.
    frames(3);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.375f);

    engine.time().setTimeScale(0);  // the game is paused: so is the sound
    // Twenty frames would be 2.5 s, far beyond the clip, but at time scale 0 they add nothing. The
    // single frame after the scale is restored completes the 0.5 s.
    frames(20);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.375f);
    engine.time().setTimeScale(1);
    frames(1);
    EXPECT_FALSE(source.isPlaying()) << "0.5 s of game time have passed";
    EXPECT_EQ(source.time(), 0);
    EXPECT_EQ(count(Kind::Stop), 0) << "it ended on its own";
}

TEST_F(AudioFixture, LoopingClipPlaysOnAndEndsWithItsPassWhenLoopIsCleared) {
    AudioSource& source = makeSource("music", music, true);
    source.play();
    frames(8 * 5 + 4);  // 5.5 s: the third pass of a 2 s clip
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 1.5f);
    // The mixer was told to play once, with the loop flag; later passes add no play record.
    ASSERT_EQ(mixer.plays().size(), 1u);
    EXPECT_TRUE(mixer.plays()[0].loop);

    // At 5.5 s the third pass stands at 1.5 s of 2 s. Clearing the loop lets it run out, so 0.5 s
    // remain: still playing after three frames, finished after the fourth.
    source.setLoop(false);
    frames(3);
    EXPECT_TRUE(source.isPlaying());
    frames(1);
    EXPECT_FALSE(source.isPlaying()) << "the pass under way was the last";
    source.setLoop(true);
    EXPECT_FALSE(source.isPlaying()) << "looping again does not bring back a finished clip";
}

TEST_F(AudioFixture, OneShotDoesNotStopTheMainClip) {
    AudioSource& source = makeSource("menu", music);
    source.play();
    frames(2);
    // Both one-shots start at 0.25 s. The click lasts two frames and the coin four, so the number
    // playing goes from 2 to 1 to 0 over the next two checks, while the 2 s music is still under
    // way.
    source.playOneShot(click);
    source.playOneShot(coin, 0.5f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.oneShotsPlaying(), 2);
    EXPECT_FLOAT_EQ(source.time(), 0.25f) << "the main clip kept its place";
    frames(2);
    EXPECT_EQ(source.oneShotsPlaying(), 1);
    frames(2);
    EXPECT_EQ(source.oneShotsPlaying(), 0);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(count(Kind::Stop), 0);

    // Plays are listed in the order they started: music, click, coin.
    const auto plays = mixer.plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_FALSE(plays[0].oneShot);
    EXPECT_TRUE(plays[1].oneShot);
    EXPECT_EQ(plays[1].clip, "click");
    EXPECT_EQ(plays[1].source, "menu");
    EXPECT_EQ(plays[1].sourceObject.get(), &source.gameObject());
    // The record holds the game time at which the sound began, two frames of 0.125 s in.
    EXPECT_DOUBLE_EQ(plays[1].time, 0.25);
    EXPECT_FLOAT_EQ(plays[2].volume, 0.5f);

    AudioSource& effects = makeSource("effects");
    effects.playOneShot(coin);
    EXPECT_FALSE(effects.isPlaying()) << "one-shots do not make a source look busy";
}

TEST_F(AudioFixture, StopEndsEverySoundAndPlayRestarts) {
    AudioSource& source = makeSource("sfx", music);
    source.play();
    source.playOneShot(coin);
    frames(2);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.oneShotsPlaying(), 0);
    // One stop record for each voice that was sounding: the main clip and the coin.
    EXPECT_EQ(count(Kind::Stop), 2);

    source.play();
    // Moves the clip away from 0, so that the time of 0 after the second play shows a restart.
    frames(2);
    source.play();  // again while playing: from the beginning, the old voice stopped
    EXPECT_EQ(source.time(), 0);
    EXPECT_EQ(count(Kind::Stop), 3);
    // The stop of the old voice is recorded before the new play, so the two never overlap.
    EXPECT_EQ(mixer.records().back().kind, Kind::Play);
}

TEST_F(AudioFixture, PauseKeepsThePlaceUntilUnPaused) {
    AudioSource& source = makeSource("typing", music);
    source.play();
    source.playOneShot(coin);
    frames(2);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    // Sixteen frames are 2 s, the whole length of the music and more than the coin had left, yet
    // neither moves on or ends.
    frames(16);
    EXPECT_FLOAT_EQ(source.time(), 0.25f);
    EXPECT_EQ(source.oneShotsPlaying(), 1) << "the one-shot waits too";
    source.unPause();
    // Both continue from 0.25 s. Two more frames bring the music to 0.5 s and use up the remaining
    // 0.25 s of the coin.
    frames(2);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0.5f);
    EXPECT_EQ(source.oneShotsPlaying(), 0);
    // Pausing and resuming are recorded per voice, hence two of each for the main clip and the
    // one-shot.
    EXPECT_EQ(count(Kind::Pause), 2);
    EXPECT_EQ(count(Kind::Resume), 2);
}

TEST_F(AudioFixture, VolumeAndMuteAreRecorded) {
    AudioSource& source = makeSource("sfx", music, true);
    source.setVolume(0.4f);
    source.play();
    source.playOneShot(click, 0.5f);
    // No frame runs in this test, so the click keeps sounding and is still there to hear of the
    // mute below.
    auto plays = mixer.plays();
    EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.2f) << "source volume times the one-shot scale";
    EXPECT_FALSE(plays[0].muted);

    // Drops the play records so that only what setMute causes is counted. The voices themselves go
    // on, which is why a voice can still be named in a record while playOf finds no play for it.
    mixer.clear();
    source.setMute(true);
    ASSERT_EQ(count(Kind::Change), 2) << "both sounding voices hear of it";
    EXPECT_TRUE(mixer.records()[0].muted);
    EXPECT_EQ(mixer.playOf(mixer.records()[0].voice), nullptr) << "cleared with the rest";
    EXPECT_TRUE(source.isPlaying()) << "a muted source keeps playing";
    // A sound started while the source is muted is still reported to the mixer, marked as muted
    // from the start.
    source.playOneShot(coin);
    EXPECT_TRUE(mixer.plays().back().muted);

    mixer.clear();
    struct Case {
        float given, kept;
    };
    // Out-of-range values are clamped to 0 to 1: 1.5 becomes 1 and -2 becomes 0. A value that is
    // not a number is refused, so the last case keeps the 0 left by the case before it; the order
    // matters.
    for (const Case& c : {Case{0.7f, 0.7f}, Case{1.5f, 1}, Case{-2, 0},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        source.setVolume(c.given);
        EXPECT_FLOAT_EQ(source.volume(), c.kept) << c.given;
    }
    EXPECT_TRUE(logged.contains("not a number"));
    EXPECT_FLOAT_EQ(mixer.records().back().volume, 0) << "the last accepted volume";
}

TEST_F(AudioFixture, RefusedRequestsChangeNothingAndSayWhy) {
    // Three sources that cannot play, each for its own reason: no clip, a disabled component, an
    // inactive object. makeSource clears playOnAwake, so setting them up leaves no record in the
    // mixer.
    AudioSource& source = makeSource("sfx", nullptr);
    AudioSource& off = makeSource("off", coin);
    off.setEnabled(false);
    AudioSource& hidden = makeSource("hidden", coin);
    hidden.gameObject().setActive(false);
    struct Case {
        const char* what;
        std::function<void()> request;
        const char* expected;
    };
    // A scale of 0 would be allowed. Infinity is refused with the same message as a negative
    // scale.
    for (const Case& c : {
             Case{"play without clip", [&] { source.play(); }, "has no clip"},
             Case{"one-shot without clip", [&] { source.playOneShot(nullptr); }, "no clip given"},
             Case{"negative scale", [&] { source.playOneShot(coin, -1); }, "must be 0 or more"},
             Case{"scale not a number",
                  [&] { source.playOneShot(coin, std::numeric_limits<float>::infinity()); },
                  "must be 0 or more"},
             Case{"disabled source", [&] { off.play(); }, "switched off"},
             Case{"inactive object", [&] { hidden.playOneShot(coin); }, "switched off"},
         }) {
        // Each case must produce its own message, not find one left by an earlier case.
        logged.clear();
        c.request();
        EXPECT_TRUE(logged.contains(c.expected)) << c.what;
    }
    EXPECT_TRUE(mixer.records().empty());
    EXPECT_FALSE(off.isPlaying());
}

// Music tracks: each track's source starts when its object is switched on.
TEST_F(AudioFixture, PlayOnAwakeStartsOnEachActivationAndSwitchingOffStops) {
    AudioSource* tracks[2] = {};
    // The objects are switched off inside the same build step that creates them, so playOnAwake,
    // left at its default, does not start either track.
    engine.build([&] {
        for (int i = 0; i < 2; ++i) {
            GameObject& o = engine.createObject(i == 0 ? "menu music" : "level music");
            tracks[i] = &o.addComponent<AudioSource>();
            tracks[i]->setClip(music);
            tracks[i]->setLoop(true);
            o.setActive(false);
        }
    });
    EXPECT_TRUE(mixer.records().empty());
    // Activation starts the clip at once: no frame is needed before isPlaying is true. The other
    // track is untouched.
    tracks[1]->gameObject().setActive(true);
    EXPECT_TRUE(tracks[1]->isPlaying());
    EXPECT_FALSE(tracks[0]->isPlaying());
    ASSERT_EQ(mixer.plays().size(), 1u);
    EXPECT_EQ(mixer.plays()[0].source, "level music");

    // Lets the track get to 0.5 s, so that a time of 0 after switching it off and on shows that it
    // did not resume.
    frames(4);
    tracks[1]->gameObject().setActive(false);
    EXPECT_FALSE(tracks[1]->isPlaying());
    EXPECT_EQ(count(Kind::Stop), 1);
    tracks[1]->gameObject().setActive(true);
    EXPECT_EQ(tracks[1]->time(), 0) << "starts over";

    AudioSource& quiet = makeSource("quiet", music);  // playOnAwake cleared
    quiet.gameObject().setActive(false);
    quiet.gameObject().setActive(true);
    EXPECT_FALSE(quiet.isPlaying());
}

TEST_F(AudioFixture, ChangingTheClipStopsTheOneThatPlays) {
    AudioSource& source = makeSource("sfx", music);
    source.play();
    // Setting a clip stops the current sound but does not start the new one, so a separate play
    // call follows.
    source.setClip(coin);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(count(Kind::Stop), 1);
    source.play();
    EXPECT_EQ(mixer.plays().back().clip, "coin");
}

TEST(AudioSourceWithoutMixerTest, KeepsTimeAndSaysOnceThatNothingIsHeard) {
    // Uses the plain engine fixture because AudioFixture always adds a mixer.
    EngineFixture world;
    MemoryLogSink logged(world.engine.log());
    AudioSource* source = nullptr;
    world.engine.build([&] {
        source = &world.engine.createObject("sfx").addComponent<AudioSource>();
        source->setClip(AudioClip::make("coin", 0.5f));
    });
    EXPECT_TRUE(source->isPlaying()) << "playOnAwake is on by default";
    source->playOneShot(AudioClip::make("click", 0.1f));
    // Four frames at 8 per second are 0.5 s, the length of the coin. The source keeps its own
    // time, so the clip ends as usual without a mixer.
    world.driver.frames(4, 8);
    EXPECT_FALSE(source->isPlaying());
    // Two sounds were started, the main clip and the one-shot, but the missing mixer is mentioned
    // once.
    EXPECT_EQ(logged.count("no audio mixer"), 1);
}

TEST(AudioClipTest, LengthFromSecondsOrSamples) {
    struct Case {
        AudioClipPtr clip;
        float length;
        bool samples;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Length from samples is whole frames divided by rate: 22050 mono samples at 44100 give 0.5 s,
    // and 44101 stereo samples hold 22050 whole frames, again 0.5 s. A negative or non-number
    // length becomes 0, and a rate or channel count of 0 gives an empty clip instead of a division
    // by zero.
    for (const Case& c : {
             Case{AudioClip::make("a", 1.5f), 1.5f, false},
             Case{AudioClip::make("negative", -1), 0, false},
             Case{AudioClip::make("nan", nan), 0, false},
             Case{AudioClip::fromSamples("mono", std::vector<float>(22050), 44100, 1), 0.5f, true},
             Case{AudioClip::fromSamples("stereo", std::vector<float>(44101), 44100, 2), 0.5f,
                  true},  // the torn last frame is dropped
             Case{AudioClip::fromSamples("bad rate", std::vector<float>(10), 0, 1), 0, false},
             Case{AudioClip::fromSamples("bad channels", std::vector<float>(10), 8, 0), 0, false},
         }) {
        EXPECT_FLOAT_EQ(c.clip->length(), c.length) << c.clip->name();
        EXPECT_EQ(c.clip->hasSamples(), c.samples) << c.clip->name();
    }
    // The odd sample is removed from the stored data too, not just left out of the length: 22050
    // frames x 2 channels = 44100.
    EXPECT_EQ(
        AudioClip::fromSamples("stereo", std::vector<float>(44101), 44100, 2)->samples().size(),
        44100u);
}

}  // namespace
}  // namespace bc::test
