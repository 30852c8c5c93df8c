// The scene's audio objects as the menu scene builds them: the menu loop starts at 0.5 when the
// flow asks for it, the level loop at the stored volume, and every sound the game asks for by
// number or name has a clip.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/player_sound_manager.h"
#include "audio_fixture.h"
#include "scenes/audio_objects.h"

namespace bc::test {
namespace {

using ::testing::ElementsAre;

class AudioObjectsTest : public AudioFixture {
protected:
    scenes::AudioObjects audio;

    void SetUp() override {
        profile->SetMusic(0.8f);
        engine.build([&] { audio = scenes::buildAudioObjects(engine); });
        driver.frames(1);
    }
};

TEST_F(AudioObjectsTest, MenuLoopPlaysAtHalfAndTheLevelLoopAtTheStoredVolume) {
    ASSERT_EQ(SoundController::Instance, audio.sound.get());
    SoundController& sound = *audio.sound;
    EXPECT_THAT(played(), ::testing::IsEmpty()) << "no track plays before it is asked for";
    sound.PlayMusic(0);
    sound.PlayMusic(1);
    const auto plays = mixer.plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].source + "." + plays[0].clip, "MenuMusic.menu");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(plays[1].source + "." + plays[1].clip, "LevelMusic.level");
    EXPECT_FLOAT_EQ(plays[1].volume, 0.8f);
}

TEST_F(AudioObjectsTest, EverySoundTheGameAsksForHasAClip) {
    SoundController& sound = *audio.sound;
    for (int i = 0; i <= 5; ++i) sound.Click(i);
    sound.HitEffect(2);
    sound.PlaySound2(sound.CoinCollected);
    sound.PlaySound2(sound.zoomSound);
    sound.PlayWinMusic();
    sound.RandomDeath();
    for (AudioName name :
         {AudioName::Throw, AudioName::CashCollect, AudioName::WinTrigger, AudioName::Fail}) {
        audio.riderSound->SoundPlayer(name);
    }
    EXPECT_THAT(played(),
                ElementsAre("soundSource.click", "soundSource.click", "soundSource.click",
                            "soundSource.click", "soundSource.click", "soundSource.click",
                            "soundSource.fail", "soundSource2.coin", "soundSource2.coin",
                            "soundSource2.win", "soundSource3.fail", "oneTimePLayer.throw",
                            "oneTimePLayer.coin", "oneTimePLayer.win", "oneTimePLayer.fail"));
    EXPECT_TRUE(logLines.lines().empty());
}

}  // namespace
}  // namespace bc::test
