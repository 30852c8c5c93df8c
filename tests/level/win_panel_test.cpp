// The win panel's headline: the level-complete report, the results music and the bullets of the
// current block of ten levels, lit one by one.

#include <gtest/gtest.h>

#include "audio/sound_controller.h"
#include "level/game_win_panel.h"
#include "level/results_world.h"

namespace bc::test {
namespace {

class WinPanelTest : public ResultsWorld {
protected:
    GameWinPanel* panel = nullptr;
    std::vector<GameObject*> bullets;

    // The win panel of the level at `index`, with `count` bullets, opened as the win step does.
    void openPanel(int index, int multiplier, int count = 10) {
        setCounters(index, multiplier);
        engine.build([&] {
            panel = &winPanel->addComponent<GameWinPanel>();
            panel->CurrentLevelSprite = "current";
            for (int i = 0; i < count; ++i) {
                GameObject& b = object(str("Bullet", i + 1), false, &winPanel->transform());
                b.addComponent<Image>().sprite = "lit";
                bullets.push_back(&b);
                panel->BulletsLevelProgression.emplace_back(b);
            }
        });
        winPanel->setActive(true);
    }

    // The game time, counted from the panel's opening, at which each bullet came on (-1: never).
    std::vector<double> lightingTimes(double seconds) {
        std::vector<double> at(bullets.size(), -1);
        const double start = engine.time().timeExact();
        for (double t = 0; t <= seconds; t += driver.frameSeconds(0)) {
            driver.frames(1);
            for (size_t i = 0; i < bullets.size(); ++i) {
                if (at[i] < 0 && bullets[i]->activeSelf())
                    at[i] = engine.time().timeExact() - start;
            }
        }
        return at;
    }
    std::vector<std::string> sprites() const {
        std::vector<std::string> out;
        for (auto* b : bullets) out.push_back(b->getComponent<Image>()->sprite);
        return out;
    }
};

TEST_F(WinPanelTest, ReportsTheLevelJustWonAndPlaysTheResultsMusic) {
    audio.sound->PlayMusic(1);  // the level's music, since the tap to start
    laterCalls->clear();
    openPanel(4, 10);
    driver.frames(1);
    EXPECT_EQ(designEvents(), std::vector<std::string>{"QV_LVL_Complete15"});
    EXPECT_EQ(callsWith("Music"), std::vector<std::string>{"MenuMusic.menu"});
}

TEST_F(WinPanelTest, LevelFourLightsBulletsZeroToFourAFifthOfASecondApart) {
    openPanel(4, 0);
    const std::vector<double> at = lightingTimes(2.0);
    ASSERT_GE(at[0], 0);
    for (int i = 1; i <= 4; ++i) {
        ASSERT_GE(at[i], 0) << "bullet " << i;
        // Each wait ends in the first frame after 0.2 s.
        EXPECT_GE(at[i] - at[i - 1], 0.2 - 1e-9) << "bullet " << i;
        EXPECT_LE(at[i] - at[i - 1], 0.2 + driver.frameSeconds(0) + 1e-9) << "bullet " << i;
    }
    for (int i = 5; i < 10; ++i) EXPECT_LT(at[i], 0) << "bullet " << i << " stays dark";
    EXPECT_EQ(sprites(), (std::vector<std::string>{"lit", "lit", "lit", "lit", "current", "lit",
                                                   "lit", "lit", "lit", "lit"}));
}

TEST_F(WinPanelTest, BlockPositionDecidesHowManyBulletsLight) {
    struct Case {
        int index, multiplier, bulletCount;
        int lit;
        int current;  // the bullet that gets the level's picture; -1: none
    };
    for (const Case& c : {Case{0, 0, 10, 1, 0}, Case{9, 20, 10, 10, 9},
                          Case{4, 0, 3, 3, 1} /* fewer bullets: positions wrap */}) {
        bullets.clear();
        openPanel(c.index, c.multiplier, c.bulletCount);
        lightingTimes(2.5);
        int lit = 0;
        for (auto* b : bullets) lit += b->activeSelf() ? 1 : 0;
        EXPECT_EQ(lit, c.lit) << c.index;
        for (int i = 0; i < c.bulletCount; ++i) {
            EXPECT_EQ(sprites()[i], i == c.current ? "current" : "lit") << c.index << " " << i;
        }
        winPanel->setActive(false);
        engine.destroy(*panel);
        for (auto* b : bullets) engine.destroy(*b);
        driver.frames(1);
    }
}

TEST_F(WinPanelTest, LightingAgainStartsFromTheFirstBullet) {
    openPanel(2, 0);
    lightingTimes(1.0);
    for (auto* b : bullets) b->setActive(false);
    panel->ShowBulletsLevelProgression();
    EXPECT_TRUE(bullets[0]->activeSelf()) << "the first bullet comes on at once";
    EXPECT_FALSE(bullets[1]->activeSelf());
    lightingTimes(1.0);
    EXPECT_TRUE(bullets[2]->activeSelf());
    EXPECT_FALSE(bullets[3]->activeSelf());
}

TEST_F(WinPanelTest, PanelWithoutBulletsSaysSoAndStillReports) {
    openPanel(3, 0, 0);
    driver.frames(2);
    EXPECT_EQ(logLines.count("no bullets"), 1);
    EXPECT_EQ(designEvents(), std::vector<std::string>{"QV_LVL_Complete4"});
}

}  // namespace
}  // namespace bc::test
