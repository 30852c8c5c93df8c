// The rider's sound player: each AudioName plays its clip once on the rider's source, reached
// from the run through its hook; names the clip list does not reach play nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/player_sound_manager.h"
#include "audio_fixture.h"
#include "run/later_hooks.h"

namespace bc::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds a rider sound player with four clips and one source, then checks which clips reach the
// mixer, whether asked for directly or through the run's hook. The number of an AudioName is the
// index into the clip list, so the order of the list alone ties a name to its sound.
class PlayerSoundManagerTest : public AudioFixture {
protected:
    PlayerSoundManager* player = nullptr;

    void SetUp() override {
        engine.build([&] {
            GameObject& go = engine.createObject("PlayerSoundManager");
            player = &go.addComponent<PlayerSoundManager>();
            // The order must follow AudioName: Throw takes index 0, Fail index 3. Swapping two
            // clips would swap their sounds without any error.
            player->playerAudioSounds = {
                AudioClip::make("throw", 0.3f), AudioClip::make("coin", 0.3f),
                AudioClip::make("win", 0.3f), AudioClip::make("fail", 0.3f)};
            player->oneTimePLayer = source(engine, go.transform(), "oneTimePLayer");
        });
        driver.frames(1);
    }
};

TEST_F(PlayerSoundManagerTest, EachNamePlaysItsClipOnceOnTheRidersSource) {
    struct Case {
        AudioName name;
        const char* expected;
    };
    for (const Case& c : {Case{AudioName::Throw, "oneTimePLayer.throw"},
                          Case{AudioName::CashCollect, "oneTimePLayer.coin"},
                          Case{AudioName::WinTrigger, "oneTimePLayer.win"},
                          Case{AudioName::Fail, "oneTimePLayer.fail"}}) {
        SCOPED_TRACE(c.expected);
        mixer.clear();
        playRiderSound(engine, Ref<PlayerSoundManager>(player), c.name);
        EXPECT_THAT(played(), ElementsAre(c.expected));
        EXPECT_TRUE(mixer.plays().front().oneShot);
    }
}

TEST_F(PlayerSoundManagerTest, SoundsOverlapInsteadOfCuttingEachOtherOff) {
    player->SoundPlayer(AudioName::Throw);
    player->SoundPlayer(AudioName::CashCollect);
    // No frame runs between the two calls, so both 0.3 s clips are still sounding and both count.
    EXPECT_EQ(player->oneTimePLayer->oneShotsPlaying(), 2);
}

TEST_F(PlayerSoundManagerTest, NamesBeyondTheClipListOrAMissingSourcePlayNothing) {
    // Three clips leave 0 to 2 as valid indexes, so Fail, which is 3, falls just past the end.
    player->playerAudioSounds.resize(3);  // no crash clip
    player->SoundPlayer(AudioName::Fail);
    player->SoundPlayer(static_cast<AudioName>(-1));
    EXPECT_EQ(logLines.count("no clip for sound 3 (3 clips)"), 1);
    EXPECT_EQ(logLines.count("no clip for sound -1"), 1);

    player->oneTimePLayer.reset();
    // Throw still has its clip, so the missing source is the only reason for silence.
    player->SoundPlayer(AudioName::Throw);
    EXPECT_EQ(logLines.count("oneTimePLayer is not set"), 1);
    EXPECT_THAT(played(), IsEmpty());
}

TEST_F(PlayerSoundManagerTest, RunHookWithoutASoundPlayerSkips) {
    playRiderSound(engine, {}, AudioName::Throw);
    engine.destroy(player->gameObject());
    // Taken while the removal is still pending; the next frame completes it and leaves a reference
    // to a component that is gone.
    Ref<PlayerSoundManager> gone(player);
    driver.frames(1);
    playRiderSound(engine, gone, AudioName::Fail);
    EXPECT_THAT(played(), IsEmpty());
    // Unlike a missing source or clip, a missing player is skipped without a log line.
    EXPECT_THAT(logLines.lines(), IsEmpty());
}

}  // namespace
}  // namespace bc::test
