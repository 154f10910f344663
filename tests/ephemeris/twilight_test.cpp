// Civil, nautical and astronomical dawn and dusk.
#include "sun_events.h"
#include "text_shapes.h"
#include "twilight.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <numbers>

namespace biteclock {
namespace {

// Minutes since zone midnight, the unit both the reference values and the formula below use.
int minutesOfDay(ClockTime t) {
    return t.hour * 60 + t.minute;
}

// ---------------------------------------------------------------------------------------------
// Reference values from another ephemeris.

struct ReferenceCase {
    // Place name used only in the printed case name.
    const char* place;
    double latitudeDeg;
    double longitudeDeg;
    double zoneOffsetHours;
    CalendarDate date;
    // Which depression the case is for; twilightDepressionDeg turns it into degrees.
    Twilight twilight;
    int dawnMinutes; ///< zone time, minutes from midnight
    int duskMinutes;
};

// Names a case by place, date and depression in degrees, which gtest prints for a failing
// parameter.
void PrintTo(const ReferenceCase& c, std::ostream* os) {
    *os << c.place << " " << c.date.year << "-" << c.date.month << "-" << c.date.day << " "
        << twilightDepressionDeg(c.twilight) << " degrees";
}

// Writes a reference time as minutes from midnight: hm(16, 34) is 994.
constexpr int hm(int hour, int minute) {
    return hour * 60 + minute;
}

class ReferenceTwilight : public ::testing::TestWithParam<ReferenceCase> {};

// Every reference day has both events at the depression, so the outcome must be Events; each
// computed time may differ from the reference by at most two minutes either way.
TEST_P(ReferenceTwilight, WithinTwoMinutes) {
    const ReferenceCase& c = GetParam();
    const TwilightEvents events = computeTwilight(
        c.date, observerFromDegrees(c.latitudeDeg, c.longitudeDeg, c.zoneOffsetHours), c.twilight);
    EXPECT_EQ(events.outcome, DayOutcome::Events);
    // ASSERT here because dereferencing an absent time below would be undefined.
    ASSERT_TRUE(events.dawn.has_value());
    ASSERT_TRUE(events.dusk.has_value());
    EXPECT_NEAR(minutesOfDay(*events.dawn), c.dawnMinutes, 2);
    EXPECT_NEAR(minutesOfDay(*events.dusk), c.duskMinutes, 2);
}

// PyEphem 4.1.4 (Debian python3-ephem), the Sun's centre at the depression with no refraction, rounded to the
// nearest minute; computed for zone midnight to zone midnight of the date.
INSTANTIATE_TEST_SUITE_P(
    Civil, ReferenceTwilight,
    ::testing::Values(
        ReferenceCase{"London", 51.5, -0.12, 0, {2000, 12, 21}, Twilight::Civil, hm(7, 24), hm(16, 34)},
        ReferenceCase{"London", 51.5, -0.12, 1, {2000, 6, 21}, Twilight::Civil, hm(3, 55), hm(22, 9)},
        ReferenceCase{"New York", 40.7, -74.0, -4, {2000, 6, 21}, Twilight::Civil, hm(4, 52), hm(21, 4)},
        ReferenceCase{"New York", 40.7, -74.0, -5, {2000, 12, 21}, Twilight::Civil, hm(6, 46), hm(17, 3)},
        ReferenceCase{"Sydney", -33.87, 151.2, 11, {2000, 1, 1}, Twilight::Civil, hm(5, 18), hm(20, 38)},
        ReferenceCase{"0N 0E", 0, 0, 0, {2000, 3, 21}, Twilight::Civil, hm(5, 43), hm(18, 31)},
        ReferenceCase{"Tromso", 69.65, 18.96, 1, {2000, 2, 15}, Twilight::Civil, hm(7, 10), hm(16, 48)},
        ReferenceCase{"Cape Town", -33.92, 18.42, 2, {2010, 7, 15}, Twilight::Civil, hm(7, 22), hm(18, 23)},
        ReferenceCase{"Anchorage", 61.22, -149.9, -8, {2020, 9, 1}, Twilight::Civil, hm(6, 6), hm(21, 50)}));

INSTANTIATE_TEST_SUITE_P(
    NauticalAndAstronomical, ReferenceTwilight,
    ::testing::Values(
        ReferenceCase{"London", 51.5, -0.12, 0, {2000, 12, 21}, Twilight::Nautical, hm(6, 40), hm(17, 17)},
        ReferenceCase{"London", 51.5, -0.12, 0, {2000, 12, 21}, Twilight::Astronomical, hm(6, 0), hm(17, 58)},
        ReferenceCase{"London", 51.5, -0.12, 1, {2000, 6, 21}, Twilight::Nautical, hm(2, 41), hm(23, 24)},
        ReferenceCase{"New York", 40.7, -74.0, -4, {2000, 6, 21}, Twilight::Nautical, hm(4, 9), hm(21, 47)},
        ReferenceCase{
            "New York", 40.7, -74.0, -4, {2000, 6, 21}, Twilight::Astronomical, hm(3, 19), hm(22, 37)},
        ReferenceCase{
            "Sydney", -33.87, 151.2, 11, {2000, 1, 1}, Twilight::Astronomical, hm(4, 3), hm(21, 53)},
        ReferenceCase{"Tromso", 69.65, 18.96, 1, {2000, 2, 15}, Twilight::Astronomical, hm(4, 50), hm(19, 9)},
        // The dusk of 31 August falls 19 minutes into 1 September and is that day's dusk.
        ReferenceCase{
            "Anchorage", 61.22, -149.9, -8, {2020, 9, 1}, Twilight::Astronomical, hm(3, 41), hm(0, 19)}));

// ---------------------------------------------------------------------------------------------
// The same events from the hour-angle formula with a simple solar position of its own.

constexpr double kDeg = std::numbers::pi / 180;

// Counts days from 1 January 2000 with std::chrono's civil calendar and adds them to that day's 0h
// Julian date, 2451544.5; 21 March 2000 is day 80 (31 + 29 + 20), giving 2451624.5.
double julianDateAt0hUt(const CalendarDate& date) {
    using namespace std::chrono;
    const sys_days day = year{date.year} / date.month / date.day;
    return 2451544.5 + static_cast<double>((day - sys_days{year{2000} / 1 / 1}).count());
}

struct SolarPosition {
    double rightAscensionDeg;
    double declinationDeg;
};

// The low-precision Sun of the Astronomical Almanac (about 0.01 degree for 1950 to 2050).
SolarPosition referenceSun(double julianDate) {
    // n is days from J2000.0; l is the mean longitude and g the mean anomaly, left unreduced since
    // only their sines and cosines are used.
    const double n = julianDate - 2451545.0;
    const double l = 280.460 + 0.9856474 * n;
    const double g = (357.528 + 0.9856003 * n) * kDeg;
    // Ecliptic longitude adds the equation of centre to l; epsilon is the obliquity of the
    // ecliptic.
    const double lambda = (l + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * kDeg;
    const double epsilon = (23.439 - 0.0000004 * n) * kDeg;
    // atan2 keeps right ascension in the same quadrant as the ecliptic longitude, in -180 to 180
    // degrees; declination comes from asin.
    return {std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda)) / kDeg,
            std::asin(std::sin(epsilon) * std::sin(lambda)) / kDeg};
}

struct ReferenceEvent {
    double minutesOfZoneDay; ///< may fall outside 0 to 1440
    double cosHourAngle;     ///< beyond -1 or 1: the Sun never reaches the altitude
};

// Dawn (direction -1) or dusk (+1) of the zone date at altitudeDeg, iterated from the hour angle
// cos H = (sin h0 - sin lat sin dec) / (cos lat cos dec).
ReferenceEvent referenceEvent(const CalendarDate& date, const Observer& o, double altitudeDeg,
                              int direction) {
    // Zone midnight of the date in Julian days: 0h UT less the zone offset, so an east offset
    // starts the zone day earlier in UT.
    const double zoneMidnight = julianDateAt0hUt(date) - o.zoneOffsetHours / 24;
    // The first guess is local noon from longitude alone (12 h minus longitude/15 h UT) moved six
    // hours toward the event; at longitude 0 the dawn guess is 06:00 UT.
    double jd = julianDateAt0hUt(date) + (12 - o.longitudeDeg / 15) / 24 + direction * 0.25;
    double cosH = 0;
    // Eight passes re-evaluate the Sun at the latest estimate; each moves jd by the hour-angle
    // error converted to days at the sidereal rate of 360.98564736629 degrees per day.
    for (int i = 0; i < 8; ++i) {
        const SolarPosition sun = referenceSun(jd);
        const double sinLat = std::sin(o.latitudeDeg * kDeg);
        const double cosLat = std::cos(o.latitudeDeg * kDeg);
        cosH = (std::sin(altitudeDeg * kDeg) - sinLat * std::sin(sun.declinationDeg * kDeg)) /
               (cosLat * std::cos(sun.declinationDeg * kDeg));
        // Beyond 1 in size there is no crossing; the loop stops with jd at its last estimate and
        // cosH records why.
        if (std::abs(cosH) > 1) {
            break;
        }
        // Mean sidereal time at Greenwich in degrees; adding east longitude and subtracting right
        // ascension gives the local hour angle.
        const double gmst = 280.46061837 + 360.98564736629 * (jd - 2451545.0);
        const double hourAngle = gmst + o.longitudeDeg - sun.rightAscensionDeg;
        // The dawn hour angle is negative and the dusk one positive; std::remainder brings the
        // error into -180 to 180 degrees so each step goes the short way round.
        const double target = direction * std::acos(cosH) / kDeg;
        const double delta = std::remainder(target - hourAngle, 360.0);
        jd += delta / 360.98564736629;
    }
    // Minutes from zone midnight; a crossing before that midnight or after the next comes out
    // negative or above 1440.
    return {(jd - zoneMidnight) * 1440, cosH};
}

struct SweepPlace {
    double longitudeDeg;
    double zoneOffsetHours;
};

// Every latitude from 65 S to 80 N in steps of 5 degrees, every 11th day from 1998 on, at four
// meridians: where the formula finds a clear crossing inside the zone day the scan agrees within
// two minutes; where the Sun clearly never reaches the depression the scan finds nothing.
TEST(TwilightSweep, AgreesWithTheHourAngleFormula) {
    // Four meridians with their zone offsets; -122.4 at offset -7 lies more than an hour from its
    // zone meridian.
    const SweepPlace places[] = {{0, 0}, {-74, -5}, {151.2, 10}, {-122.4, -7}};
    const Twilight twilights[] = {Twilight::Civil, Twilight::Nautical, Twilight::Astronomical};
    int compared = 0;
    int noneChecked = 0;
    for (const SweepPlace& place : places) {
        for (int latitude = -65; latitude <= 80; latitude += 5) {
            const Observer observer =
                observerFromDegrees(latitude, place.longitudeDeg, place.zoneOffsetHours);
            // Every 11th day from 1998 through 2002, about 166 dates per latitude and meridian.
            for (DateSerial d = dateSerial(1998, 1, 1); d < dateSerial(2003, 1, 1); d += 11) {
                const CalendarDate date = calendarDate(d);
                for (Twilight twilight : twilights) {
                    // The depression is positive degrees below the horizon; the altitude passed on
                    // is its negative.
                    const double altitude = -twilightDepressionDeg(twilight);
                    const TwilightEvents events = computeTwilight(date, observer, twilight);
                    for (int direction : {-1, 1}) {
                        const ReferenceEvent ref = referenceEvent(date, observer, altitude, direction);
                        // Direction -1 is checked against dawn and +1 against dusk.
                        const std::optional<ClockTime>& got = direction < 0 ? events.dawn : events.dusk;
                        SCOPED_TRACE(::testing::Message()
                                     << "lat " << latitude << " lon " << place.longitudeDeg << " "
                                     << date.year << "-" << date.month << "-" << date.day << " at "
                                     << altitude << (direction < 0 ? " dawn" : " dusk"));
                        // Only cosH beyond 1.03 in size counts as a clear no-crossing (above 1 the
                        // Sun stays below the altitude, so StaysDown; below -1 it stays above, so
                        // StaysUp), and only cosH under 0.9 in size with the event more than ten
                        // minutes inside the zone day counts as a clear crossing; cases between
                        // those bands are not checked.
                        if (ref.cosHourAngle > 1.03 || ref.cosHourAngle < -1.03) {
                            EXPECT_FALSE(got.has_value());
                            EXPECT_EQ(events.outcome,
                                      ref.cosHourAngle > 0 ? DayOutcome::StaysDown : DayOutcome::StaysUp);
                            ++noneChecked;
                        } else if (std::abs(ref.cosHourAngle) < 0.9 && ref.minutesOfZoneDay > 10 &&
                                   ref.minutesOfZoneDay < 1430) {
                            // ASSERT ends the test at the first missing crossing instead of
                            // dereferencing an empty time.
                            ASSERT_TRUE(got.has_value());
                            EXPECT_NEAR(minutesOfDay(*got), ref.minutesOfZoneDay, 2);
                            ++compared;
                        }
                    }
                }
            }
        }
    }
    // The floors show the sweep reached enough of both kinds; a change pushing most cases into the
    // unchecked band fails here.
    EXPECT_GT(compared, 30000);
    EXPECT_GT(noneChecked, 3000);
}

// ---------------------------------------------------------------------------------------------
// Days without some of the events.

TEST(TwilightNone, SixtyNorthAtMidsummerHasNoAstronomicalNight) {
    // At 60 N on the June solstice the Sun stays above -12 and -18 degrees all day, so those
    // outcomes are StaysUp with no times, while civil dawn and dusk still happen.
    const TwilightDay day = computeTwilightDay({2000, 6, 21}, observerFromDegrees(60, 0, 0));
    EXPECT_EQ(day.astronomical, (TwilightEvents{std::nullopt, std::nullopt, DayOutcome::StaysUp}));
    EXPECT_EQ(day.nautical, (TwilightEvents{std::nullopt, std::nullopt, DayOutcome::StaysUp}));
    EXPECT_EQ(day.civil.outcome, DayOutcome::Events);
    EXPECT_TRUE(day.civil.dawn && day.civil.dusk);

    // A missing event gives an empty text, not the named texts that sunTexts gives.
    const TwilightTexts texts = twilightTexts(day);
    EXPECT_TRUE(testing::isClockText(texts.civilDawn)) << texts.civilDawn;
    EXPECT_TRUE(testing::isClockText(texts.civilDusk)) << texts.civilDusk;
    EXPECT_EQ(texts.nauticalDawn, "");
    EXPECT_EQ(texts.nauticalDusk, "");
    EXPECT_EQ(texts.astronomicalDawn, "");
    EXPECT_EQ(texts.astronomicalDusk, "");
}

// At 78 N in mid June the Sun stays above all three depressions, so every outcome is StaysUp and
// the texts equal an empty TwilightTexts.
TEST(TwilightNone, SeventyEightNorthHasNoneInJuneAndOnlyTheDeeperOnesInDecember) {
    const Observer svalbard = observerFromDegrees(78, 15, 1);
    const TwilightDay june = computeTwilightDay({2000, 6, 15}, svalbard);
    const TwilightEvents stayUp{std::nullopt, std::nullopt, DayOutcome::StaysUp};
    EXPECT_EQ(june, (TwilightDay{stayUp, stayUp, stayUp}));
    EXPECT_EQ(twilightTexts(june), TwilightTexts{});

    // At noon the Sun climbs to about 11.4 degrees below the horizon: never to civil twilight, but
    // through the nautical and astronomical depressions.
    const TwilightDay december = computeTwilightDay({2000, 12, 21}, svalbard);
    EXPECT_EQ(december.civil, (TwilightEvents{std::nullopt, std::nullopt, DayOutcome::StaysDown}));
    ASSERT_TRUE(december.nautical.dawn && december.nautical.dusk);
    ASSERT_TRUE(december.astronomical.dawn && december.astronomical.dusk);
    // The deeper depression is crossed earlier at dawn and later at dusk.
    EXPECT_LT(minutesOfDay(*december.astronomical.dawn), minutesOfDay(*december.nautical.dawn));
    EXPECT_LT(minutesOfDay(*december.nautical.dusk), minutesOfDay(*december.astronomical.dusk));
}

// ---------------------------------------------------------------------------------------------
// The scan at the sunrise altitude, and the texts.

TEST(SunAltitudeDay, AtTheSunriseAltitudeGivesTheAlmanacsSunriseAndSunset) {
    struct Case {
        Observer observer;
        CalendarDate date;
        const char* sunrise;
        const char* sunset;
    };
    const Case cases[] = {
        {observerFromDegrees(0, 0, 0), {2000, 3, 21}, "06:04 AM", "06:10 PM"},
        {observerFromDegrees(40.7, -74.0, -4), {2000, 6, 21}, "05:25 AM", "08:31 PM"},
        {observerFromDegrees(-33.87, 151.2, 11), {2000, 1, 1}, "05:47 AM", "08:09 PM"},
        {observerFromDegrees(67, 0, 0), {2000, 6, 1}, "12:20 AM", "No Set"},
        {observerFromDegrees(67, 0, 0), {2000, 7, 10}, "No Rise", "11:45 PM"},
    };
    for (const Case& c : cases) {
        // The general altitude scan at kSunriseAltitudeDeg, fed to sunTexts, must give the same
        // published strings as the sunrise tests, including the one-event days at 67 N.
        const HorizonDay day = computeSunAltitudeDay(c.date, c.observer, kSunriseAltitudeDeg);
        const auto texts = sunTexts(day);
        ASSERT_TRUE(texts.has_value());
        EXPECT_EQ(texts->sunrise, c.sunrise);
        EXPECT_EQ(texts->sunset, c.sunset);
    }
}

// New York at a fixed offset of -5, every 97th day from 1901 to 2200: every event must exist, and
// the times must nest from astronomical dawn in to sunrise and from sunset out to astronomical
// dusk; comparing minutes of day relies on none of these events falling across midnight here.
TEST(TwilightOrder, DawnsDeepenBeforeSunriseAndDusksAfterSunset) {
    const Observer newYork = observerFromDegrees(40.7, -74.0, -5);
    for (DateSerial d = dateSerial(1901, 1, 1); d < dateSerial(2201, 1, 1); d += 97) {
        const CalendarDate date = calendarDate(d);
        const SunDay sun = computeSunDay(date, newYork);
        const TwilightDay t = computeTwilightDay(date, newYork);
        // ASSERT ends the test at the first day missing an event, before any empty time is
        // dereferenced.
        ASSERT_TRUE(sun.rise && sun.set && t.civil.dawn && t.nautical.dawn && t.astronomical.dawn &&
                    t.civil.dusk && t.nautical.dusk && t.astronomical.dusk);
        EXPECT_LT(minutesOfDay(*t.astronomical.dawn), minutesOfDay(*t.nautical.dawn));
        EXPECT_LT(minutesOfDay(*t.nautical.dawn), minutesOfDay(*t.civil.dawn));
        EXPECT_LT(minutesOfDay(*t.civil.dawn), minutesOfDay(*sun.rise));
        EXPECT_LT(minutesOfDay(*sun.set), minutesOfDay(*t.civil.dusk));
        EXPECT_LT(minutesOfDay(*t.civil.dusk), minutesOfDay(*t.nautical.dusk));
        EXPECT_LT(minutesOfDay(*t.nautical.dusk), minutesOfDay(*t.astronomical.dusk));
    }
}

// Clock texts take the 12-hour form with AM or PM and zero padding, 00:00 showing as 12:00 AM; a
// missing time gives an empty string whatever the outcome.
TEST(TwilightTextsTest, ClockTextsLikeSunriseAndEmptyWhereNone) {
    TwilightDay day;
    day.civil = {ClockTime{5, 38}, ClockTime{20, 2}, DayOutcome::Events};
    day.nautical = {ClockTime{0, 0}, std::nullopt, DayOutcome::Events};
    day.astronomical = {std::nullopt, std::nullopt, DayOutcome::StaysUp};
    const TwilightTexts texts = twilightTexts(day);
    EXPECT_EQ(texts.civilDawn, "05:38 AM");
    EXPECT_EQ(texts.civilDusk, "08:02 PM");
    EXPECT_EQ(texts.nauticalDawn, "12:00 AM");
    EXPECT_EQ(texts.nauticalDusk, "");
    EXPECT_EQ(texts.astronomicalDawn, "");
    EXPECT_EQ(texts.astronomicalDusk, "");

    // The given designators replace AM and PM after the time, separated by a space.
    const TwilightTexts local = twilightTexts(day, ClockDesignators{"vorm.", "nachm."});
    EXPECT_EQ(local.civilDawn, "05:38 vorm.");
    EXPECT_EQ(local.civilDusk, "08:02 nachm.");
}

} // namespace
} // namespace biteclock
