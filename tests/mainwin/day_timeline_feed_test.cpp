// The day timeline's numbers from a day's values: tides, sunrise and sunset, periods and the present
// minute land on the minutes of the local day they belong to.
#include "day_computation.h"
#include "day_timeline_feed.h"
#include "day_timeline_spans.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using biteclock::DateSerial;
using biteclock::DateTimeSeconds;
using biteclock::kSecondsPerDay;
using biteclock::UtcSeconds;

// The fixture builds tide tables holding one station and an input for 15 March 2000 at UTC−5. The
// tide day runs from that local midnight, given in UTC, for 86400 seconds.
class DayTimelineFeedTest : public ::testing::Test {
protected:
    DayTimelineFeedTest() {
        auto tables = std::make_shared<biteclock::TideTables>();
        biteclock::TideStation station;
        station.id = "8443970";
        station.name = "Boston, Massachusetts";
        tables->stations.push_back(station);
        tables_ = tables;
        input.date = date;
        input.utcOffsetHours = -5;
        biteclock::TideDay tides;
        // The station pointer is taken after the only push_back, so it stays valid while stations
        // does not grow. The caption shows the distance 2.04 as "2.0 km".
        tides.place = {tables_, &tables_->stations[0], 2.04};
        tides.dayStartUtc = biteclock::localMidnightUtc(date, -5);
        tides.dayEndUtc = tides.dayStartUtc + kSecondsPerDay;
        input.tides = tides;
    }

    // start() is the UTC second of local midnight, used for tides and the present minute.
    // localMidnight() is local-time seconds, used for periods.
    UtcSeconds start() const { return input.tides->dayStartUtc; }
    DateTimeSeconds localMidnight() const { return static_cast<DateTimeSeconds>(date) * kSecondsPerDay; }

    const DateSerial date = biteclock::dateSerial(2000, 3, 15);
    std::shared_ptr<biteclock::TideTables> tables_;
    DayTimelineInput input;
};

TEST_F(DayTimelineFeedTest, TidesLandOnTheMinutesOfTheLocalDayWithTheirClockTexts) {
    // 3 h 8 min 44 s after midnight lands on minute 188 and reads "03:08 AM", so the seconds are
    // dropped. 19 h 36 min reads "07:36 PM".
    input.tides->events = {{biteclock::TideKind::High, start() + 3 * 3600 + 8 * 60 + 44, 1.39},
                           {biteclock::TideKind::Low, start() + 19 * 3600 + 36 * 60, 1.03}};
    // Curve x values are minutes of the day: 600 s gives 10, and the day's end gives 1440.
    input.curve = {{start(), 1.2}, {start() + 600, 1.25}, {input.tides->dayEndUtc, 1.1}};
    const DayTimelineData data = dayTimelineData(input);

    ASSERT_EQ(data.tideEvents.size(), 2U);
    EXPECT_EQ(data.tideEvents[0].minute, 188);
    EXPECT_TRUE(data.tideEvents[0].isHigh);
    EXPECT_DOUBLE_EQ(data.tideEvents[0].heightM, 1.39);
    EXPECT_EQ(data.tideEvents[0].clockText, QStringLiteral("03:08 AM"));
    EXPECT_EQ(data.tideEvents[1].minute, 19 * 60 + 36);
    EXPECT_FALSE(data.tideEvents[1].isHigh);
    EXPECT_EQ(data.tideEvents[1].clockText, QStringLiteral("07:36 PM"));

    ASSERT_EQ(data.tideCurve.size(), 3U);
    EXPECT_DOUBLE_EQ(data.tideCurve[0].x(), 0);
    EXPECT_DOUBLE_EQ(data.tideCurve[1].x(), 10);
    EXPECT_DOUBLE_EQ(data.tideCurve[2].x(), 1440);
    EXPECT_DOUBLE_EQ(data.tideCurve[1].y(), 1.25);
    EXPECT_EQ(data.caption, QStringLiteral("Boston, Massachusetts, 2.0 km"));
    EXPECT_TRUE(data.noCurveText.isEmpty());

    EXPECT_EQ(tideEventLine(input.tides->events[0], -5, {}), QStringLiteral("High 03:08 AM 1.39 m"));
    EXPECT_EQ(tideEventLine(input.tides->events[1], -5, {}), QStringLiteral("Low 07:36 PM 1.03 m"));
}

