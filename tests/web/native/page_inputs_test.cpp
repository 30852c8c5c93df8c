// What the page hands the game and what the game hands back to the page: the time of each
// animation frame and the addresses the game asks to open.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/web/fed_clock.h"
#include "app/web/safe_address.h"

namespace bc::web::test {
namespace {

TEST(FedClockTest, StartsAtZeroAndNeverRunsBackwards) {
    FedClock clock;
    EXPECT_EQ(clock.now(), 0);
    clock.feed(1234.5);  // a page's timestamps start wherever the page's clock is
    EXPECT_EQ(clock.now(), 0);
    clock.feed(1234.75);
    EXPECT_DOUBLE_EQ(clock.now(), 0.25);
    for (double bad : {1200.0, std::nan(""), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        clock.feed(bad);
        EXPECT_DOUBLE_EQ(clock.now(), 0.25) << bad;
    }
    clock.feed(1235.5);
    EXPECT_DOUBLE_EQ(clock.now(), 1.0);
}

TEST(SafeAddressTest, OnlyPlainWebAddressesOpen) {
    struct Case {
        const char* address;
        bool opens;
    } cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/a?b=c#d", true},
        {"javascript:alert(1)", false},
        {"JavaScript://%0aalert(1)", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"file:///etc/passwd", false},
        {"market://details?id=com.brindlecourt.game", false},
        {"//example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.org", false},
        {"https://example.org/\nSet-Cookie: x", false},
        {" https://example.org", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isOpenableAddress(c.address), c.opens) << c.address;
}

}  // namespace
}  // namespace bc::web::test
