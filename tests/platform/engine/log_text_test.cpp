// str() writes each part exactly as a stream would: log lines, object names and saved keys are
// built with it, and their text must not depend on which way it was put together.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>

#include "platform/engine/log.h"

namespace bc::test {
namespace {

template <class... Parts>
std::string streamed(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

TEST(LogTextTest, EveryKindOfPartReadsAsAStreamWritesIt) {
    const std::string text = "House";
    const std::string_view view = "Tree";
    const char* none = nullptr;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each line: the parts as str() gets them, checked against the stream.
#define SAME(...) EXPECT_EQ(str(__VA_ARGS__), streamed(__VA_ARGS__))
    SAME("level ", 3, " of ", 10);
    SAME(text, 12, view, 'x');
    SAME(-7, 0u, int64_t{-9223372036854775807 - 1}, uint64_t{18446744073709551615u});
    SAME(true, false, static_cast<signed char>('a'), static_cast<unsigned char>('b'));
    SAME(0.1f, 1.0f / 3, 2.5, 1e-7, 123456789.0, -0.0f, 1e21f);
    SAME(nan, " ", inf, " ", -inf);
    SAME(std::filesystem::path("a folder/prefs.sqlite3"));  // a stream quotes paths
    SAME(std::string(), "", view.substr(0, 0));
#undef SAME
    // A null text ends the line there, as it does on a stream, instead of crashing.
    EXPECT_EQ(str("before ", none, " after"), streamed("before ", none, " after"));
    EXPECT_EQ(str("before ", none, " after"), "before ");
}

}  // namespace
}  // namespace bc::test
