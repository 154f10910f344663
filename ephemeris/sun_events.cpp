/*
 * Computes the Sun's right ascension and declination from short trigonometric series and runs them
 * through the hour-by-hour horizon scan. sunHours finds the sidereal time at zone midnight and the
 * Sun's positions at the start and end of the zone day. Each hour's position is then taken on the
 * straight line between those two positions. computeSunAltitudeDay scans a single altitude
 * directly. sunHorizonSamples samples the day once, and sunAltitudeDay reads any altitude from
 * those samples with the same result. sunTexts turns a day into display strings.
 */
#include "sun_events.h"

#include "astro_constants.h"
#include "horizon_scan.h"
#include "julian_day.h"
#include "sidereal_time.h"

#include <cmath>

namespace biteclock {

SkyPosition sunPosition(double t, double tt) {
    // frac keeps the fractional part of turns, and P2 scales it to an angle.
    const double l = frac(0.779072 + 0.00273790931 * t) * P2;
    const double g = frac(0.993126 + 0.0027377785 * t) * P2;
    const double v = 0.39785 * std::sin(l) - 0.01 * std::sin(l - g) + 0.00333 * std::sin(l + g) -
                     0.00021 * tt * std::sin(l);
    const double u = 1 - 0.03349 * std::cos(g) - 0.00014 * std::cos(2 * l) + 0.00008 * std::cos(l);
    const double w = -0.0001 - 0.04129 * std::sin(2 * l) + 0.03211 * std::sin(g) +
                     0.00104 * std::sin(2 * l - g) - 0.00035 * std::sin(2 * l + g) -
                     0.00008 * tt * std::sin(g);
    // atan(s / sqrt(1 - s*s)) is the arcsine of s, so the right ascension is l plus asin(w /
    // sqrt(u - v*v)) and the declination is asin(v / sqrt(u)).
    double s = w / std::sqrt(u - v * v);
    SkyPosition p;
    p.rightAscension = l + std::atan(s / std::sqrt(1 - s * s));
    s = v / std::sqrt(u);
    p.declination = std::atan(s / std::sqrt(1 - s * s));
    return p;
}

// 90 - kSunriseAltitudeDeg must be the very double 90.833 that sunrise has always been computed
// with, or sunrise times could move by a minute.
static_assert(90 - kSunriseAltitudeDeg == 90.833);

namespace {

// What the hour-by-hour scan of a zone day needs of the Sun: the sidereal time at zone midnight,
// the Sun's position then and a day later, and the observer's latitude.
struct SunHours {
    double t0 = 0;
    SkyPosition start;
    double deltaA = 0;
    double deltaD = 0;
    double sinLat = 0;
    double cosLat = 0;

    // The Sun's position at the end of hour c0, on the straight line through the day.
    SkyPosition endOfHour(int c0) const {
        // The end of hour 0 lies 1/24 of the way along the line, and the end of hour 23 lies at 1,
        // the next midnight.
        const double p = (c0 + 1) / 24.0;
        return SkyPosition{start.rightAscension + p * deltaA, start.declination + p * deltaD, 0};
    }
};

SunHours sunHours(const CalendarDate& date, const Observer& observer) {
    const double l5 = observer.longitudeDeg / 360;
    const double z0 = observer.zoneWestHours / 24;
    const JulianDay jd = calendarToJulian(date.year, date.month, date.day);
    // t counts days from 2451545, the epoch sunPosition expects.
    double t = (jd.J - 2451545) + jd.F;
    const double tt = t / 36525 + 1;
    SunHours hours;
    hours.t0 = siderealAtZoneMidnight(t, z0, l5);
    // Adding the zone's west hours as a fraction of a day moves t to zone midnight in UT.
    t = t + z0;

    hours.start = sunPosition(t, tt);
    t = t + 1;
    // The same tt is used for both positions, so only t separates them.
    SkyPosition p2 = sunPosition(t, tt);
    // When the right ascension wraps past a full turn during the day, one turn is added so deltaA
    // stays a small forward step. For example, 6.27 at the start and 0.005 at the end become 6.27
    // and 6.288.
    if (p2.rightAscension < hours.start.rightAscension) {
        p2.rightAscension = p2.rightAscension + P2;
    }
    hours.deltaA = p2.rightAscension - hours.start.rightAscension;
    hours.deltaD = p2.declination - hours.start.declination;
    hours.sinLat = std::sin(observer.latitudeDeg * DR);
    hours.cosLat = std::cos(observer.latitudeDeg * DR);
    return hours;
}

double zenithCosine(double altitudeDeg) {
    // At the sunrise altitude of -0.833 degrees, this is cos(90.833 degrees), which is slightly
    // negative.
    return std::cos(DR * (90 - altitudeDeg));
}

} // namespace

SunDay computeSunDay(const CalendarDate& date, const Observer& observer) {
    return computeSunAltitudeDay(date, observer, kSunriseAltitudeDeg);
}

HorizonDay computeSunAltitudeDay(const CalendarDate& date, const Observer& observer, double altitudeDeg) {
    const SunHours hours = sunHours(date, observer);
    // The lambda ignores the hour's starting right ascension, because the Sun's positions come
    // from the straight line.
    return scanHorizon(hours.t0, hours.start, hours.sinLat, hours.cosLat, zenithCosine(altitudeDeg),
                       [&hours](int c0, double) { return hours.endOfHour(c0); });
}

HorizonSamples sunHorizonSamples(const CalendarDate& date, const Observer& observer) {
    const SunHours hours = sunHours(date, observer);
    return sampleHorizon(hours.t0, hours.start, hours.sinLat, hours.cosLat,
                         [&hours](int c0, double) { return hours.endOfHour(c0); });
}

HorizonDay sunAltitudeDay(const HorizonSamples& samples, double altitudeDeg) {
    return crossHorizon(samples, zenithCosine(altitudeDeg));
}

std::optional<SunTexts> sunTexts(const SunDay& day, const ClockDesignators& designators) {
    switch (day.outcome) {
    case DayOutcome::StaysDown:
        return SunTexts{"Stays Down", "No Set", "0 hrs"};
    case DayOutcome::StaysUp:
        return SunTexts{"No Rise", "Stays Up", "24 hrs"};
    case DayOutcome::Undetermined:
        return std::nullopt;
    case DayOutcome::Events:
        break;
    }
    // A missing event counts as 00:00.
    const ClockTime rise = day.rise.value_or(ClockTime{});
    const ClockTime set = day.set.value_or(ClockTime{});
    // Rise 06:10 and set 18:45 give 755 minutes, shown as "12 : 35". Set 01:30 and rise 05:00 give
    // -210 + 1440 = 1230 minutes, shown as "20 : 30".
    int minutes = (set.hour * 60 + set.minute) - (rise.hour * 60 + rise.minute);
    if (minutes < 0) {
        minutes += 24 * 60;
    }
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    const char length[7] = {
        static_cast<char>('0' + hours / 10), static_cast<char>('0' + hours % 10), ' ', ':', ' ',
        static_cast<char>('0' + rest / 10),  static_cast<char>('0' + rest % 10)};
    SunTexts texts;
    texts.sunrise = day.rise ? eventClockText(*day.rise, designators) : "No Rise";
    texts.sunset = day.set ? eventClockText(*day.set, designators) : "No Set";
    // The buffer has no terminating null, so its length is passed explicitly.
    texts.dayLength.assign(length, sizeof length);
    return texts;
}

} // namespace biteclock
