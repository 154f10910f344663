// Moonrise and moonset as each program's window shows them, on ordinary days and on days the
// Moon stays up or down.
#include "almanac_contexts.h"
#include "almanac_day.h"
#include "text_shapes.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace biteclock {
namespace {

// For every dai other than 1, moonriseset still computes the shared texts and the rise and seti
// strings, but leaves the main window's Text21 and Text39 alone. The London 1 January 2000 times,
// 02:40 and 13:13, agree with the published case in moon_events_test.
TEST(Moonriseset, FieldsOnlyWhileDaiIsOne) {
    for (std::int16_t dai : {std::int16_t{0}, std::int16_t{2}, std::int16_t{3}}) {
        AlmanacDay day = london();
        // The preset text acts as a sentinel, so any write to the window field shows up as a
        // changed value.
        day.main.Text21 = "kept";
        day.main.Text39 = "kept";
        day.AlmanacDate = dateSerial(2000, 1, 1);
        day.dai = dai;
        day.moonriseset();
        EXPECT_EQ(day.main.Text21, "kept") << dai;
        EXPECT_EQ(day.main.Text39, "kept") << dai;
        EXPECT_EQ(day.moonriseText, "02:40 AM") << dai;
        EXPECT_EQ(day.moonsetText, "01:13 PM") << dai;
        // rise and seti hold 24-hour text with leading spaces, so 01:13 PM appears here as 13 :
        // 13.
        EXPECT_EQ(day.rise, "   2 : 40") << dai;
        EXPECT_EQ(day.seti, "   13 : 13") << dai;
    }
    // The same date with dai 1 writes both main fields, which shows that the loop above can fail.
    AlmanacDay day = london();
    day.AlmanacDate = dateSerial(2000, 1, 1);
    day.dai = 1;
    day.moonriseset();
    EXPECT_EQ(day.main.Text21, "02:40 AM");
    EXPECT_EQ(day.main.Text39, "01:13 PM");
}

// The tray flavour writes its own Text2 and Text3 whatever dai is, and leaves the main window's
// moonriseText empty.
TEST(Moonriseset, TrayWritesItsMoonFields) {
    AlmanacDay day = london(Tray);
    day.AlmanacDate = dateSerial(2000, 1, 1);
    day.moonriseset();
    EXPECT_EQ(day.tray.Text2, "02:40 AM");
    EXPECT_EQ(day.tray.Text3, "01:13 PM");
    EXPECT_EQ(day.rise, "   2 : 40");
    EXPECT_EQ(day.seti, "   13 : 13");
    EXPECT_EQ(day.moonriseText, "");
}

// The 13th sets at 23:42 and the next set comes at 00:57 on the 15th. The 14th therefore has no
// set, and seti keeps the 13th's value.
TEST(Moonriseset, NoSetKeepsTheLastMoonsetAndMarksTheDay) {
    for (AlmanacFlavour flavour : {Main, Tray}) {
        AlmanacDay day = london(flavour);
        day.dai = 1;
        day.AlmanacDate = dateSerial(2000, 1, 13);
        day.moonriseset();
        // This is an ASSERT because the later check that seti is kept only means something if the
        // 13th's set was stored first.
        ASSERT_EQ(day.seti, "   23 : 42");
        // Text8 is filled beforehand so that its emptying on a no-set day can be seen.
        day.main.Text8 = day.tray.Text8 = "filled";
        day.AlmanacDate = dateSerial(2000, 1, 14);
        day.moonriseset();
        SCOPED_TRACE(flavourName(flavour));
        EXPECT_EQ(day.rise, "   11 : 39");
        EXPECT_EQ(day.seti, "   23 : 42"); // the 13th's
        // Only nomoonset is raised. nomoon and special keep the kFalse that london() starts them
        // with.
        EXPECT_EQ(day.nomoonset, kTrue);
        EXPECT_EQ(day.nomoon, kFalse);
        EXPECT_EQ(day.special, kFalse);
        if (flavour == Main) {
            // The main window words the missing event as "No Set", while the tray words it as "No
            // moonset".
            EXPECT_EQ(day.main.Text39, "No Set");
            EXPECT_EQ(day.moonsetText, "No Set");
            EXPECT_EQ(day.main.Text8, "");
        } else {
            EXPECT_EQ(day.tray.Text3, "No moonset");
            EXPECT_EQ(day.tray.Text8, "");
        }
    }
}

// This mirrors the no-set case. The 26th rises at 23:19 and the next rise is 00:28 on the 28th, so
// the 27th keeps the 26th's rise.
TEST(Moonriseset, NoRiseKeepsTheLastMoonriseAndMarksTheDay) {
    for (AlmanacFlavour flavour : {Main, Tray}) {
        AlmanacDay day = london(flavour);
        day.AlmanacDate = dateSerial(2000, 1, 26);
        day.moonriseset();
        ASSERT_EQ(day.rise, "   23 : 19");
        // Text7 is filled so that its clearing on a no-rise day can be seen.
        day.main.Text7 = day.tray.Text7 = "filled";
        day.AlmanacDate = dateSerial(2000, 1, 27);
        day.moonriseset();
        SCOPED_TRACE(flavourName(flavour));
        EXPECT_EQ(day.rise, "   23 : 19"); // the 26th's
        EXPECT_EQ(day.seti, "   10 : 54");
        EXPECT_EQ(day.nomoon, kTrue);
        EXPECT_EQ(day.nomoonset, kFalse);
        if (flavour == Main) {
            // The outcome is written whatever dai is.
            EXPECT_EQ(day.main.Text21, "No Rise");
            EXPECT_EQ(day.moonriseText, "No Rise");
            EXPECT_EQ(day.main.Text7, "");
        } else {
            EXPECT_EQ(day.tray.Text2, "No moonrise");
            EXPECT_EQ(day.tray.Text7, "");
        }
    }
}

// A day with both events neither raises nor lowers the three flags. They hold whatever the caller
// set.
TEST(Moonriseset, FlagsAreOnlyEverSetTrue) {
    AlmanacDay day = london();
    day.nomoon = day.nomoonset = day.special = kTrue;
    day.AlmanacDate = dateSerial(2000, 1, 1); // both events
    day.moonriseset();
    EXPECT_EQ(day.nomoon, kTrue);
    EXPECT_EQ(day.nomoonset, kTrue);
    EXPECT_EQ(day.special, kTrue);

    // Cleared flags stay cleared, so the kTrue values above were not produced by the call itself.
    day.nomoon = day.nomoonset = day.special = kFalse;
    day.moonriseset();
    EXPECT_EQ(day.nomoon, kFalse);
    EXPECT_EQ(day.nomoonset, kFalse);
    EXPECT_EQ(day.special, kFalse);
}

// outcome is the text expected in both the moonrise and the moonset fields of a day without
// events.
struct AllDayCase {
    CalendarDate date;
    const char* outcome;
};

// This names each parameterised case by its date in the test output.
void PrintTo(const AllDayCase& c, std::ostream* os) {
    *os << c.date.year << "-" << c.date.month << "-" << c.date.day;
}

// The parameters are every listed date combined with both flavours.
class MoonAllDay : public ::testing::TestWithParam<std::tuple<AllDayCase, AlmanacFlavour>> {};

// Svalbard, January 2000: the Moon stays down from the 2nd to the 10th and from the 29th, and up
// from the 16th to the 23rd; the days between have events.
TEST_P(MoonAllDay, MoonriseSetMarksTheDay) {
    const auto& [c, flavour] = GetParam();
    AlmanacDay day = svalbard(flavour);
    day.AlmanacDate = dateSerial(c.date);
    day.moonriseset();
    EXPECT_EQ(day.special, kTrue);
    EXPECT_EQ(day.nomoon, kFalse);
    EXPECT_EQ(day.nomoonset, kFalse);
    // Unlike no-rise and no-set days, which keep the previous time, an all-day outcome empties
    // rise and seti.
    EXPECT_EQ(day.rise, "");
    EXPECT_EQ(day.seti, "");
    if (flavour == Main) {
        EXPECT_EQ(day.main.Text21, c.outcome);
        EXPECT_EQ(day.main.Text39, c.outcome);
        EXPECT_EQ(day.moonriseText, c.outcome);
        EXPECT_EQ(day.moonsetText, c.outcome);
        for (const std::string* f : {&day.main.Text4, &day.main.Text5, &day.main.Text7, &day.main.Text8}) {
            // All four period fields show "Can't Calc", because there is no rise or set to place
            // them from.
            EXPECT_EQ(*f, "Can't Calc");
        }
    } else {
        EXPECT_EQ(day.tray.Text2, c.outcome);
        EXPECT_EQ(day.tray.Text3, c.outcome);
        for (const std::string* f : {&day.tray.Text4, &day.tray.Text5, &day.tray.Text7, &day.tray.Text8}) {
            EXPECT_EQ(*f, "Can't Calc");
        }
    }
}

// The whole day's computation: the day's own outcome, whatever the neighbouring days hold.
TEST_P(MoonAllDay, MajorminorShowsTheDaysOwnOutcome) {
    // majorminor also computes the neighbouring days, yet the fields must show this date's own
    // outcome.
    const auto& [c, flavour] = GetParam();
    AlmanacDay day = svalbard(flavour);
    day.AlmanacDate = dateSerial(c.date);
    day.majorminor();
    if (flavour == Main) {
        EXPECT_EQ(day.main.Text21, c.outcome);
        EXPECT_EQ(day.main.Text39, c.outcome);
        for (const std::string* f : {&day.main.Text4, &day.main.Text5, &day.main.Text7, &day.main.Text8}) {
            EXPECT_EQ(*f, "Can't Calc");
        }
        EXPECT_EQ(day.UpperMajorText, "Can't Calc");
        EXPECT_EQ(day.RiseMinorText, "Can't Calc");
        EXPECT_EQ(day.LowerMajorText, "Can't Calc");
        EXPECT_EQ(day.SetMinorText, "Can't Calc");
    } else {
        EXPECT_EQ(day.tray.Text2, c.outcome);
        EXPECT_EQ(day.tray.Text3, c.outcome);
        for (const std::string* f : {&day.tray.Text4, &day.tray.Text5, &day.tray.Text7, &day.tray.Text8}) {
            EXPECT_EQ(*f, "Can't Calc");
        }
    }
    // moonriseset raised special for this date, but after majorminor it is kFalse and the date has
    // moved on by one, as majorminor_test expects for days with events.
    EXPECT_EQ(day.special, kFalse);
    EXPECT_EQ(day.AlmanacDate, dateSerial(c.date) + 1);
}

// The trailing comments name the neighbouring days with events, which MoonNextToAllDay checks.
INSTANTIATE_TEST_SUITE_P(
    Svalbard2000, MoonAllDay,
    ::testing::Combine(::testing::Values(AllDayCase{{2000, 1, 10}, "Stays Down"}, // 11th: events
                                         AllDayCase{{2000, 1, 16}, "Stays Up"},   // 15th: events
                                         AllDayCase{{2000, 1, 23}, "Stays Up"},   // 24th: events
                                         AllDayCase{{2000, 1, 29}, "Stays Down"}, // 28th
                                         AllDayCase{{2000, 1, 5}, "Stays Down"}),
                       ::testing::Values(Main, Tray)));

// These dates sit beside the all-day stretches listed above.
class MoonNextToAllDay : public ::testing::TestWithParam<std::tuple<CalendarDate, AlmanacFlavour>> {};

// A day with events beside a day without: its own texts and periods, none of the neighbour's marks.
TEST_P(MoonNextToAllDay, MajorminorShowsTheDaysEvents) {
    const auto& [date, flavour] = GetParam();
    AlmanacDay day = svalbard(flavour);
    day.AlmanacDate = dateSerial(date);
    day.majorminor();
    const bool isMain = flavour == Main;
    const std::string& moonrise = isMain ? day.main.Text21 : day.tray.Text2;
    const std::string& moonset = isMain ? day.main.Text39 : day.tray.Text3;
    // The neighbour's "Stays Up" or "Stays Down" must not leak into the event fields.
    EXPECT_TRUE(testing::isClockText(moonrise) || moonrise == "No moonrise") << moonrise;
    EXPECT_TRUE(testing::isClockText(moonset) || moonset == "No moonset") << moonset;
    const auto& fields = isMain ? std::vector<const std::string*>{&day.main.Text4, &day.main.Text5,
                                                                  &day.main.Text7, &day.main.Text8}
                                : std::vector<const std::string*>{&day.tray.Text4, &day.tray.Text5,
                                                                  &day.tray.Text7, &day.tray.Text8};
    for (const std::string* f : fields) {
        // Five spaces stand for a period that falls on another day, as with the 28 January rise
        // minor in majorminor_test. "Can't Calc" fails this check.
        EXPECT_TRUE(testing::isClockText(*f) || *f == "     ") << "'" << *f << "'";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Svalbard2000, MoonNextToAllDay,
    ::testing::Combine(::testing::Values(CalendarDate{2000, 1, 1}, CalendarDate{2000, 1, 11},
                                         CalendarDate{2000, 1, 15}, CalendarDate{2000, 1, 24},
                                         CalendarDate{2000, 1, 28}),
                       ::testing::Values(Main, Tray)));

} // namespace
} // namespace biteclock