TEST_F(DayTimelineFeedTest, WithoutTidesTheTimelineSaysWhy) {
    // Without tides, noCurveText copies tideNote, and the caption and events stay empty.
    input.tides.reset();
    input.tideNote = QStringLiteral("No tide station within 50 km");
    DayTimelineData data = dayTimelineData(input);
    EXPECT_EQ(data.noCurveText, input.tideNote);
    EXPECT_TRUE(data.caption.isEmpty());
    EXPECT_TRUE(data.tideEvents.empty());

    input.tideNote.clear();
    biteclock::TideDay uncovered;
    uncovered.place = {tables_, &tables_->stations[0], 2.04};
    uncovered.dayStartUtc = biteclock::localMidnightUtc(date, -5);
    uncovered.dayEndUtc = uncovered.dayStartUtc + kSecondsPerDay;
    // Tides for a year with no tables give their own text, both from dayTimelineData and from
    // missingTidesText.
    uncovered.uncoveredYear = 2150;
    input.tides = uncovered;
    data = dayTimelineData(input);
    EXPECT_EQ(data.noCurveText, QStringLiteral("no tide tables for 2150"));
    EXPECT_EQ(missingTidesText(input.tides, {}), QStringLiteral("no tide tables for 2150"));
}

TEST_F(DayTimelineFeedTest, PeriodsLastTwoHoursAndThoseOfAnotherDayAreLeftOut) {
    biteclock::FishingPeriods periods;
    // Each period lasts 120 minutes. A start of 23:30 runs from 1410 to 1530, and clippedToDay
    // cuts the end to 1440.
    periods.upperMajor = localMidnight() + 23 * 3600 + 30 * 60; // runs past midnight
    // Starting 3 h before midnight, this period ends at minute −60, entirely on the day before, so
    // it is left out.
    periods.lowerMajor = localMidnight() - 3 * 3600;            // wholly on the day before
    // A period starting at −30 is kept, and clipping moves its start to 0.
    periods.riseMinor = localMidnight() - 30 * 60;              // began the day before
    periods.setMinor = localMidnight() + 5 * 3600 + 10 * 60;
    input.periods = periods;
    const DayTimelineData data = dayTimelineData(input);

    ASSERT_TRUE(data.majorPeriods[0]);
    EXPECT_EQ(data.majorPeriods[0]->startMinute, 1410);
    EXPECT_EQ(data.majorPeriods[0]->endMinute, 1530);
    EXPECT_EQ(clippedToDay(*data.majorPeriods[0])->endMinute, 1440);
    EXPECT_FALSE(data.majorPeriods[1]);
    ASSERT_TRUE(data.minorPeriods[0]);
    EXPECT_EQ(data.minorPeriods[0]->startMinute, -30);
    EXPECT_EQ(clippedToDay(*data.minorPeriods[0])->startMinute, 0);
    ASSERT_TRUE(data.minorPeriods[1]);
    EXPECT_EQ(data.minorPeriods[1]->startMinute, 310);
    EXPECT_EQ(data.minorPeriods[1]->clockText, QStringLiteral("05:10 AM - 07:10 AM"));
}

TEST_F(DayTimelineFeedTest, SunAndThePresentMinuteOnlyWithinTheDay) {
    input.sun.rise = biteclock::ClockTime{6, 30};
    input.sun.set = biteclock::ClockTime{18, 5};
    // 12 h 59 s after midnight truncates to minute 720.
    input.nowUtc = start() + 12 * 3600 + 59;
    DayTimelineData data = dayTimelineData(input);
    EXPECT_EQ(data.sunriseMinute, 390);
    EXPECT_EQ(data.sunsetMinute, 18 * 60 + 5);
    EXPECT_EQ(data.nowMinute, 720);

    // The day's end is exclusive: its first second belongs to the next day, so there is no present
    // minute.
    input.nowUtc = input.tides->dayEndUtc; // the next day's first second
    EXPECT_FALSE(dayTimelineData(input).nowMinute);
    input.nowUtc.reset();
    EXPECT_FALSE(dayTimelineData(input).nowMinute);

    input.sun = {};
    // A sun that stays up has no sunrise minute and sets sunUpAllDay instead.
    input.sun.outcome = biteclock::DayOutcome::StaysUp;
    data = dayTimelineData(input);
    EXPECT_FALSE(data.sunriseMinute);
    EXPECT_TRUE(data.sunUpAllDay);
}

} // namespace
