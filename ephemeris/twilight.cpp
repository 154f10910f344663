/*
 * Finds civil, nautical and astronomical dawn and dusk as the Sun's centre crossing 6, 12 or 18
 * degrees below the horizon, using the sunrise scan at that lower altitude. computeTwilight scans
 * the day afresh for each twilight. computeSunAndTwilightDay samples the Sun's day once and reads
 * sunrise and all three twilights from those samples. twilightTexts formats the results.
 */
#include "twilight.h"

#include "sun_events.h"

namespace biteclock {

namespace {

std::string clockTextOrEmpty(const std::optional<ClockTime>& time, const ClockDesignators& designators) {
    return time ? eventClockText(*time, designators) : std::string();
}

TwilightEvents twilightEvents(const HorizonDay& day) {
    // An upward crossing becomes the dawn and a downward one the dusk, and the day's outcome is
    // carried over unchanged.
    return TwilightEvents{day.rise, day.set, day.outcome};
}

TwilightEvents twilightFrom(const HorizonSamples& samples, Twilight twilight) {
    // The depression is negated because altitudes below the horizon are negative; civil twilight
    // is scanned at -6 degrees.
    return twilightEvents(sunAltitudeDay(samples, -twilightDepressionDeg(twilight)));
}

} // namespace

double twilightDepressionDeg(Twilight twilight) {
    switch (twilight) {
    case Twilight::Civil:
        return 6;
    case Twilight::Nautical:
        return 12;
    case Twilight::Astronomical:
        return 18;
    }
    // Reached only for a value outside the three enumerators, which then gives the horizon itself.
    return 0;
}

TwilightEvents computeTwilight(const CalendarDate& date, const Observer& observer, Twilight twilight) {
    return twilightEvents(computeSunAltitudeDay(date, observer, -twilightDepressionDeg(twilight)));
}

TwilightDay computeTwilightDay(const CalendarDate& date, const Observer& observer) {
    return TwilightDay{computeTwilight(date, observer, Twilight::Civil),
                       computeTwilight(date, observer, Twilight::Nautical),
                       computeTwilight(date, observer, Twilight::Astronomical)};
}

SunAndTwilight computeSunAndTwilightDay(const CalendarDate& date, const Observer& observer) {
    const HorizonSamples samples = sunHorizonSamples(date, observer);
    // The same samples read at the sunrise altitude give sunrise and sunset.
    return SunAndTwilight{sunAltitudeDay(samples, kSunriseAltitudeDeg),
                          TwilightDay{twilightFrom(samples, Twilight::Civil),
                                      twilightFrom(samples, Twilight::Nautical),
                                      twilightFrom(samples, Twilight::Astronomical)}};
}

TwilightTexts twilightTexts(const TwilightDay& day, const ClockDesignators& designators) {
    TwilightTexts texts;
    texts.civilDawn = clockTextOrEmpty(day.civil.dawn, designators);
    texts.civilDusk = clockTextOrEmpty(day.civil.dusk, designators);
    texts.nauticalDawn = clockTextOrEmpty(day.nautical.dawn, designators);
    texts.nauticalDusk = clockTextOrEmpty(day.nautical.dusk, designators);
    texts.astronomicalDawn = clockTextOrEmpty(day.astronomical.dawn, designators);
    texts.astronomicalDusk = clockTextOrEmpty(day.astronomical.dusk, designators);
    return texts;
}

} // namespace biteclock
