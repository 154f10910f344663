// The four fishing periods as each window shows them, and a date's values whatever was shown before.
#include "almanac_contexts.h"
#include "almanac_day.h"
#include "window_fields_print.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace biteclock {
namespace {

struct PeriodCase {
    CalendarDate date;
    const char* moonrise;
    const char* moonset;
    const char* upperMajor;
    const char* riseMinor;
    const char* lowerMajor;
    const char* setMinor;
};

void PrintTo(const PeriodCase& c, std::ostream* os) {
    *os << c.date.year << "-" << c.date.month << "-" << c.date.day;
}

class Majorminor : public ::testing::TestWithParam<std::tuple<PeriodCase, AlmanacFlavour>> {};

TEST_P(Majorminor, FieldsAndSharedTexts) {
    const auto& [c, flavour] = GetParam();
    AlmanacDay day = london(flavour);
    day.AlmanacDate = dateSerial(c.date);
    day.majorminor();
    using Texts = std::tuple<std::string, std::string, std::string, std::string, std::string, std::string>;
    const Texts shown = flavour == Main ? Texts{day.main.Text21, day.main.Text39, day.main.Text4,
                                                day.main.Text8,  day.main.Text5,  day.main.Text7}
                                        : Texts{day.tray.Text2, day.tray.Text3, day.tray.Text4,
                                                day.tray.Text8, day.tray.Text5, day.tray.Text7};
    // Moonrise, moonset, upper major, rise minor, lower major, set minor.
    EXPECT_EQ(shown, Texts(c.moonrise, c.moonset, c.upperMajor, c.riseMinor, c.lowerMajor, c.setMinor));
    if (flavour == Main) {
        auto shared = [](const char* field) {
            return std::string(field) == "     " ? std::string(15, ' ') : std::string(field);
        };
        EXPECT_EQ(day.UpperMajorText, shared(c.upperMajor));
        EXPECT_EQ(day.RiseMinorText, shared(c.riseMinor));
        EXPECT_EQ(day.LowerMajorText, shared(c.lowerMajor));
        EXPECT_EQ(day.SetMinorText, shared(c.setMinor));
    } else {
        EXPECT_EQ(day.UpperMajorText, "");
    }
    // Left on the following day, index past the three days, flags cleared.
    EXPECT_EQ(day.AlmanacDate, dateSerial(c.date) + 1);
    EXPECT_EQ(day.nomoon, kFalse);
    EXPECT_EQ(day.nomoonset, kFalse);
    EXPECT_EQ(day.special, kFalse);
    if (flavour == Main) {
        EXPECT_EQ(day.dai, 3);
    }
}

// London, January 2000, worked by hand from the day's moonrise and moonset and its neighbours':
// 14th: rise 11:39, no set (23:42 on the 13th, 00:57 on the 15th); 27th: no rise (23:19 on the
// 26th, 00:28 on the 28th), set 10:54; 28th: rise 00:28, whose minor falls on the 27th.
INSTANTIATE_TEST_SUITE_P(
    London2000, Majorminor,
    ::testing::Combine(
        ::testing::Values(
            PeriodCase{
                {2000, 1, 14}, "11:39 AM", "No moonset", "05:18 PM", "10:39 AM", "04:40 AM", "11:57 PM"},
            PeriodCase{
                {2000, 1, 27}, "No moonrise", "10:54 AM", "04:06 AM", "11:28 PM", "04:41 PM", "09:54 AM"},
            PeriodCase{{2000, 1, 28}, "12:28 AM", "11:16 AM", "04:52 AM", "     ", "05:25 PM", "10:16 AM"}),
        ::testing::Values(Main, Tray)));

// --- The values of a date do not depend on what was shown before ---

struct Shown {
    MainWindowFields main;
    TrayWindowFields tray;
    std::string upper, riseMinor, lower, setMinor;
    std::string moonrise, moonset;
};

void expectSame(const Shown& a, const Shown& b, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(a.main, b.main);
    EXPECT_EQ(a.tray, b.tray);
    EXPECT_EQ(a.upper, b.upper);
    EXPECT_EQ(a.riseMinor, b.riseMinor);
    EXPECT_EQ(a.lower, b.lower);
    EXPECT_EQ(a.setMinor, b.setMinor);
}

Shown periodsOf(AlmanacDay& day, const Observer& observer, DateSerial date) {
    day.observer = observer;
    day.AlmanacDate = date;
    day.majorminor();
    return {day.main,           day.tray,         day.UpperMajorText, day.RiseMinorText,
            day.LowerMajorText, day.SetMinorText, day.moonriseText,   day.moonsetText};
}

TEST(Majorminor, SvalbardAfterNewYorkShowsWhatAFreshContextShows) {
    // The day before the 24th has no moonrise; a moonrise kept from an earlier computation (23:51 in
    // New York on 21 June) must not place the previous night's passage.
    const Observer svalbardObserver = observerFromDegrees(78, 15, 0);
    for (AlmanacFlavour flavour : {Main, Tray}) {
        AlmanacDay fresh(flavour);
        const Shown expected = periodsOf(fresh, svalbardObserver, dateSerial(2000, 1, 24));
        const std::string& upper = flavour == Main ? expected.main.Text4 : expected.tray.Text4;
        EXPECT_EQ(upper, "     ");

        AlmanacDay used(flavour);
        periodsOf(used, observerFromDegrees(40.7, -74, -4), dateSerial(2000, 6, 21));
        ASSERT_EQ(used.rise, "   23 : 51");
        const Shown shown = periodsOf(used, svalbardObserver, dateSerial(2000, 1, 24));
        expectSame(shown, expected, flavourName(flavour));
    }
}

TEST(Majorminor, EveryDateAsAFreshContextShowsIt) {
    const std::vector<Observer> places = {observerFromDegrees(78, 15, 0), observerFromDegrees(51.5, 0, 0),
                                          observerFromDegrees(67, 0, 0),
                                          observerFromDegrees(-33.87, 151.2, 11)};
    std::vector<DateSerial> dates;
    for (DateSerial d = dateSerial(2000, 1, 1); d <= dateSerial(2000, 2, 20); d += 3) {
        dates.push_back(d);
    }
    for (AlmanacFlavour flavour : {Main, Tray}) {
        AlmanacDay used(flavour);
        // Back and forth over places and dates, each compared with a fresh context.
        for (std::size_t i = 0; i < dates.size() * places.size(); ++i) {
            const Observer& place = places[(i * 3) % places.size()];
            const DateSerial date = dates[(i * 7) % dates.size()];
            AlmanacDay fresh(flavour);
            const Shown expected = periodsOf(fresh, place, date);
            const Shown shown = periodsOf(used, place, date);
            expectSame(shown, expected, std::string(flavourName(flavour)) + " date " + std::to_string(date));
        }
    }
}

} // namespace
} // namespace biteclock
