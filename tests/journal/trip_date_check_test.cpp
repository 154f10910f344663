/*
 * Tests checkTripDate, which takes the day, month and year text of a trip and a current year and
 * returns the notices to show, the fields as they should be left, the box to focus and the date,
 * if there is one. Tests storedTripDate too, which reads a date from a file with no notices. The
 * cases show the order of the checks: empty boxes first, then the two-digit year note and the year
 * clamped to 1901 to 2200, then the range of the day and month, and last whether the calendar has
 * that day.
 */
#include "trip_date_check.h"

#include <gtest/gtest.h>

using Icon = JournalNotice::Icon;
using Box = TripDateCheck::Box;

namespace {

// The information notice expected whenever a two-digit year is widened to four digits.
const JournalNotice kTwoDigitNote{
    QStringLiteral("Biteclock"),
    QStringLiteral(
        "Two digit year format is acceptable, but to avoid any possible errors, we suggest you use "
        "the four digit format. The four digit format will now be implemented to your date. The "
        "century used will be that of your current computer date."),
    Icon::Information};
// The critical notice for a date that cannot exist, or a year that is not a number.
const JournalNotice kInvalidDate{
    QStringLiteral("INVALID DATE"),
    QStringLiteral("The date you have selected is not a valid date. For example, if you enter 30/2/1999 or "
                   "2/30/1999 this error will occur as Febuary does not have 30 days."),
    Icon::Critical};

// The current year defaults to 2026, so only the two-digit year tests need to pass it.
TripDateCheck check(const char* day, const char* month, const char* year, int currentYear = 2026) {
    return checkTripDate({QString::fromUtf8(day), QString::fromUtf8(month), QString::fromUtf8(year)},
                         currentYear);
}

} // namespace

// --- Empty boxes: the first one stops the check ---

TEST(TripDateCheckEmpty, TheFirstEmptyBoxIsNamedAndFocused) {
    struct Case {
        const char* day;
        const char* month;
        const char* title;
        const char* text;
        Box focus;
    };
    const Case cases[] = {
        {"", "", "No Day Specified", "No value was entered for the Day. Please re-enter the day.", Box::Day},
        {"5", " ", "No Month Specified", "No value was entered for the Month. Please re-enter the month.",
         Box::Month},
        {"5", "6", "No Year Specified", "No value was entered for the Year. Please re-enter the year.",
         Box::Year},
    };
    // The year is always empty here, so each case shows that the check stops at the first empty
    // box it meets. A month of a single space counts as empty.
    for (const Case& e : cases) {
        const auto c = check(e.day, e.month, "");
        ASSERT_EQ(c.notices.size(), 1) << e.title;
        EXPECT_EQ(c.notices[0],
                  (JournalNotice{QLatin1String(e.title), QLatin1String(e.text), Icon::Exclamation}));
        EXPECT_EQ(c.focus, e.focus);
        EXPECT_EQ(c.date, std::nullopt);
    }
}

// --- Years ---

TEST(TripDateCheckYear, TwoDigitYearTakesTheCurrentCentury) {
    // The century comes from the current year with no window. With a current year of 2026, "99"
    // becomes 2099, not 1999.
    const auto c = check("12", "3", "99", 2026);
    ASSERT_EQ(c.notices.size(), 1);
    EXPECT_EQ(c.notices[0], kTwoDigitNote);
    EXPECT_EQ(c.fields.year, QStringLiteral("2099"));
    EXPECT_EQ(c.date, std::optional<biteclock::DateSerial>(biteclock::dateSerial(2099, 3, 12)));
}

TEST(TripDateCheckYear, TwoDigitYearWithLeadingZero) {
    // "05" with a current year of 2031 gives 2005, so the leading zero is kept as part of the two
    // digits.
    EXPECT_EQ(check("1", "1", "05", 2031).fields.year, QStringLiteral("2005"));
}

// A year before 1901 is raised to 1901 without any notice, and the date is built from the raised
// year.
TEST(TripDateCheckYear, EarlyYearBecomes1901WithoutMessage) {
    const auto c = check("12", "3", "1850");
    EXPECT_TRUE(c.notices.isEmpty());
    EXPECT_EQ(c.fields.year, QStringLiteral("1901"));
    EXPECT_EQ(c.date, std::optional<biteclock::DateSerial>(biteclock::dateSerial(1901, 3, 12)));
}

TEST(TripDateCheckYear, LateYearBecomes2200) {
    EXPECT_EQ(check("12", "3", "2201").fields.year, QStringLiteral("2200"));
    // A year far too large to fit in an int is still clamped to 2200 rather than turned down.
    EXPECT_EQ(check("12", "3", "99999999999999").fields.year, QStringLiteral("2200"));
}

