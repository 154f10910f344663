// Numbers as the shortest decimal that reads back to the same value.
#include "decimal_text.h"

#include <charconv>
#include <gtest/gtest.h>

namespace biteclock {
namespace {

TEST(DecimalText, ValuesReadBackExactlyInTheShortestForm) {
    for (const double value : {0.0, -4.0, 5.75, 0.1, -3.5, 12.75, 1.0 / 3.0, 14.0, -12.0, 123456.789}) {
        // The leading 'x' shows that appendDecimal appends rather than replaces, and parsing
        // starts just after it.
        std::string text = "x";
        appendDecimal(text, value);
        ASSERT_EQ(text.front(), 'x');
        double back = 0;
        const auto result = std::from_chars(text.data() + 1, text.data() + text.size(), back);
        // from_chars must consume every appended character, and the value read back must equal the
        // original exactly, so 1.0 / 3.0 needs all of its significant digits.
        EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
        EXPECT_EQ(back, value) << text;
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
        EXPECT_NE(text.back(), '.') << text;
    }
}

TEST(DecimalText, WholeAndQuarterHourOffsetsCarryNoTrailingZeros) {
    std::string text;
    appendHours(text, -4);
    text += ' ';
    appendHours(text, 5.75);
    text += ' ';
    appendHours(text, 0);
    EXPECT_EQ(text, "-4 5.75 0");
}

} // namespace
} // namespace biteclock
