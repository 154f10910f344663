// ISO dates: ten characters that read back to the same date, early years padded.
#include "iso_date.h"

#include <charconv>
#include <gtest/gtest.h>

namespace biteclock {
namespace {

// Parses exactly width digits starting at at; on failure value stays -1, so a bad field also
// spoils the date comparison that follows.
int number(const std::string& text, std::size_t at, std::size_t width) {
    int value = -1;
    const auto result = std::from_chars(text.data() + at, text.data() + at + width, value);
    EXPECT_EQ(result.ptr, text.data() + at + width) << text;
    return value;
}

TEST(IsoDate, EveryDayOfFourCenturiesReadsBackToItself) {
    // Steps one serial at a time across 1900 and 2100, which are not leap years, and 2000, which
    // is.
    for (DateSerial serial = dateSerial(1800, 1, 1); serial <= dateSerial(2200, 12, 31); ++serial) {
        const std::string text = isoDate(serial);
        ASSERT_EQ(text.size(), 10U) << text;
        ASSERT_EQ(text[4], '-');
        ASSERT_EQ(text[7], '-');
        ASSERT_EQ(dateSerial(number(text, 0, 4), number(text, 5, 2), number(text, 8, 2)), serial) << text;
    }
}

TEST(IsoDate, EarlyYearsMonthsAndDaysArePaddedWithZeros) {
    EXPECT_EQ(isoDate(dateSerial(2027, 3, 9)), "2027-03-09");
    EXPECT_EQ(isoDate(dateSerial(999, 12, 31)), "0999-12-31");
    EXPECT_EQ(isoDate(dateSerial(100, 2, 28)), "0100-02-28");
}

} // namespace
} // namespace biteclock