TEST(TripDateCheckYear, SignIsDropped) {
    // A minus sign is dropped from all three boxes, so "-12", "-3", "-1999" reads as 12 March 1999
    // with no notice.
    const auto c = check("-12", "-3", "-1999");
    EXPECT_TRUE(c.notices.isEmpty());
    EXPECT_EQ(c.date, std::optional<biteclock::DateSerial>(biteclock::dateSerial(1999, 3, 12)));
}

TEST(TripDateCheckYear, YearThatIsNoNumberIsNoDate) {
    // A year that is no number gets the general invalid-date notice, not an empty-box or range
    // message.
    const auto c = check("12", "3", "next");
    ASSERT_EQ(c.notices.size(), 1);
    EXPECT_EQ(c.notices[0], kInvalidDate);
}

// --- Day and month ---

TEST(TripDateCheckRange, ADayOrMonthOutOfRangeIsEmptiedNamedAndFocused) {
    struct Case {
        const char* day;
        const char* month;
        const char* title;
        const char* text;
        TripDateFields left;
        Box focus;
    };
    const QString year = QStringLiteral("1999");
    const Case cases[] = {
        {"32",
         "13",
         "INVALID DAY & MONTH",
         "Invalid date. Please re-enter the Day and Month.",
         {QString(), QString(), year},
         Box::Day},
        {"0",
         "12",
         "INVALID DAY",
         "Invalid date. Please re-enter the Day.",
         {QString(), QStringLiteral("12"), year},
         Box::Day},
        {"5",
         "13",
         "INVALID MONTH",
         "Invalid date. Please re-enter the Month.",
         {QStringLiteral("5"), QString(), year},
         Box::Month},
    };
    // Only the box that is out of range is emptied. The other box and the year stay as typed. When
    // both the day and the month are out of range, the focus goes to the day.
    for (const Case& e : cases) {
        const auto c = check(e.day, e.month, "1999");
        ASSERT_EQ(c.notices.size(), 1) << e.title;
        EXPECT_EQ(c.notices[0],
                  (JournalNotice{QLatin1String(e.title), QLatin1String(e.text), Icon::Critical}));
        EXPECT_EQ(c.fields, e.left) << e.title;
        EXPECT_EQ(c.focus, e.focus) << e.title;
    }
}

TEST(TripDateCheckRange, TextIsOutOfRange) {
    // Text and a fraction in the day box count as out of range, not as a date that cannot exist.
    EXPECT_EQ(check("abc", "3", "1999").notices[0].title, QStringLiteral("INVALID DAY"));
    EXPECT_EQ(check("1.5", "3", "1999").notices[0].title, QStringLiteral("INVALID DAY"));
}

TEST(TripDateCheckRange, TwoDigitNoteComesBeforeTheRangeMessage) {
    // The two-digit year is widened first, so its note comes before the range message, which makes
    // two notices.
    const auto c = check("32", "13", "99");
    ASSERT_EQ(c.notices.size(), 2);
    EXPECT_EQ(c.notices[0], kTwoDigitNote);
    EXPECT_EQ(c.notices[1].title, QStringLiteral("INVALID DAY & MONTH"));
}

TEST(TripDateCheckRange, DayTheMonthDoesNotHave) {
    // A day that the month does not have leaves all three fields as typed and gives no date. A
    // range error, by contrast, empties a field.
    const auto c = check("30", "2", "1999");
    ASSERT_EQ(c.notices.size(), 1);
    EXPECT_EQ(c.notices[0], kInvalidDate);
    EXPECT_EQ(c.fields, (TripDateFields{QStringLiteral("30"), QStringLiteral("2"), QStringLiteral("1999")}));
    EXPECT_EQ(c.date, std::nullopt);
}

TEST(TripDateCheckRange, LeapDay) {
    EXPECT_TRUE(check("29", "2", "2000").notices.isEmpty());
    // 1900 is first raised to 1901, which is not a leap year, so 29 February fails. 29 February
    // 2000 passes.
    EXPECT_EQ(check("29", "2", "1900").notices[0], kInvalidDate) << "1900 becomes 1901, not a leap year";
}

// --- Dates read from a file ---

TEST(StoredTripDate, ReadsQuietly) {
    // Unlike checkTripDate, a year of 1850 is not raised to 1901 here: the stored date is simply
    // absent. Text in the day box gives no date as well.
    EXPECT_EQ(storedTripDate({QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("1999")}),
              std::optional<biteclock::DateSerial>(biteclock::dateSerial(1999, 3, 12)));
    EXPECT_EQ(storedTripDate({QStringLiteral("30"), QStringLiteral("2"), QStringLiteral("1999")}),
              std::nullopt);
    EXPECT_EQ(storedTripDate({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1850")}),
              std::nullopt);
    EXPECT_EQ(storedTripDate({QStringLiteral("x"), QStringLiteral("1"), QStringLiteral("2000")}),
              std::nullopt);
}
