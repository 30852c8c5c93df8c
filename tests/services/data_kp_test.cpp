// The coin credit for a watched ad: 1000 for type 0, 100 for type 1, nothing otherwise, half a
// second of real time later, added to the old coin counter.

#include <gtest/gtest.h>

#include <climits>

#include "data/profile_fixture.h"
#include "services/data_kp.h"

namespace bc::test {
namespace {

class DataKpTest : public ProfileFixture {
protected:
    Controller& profile = makeProfile();
};

TEST_F(DataKpTest, AWatchedAdCreditsItsTypesCoinsHalfASecondLaterInRealTime) {
    struct Case {
        int type;
        int stored;
        int expected;
    };
    const Case cases[] = {
        {0, 5, 1005},  {1, 5, 105}, {2, 5, 5}, {-1, 5, 5}, {0, INT_MAX - 10, INT_MAX},
        {1, -40, 100},  // a damaged counter starts again from 0
    };
    Data_KP& data = buildOn<Data_KP>("Data_KP");
    engine.time().setTimeScale(0);  // the credit runs in real time
    for (const Case& c : cases) {
        prefs.setInt("COINSEARNED", c.stored);
        data.RewardedAdWatched(c.type);
        EXPECT_EQ(data.AdType, c.type);
        driver.advance(0.4);
        EXPECT_EQ(prefs.getInt("COINSEARNED", 0), c.stored) << "type " << c.type;
        driver.advance(0.2);
        EXPECT_EQ(prefs.getInt("COINSEARNED", 0), c.expected) << "type " << c.type;
    }
}

TEST_F(DataKpTest, TheFirstRegistersALaterCopyRemovesItselfAndBothObjectsPersist) {
    Data_KP& first = buildOn<Data_KP>("First");
    buildOn<Data_KP>("Second");
    driver.frames(2);
    EXPECT_EQ(Data_KP::instance.get(), &first);
    EXPECT_EQ(engine.findObjectsOfType<Data_KP>().size(), 1u);
    ASSERT_NE(engine.find("Second"), nullptr) << "the copy's object stays";
    EXPECT_TRUE(engine.find("Second")->isPersistent());
}

}  // namespace
}  // namespace bc::test
