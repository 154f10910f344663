// Sunrise, sunset and the three twilights of a day from one sampling of the Sun's day, against the
// separate scans.
#include "horizon_scan.h"
#include "sun_day_print.h"
#include "sun_events.h"
#include "twilight.h"

#include <gtest/gtest.h>

namespace biteclock {
namespace {

struct SweepPlace {
    double longitudeDeg;
    double zoneOffsetHours;
};

// Latitudes from pole to pole with the polar circles, the tropics and the equator, meridians on
// and off their zones' (a date line, half and three-quarter hour offsets, a zone thirteen hours
// east), every 37th day from 1901 to 2200: the shared sampling gives each day exactly what the
// separate scans give, end value included.
TEST(SunAndTwilightDay, EqualsTheSeparateScansBitForBit) {
    const double latitudes[] = {-90, -89.9, -78,  -66.56, -51.5, -23.44, -0.1, 0,
                                0.1, 12.5,  40.7, 60,     66.56, 69.65,  85,   90};
    const SweepPlace places[] = {{0, 0},       {-74, -5},      {77.2, 5.5}, {-52.7, -3.5},
                                 {85.3, 5.75}, {179.9, 12.75}, {-179.9, 13}};
    int compared = 0;
    int polarDays = 0;
    int twilightOnlyDays = 0;
    for (const double latitude : latitudes) {
        for (const SweepPlace& place : places) {
            const Observer observer =
                observerFromDegrees(latitude, place.longitudeDeg, place.zoneOffsetHours);
            for (DateSerial d = dateSerial(1901, 1, 1); d <= dateSerial(2200, 12, 31); d += 37) {
                const CalendarDate date = calendarDate(d);
                const SunAndTwilight shared = computeSunAndTwilightDay(date, observer);
                const SunAndTwilight separate{computeSunDay(date, observer),
                                              computeTwilightDay(date, observer)};
                ASSERT_EQ(shared, separate)
                    << "latitude " << latitude << " longitude " << place.longitudeDeg << " offset "
                    << place.zoneOffsetHours << " " << date.year << "-" << date.month << "-" << date.day;
                ++compared;
                polarDays += shared.sun.outcome != DayOutcome::Events;
                twilightOnlyDays += shared.sun.outcome == DayOutcome::StaysDown &&
                                    shared.twilight.astronomical.outcome == DayOutcome::Events;
            }
        }
    }
    EXPECT_GT(compared, 330'000);
    // The sweep reached days without sunrise or sunset, and days whose only events are twilights.
    EXPECT_GT(polarDays, 90'000);
    EXPECT_GT(twilightOnlyDays, 12'000);
}

// Each altitude of one sampled day is the separate scan at that altitude, the twilights in their
// places (a mix-up of depressions would show at a latitude where they differ in kind).
TEST(SunAndTwilightDay, EachAltitudeFromOneSampling) {
    const Observer svalbard = observerFromDegrees(78, 15, 1);
    for (const CalendarDate date : {CalendarDate{2000, 12, 21}, CalendarDate{2000, 2, 20},
                                    CalendarDate{2000, 4, 10}, CalendarDate{2000, 8, 25}}) {
        const HorizonSamples samples = sunHorizonSamples(date, svalbard);
        for (const double altitude : {kSunriseAltitudeDeg, -6.0, -12.0, -18.0, 5.0, -30.0}) {
            EXPECT_EQ(sunAltitudeDay(samples, altitude), computeSunAltitudeDay(date, svalbard, altitude))
                << date.month << "-" << date.day << " at " << altitude;
        }
        const SunAndTwilight day = computeSunAndTwilightDay(date, svalbard);
        EXPECT_EQ(day.twilight.civil, computeTwilight(date, svalbard, Twilight::Civil));
        EXPECT_EQ(day.twilight.nautical, computeTwilight(date, svalbard, Twilight::Nautical));
        EXPECT_EQ(day.twilight.astronomical, computeTwilight(date, svalbard, Twilight::Astronomical));
    }
    // 21 December at 78 N: the Sun stays below civil twilight but climbs through the deeper two.
    const SunAndTwilight winter = computeSunAndTwilightDay({2000, 12, 21}, svalbard);
    EXPECT_EQ(winter.sun.outcome, DayOutcome::StaysDown);
    EXPECT_EQ(winter.twilight.civil.outcome, DayOutcome::StaysDown);
    EXPECT_EQ(winter.twilight.nautical.outcome, DayOutcome::Events);
    EXPECT_EQ(winter.twilight.astronomical.outcome, DayOutcome::Events);
}

} // namespace
} // namespace biteclock
