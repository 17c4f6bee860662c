#include <limits>

#include "qorsdk/core/ValueTraits.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace value_traits_test {

using namespace qorsdk;

TEST(ValueTraits, TextHashIsOverUtf16Units) {
    EXPECT_EQ(hashOf(std::string("")), 0);
    EXPECT_EQ(hashOf(std::string("Id")), 'I' * 31 + 'd');
    EXPECT_EQ(hashOf(std::string("\xC3\xA9")), 0xE9);  // é is one unit
    // U+1F600 is the surrogate pair D83D DE00.
    EXPECT_EQ(hashOf(std::string("\xF0\x9F\x98\x80")), 0xD83D * 31 + 0xDE00);
    // 31-fold wraps in 32 bits.
    EXPECT_EQ(hashOf(std::string("polygenelubricants")), std::numeric_limits<std::int32_t>::min());
}

TEST(ValueTraits, ScalarHashes) {
    EXPECT_EQ(hashOf(true), 1);
    EXPECT_EQ(hashOf(false), 0);
    EXPECT_EQ(hashOf(1.0f), 0x3f800000);
    EXPECT_EQ(hashOf(std::numeric_limits<float>::quiet_NaN()), hashOf(-std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(hashOf(std::optional<int>()), 0);
    EXPECT_EQ(hashOf(std::vector<int>{1, 2}), (31 + 1) * 31 + 2);
}

TEST(ValueTraits, FloatText) {
    const std::vector<std::pair<float, std::string>> cases = {
        {250.0f, "250.0"}, {0.1f, "0.1"}, {12.5f, "12.5"}, {1e7f, "1.0E7"}, {1.5e-4f, "1.5E-4"},
        {0.001f, "0.001"}, {-3.0f, "-3.0"}, {0.0f, "0.0"}, {3.4028235e38f, "3.4028235E38"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(floatText(v), text);
    EXPECT_EQ(doubleText(0.1), "0.1");
    EXPECT_EQ(textOf(std::vector<std::optional<int>>{1, std::nullopt}), "[1, null]");
}

}  // namespace value_traits_test
