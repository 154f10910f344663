/*
 * Finds the tide for a journal trip. tripTideMinutes turns the trip time into the mid-point of its
 * clock-time span. tripTide looks up the tide at that minute of the date at the place's station
 * and formats the clock times. The text functions render a TripTide for the list and its tooltips.
 */
#include "trip_tide.h"

#include "day_computation.h"
#include "tide_record.h"
#include "trip_time_span.h"

std::optional<int> tripTideMinutes(std::string_view tripTime) {
    const auto span = tripTimeSpan(tripTime);
    if (!span) {
        return std::nullopt;
    }
    // Integer mid-point: 06:00 to 09:30 is 360 and 570 minutes, giving 465 (07:45). A span past
    // midnight can give more than 1440.
    return (span->startMinutes + span->endMinutes) / 2;
}

std::optional<TripTide> tripTide(const biteclock::DayPlace& place, biteclock::DateSerial date,
                                 double offsetHours, int minutes, biteclock::TideEventCache& cache) {
    // Needs tide data, loaded tables and a station; without any of these there is no tide.
    if (!place.tide || !place.tide->tables || place.tide->station == nullptr) {
        return std::nullopt;
    }
    // The minute is added to the UTC instant of local midnight, so a value past 1440 lands on the
    // next day.
    const biteclock::UtcSeconds at = biteclock::localMidnightUtc(date, offsetHours) + minutes * 60;
    const auto state = biteclock::tideAt(*place.tide->tables, *place.tide->station, at, cache);
    if (!state) {
        return std::nullopt;
    }
    const biteclock::ClockDesignators& designators = place.designators;
    TripTide tide;
    tide.atMinutes = minutes;
    tide.atText = biteclock::tideClockText(at, offsetHours, designators);
    tide.stage = state->stage;
    tide.rising = state->rising;
    tide.heightM = state->heightM;
    tide.nearestHighText = biteclock::tideClockText(state->nearestHigh.utcSeconds, offsetHours, designators);
    tide.nearestHighM = state->nearestHigh.heightM;
    tide.nearestLowText = biteclock::tideClockText(state->nearestLow.utcSeconds, offsetHours, designators);
    tide.nearestLowM = state->nearestLow.heightM;
    return tide;
}

std::string tripTideStageText(const TripTide& tide) {
    return std::string(biteclock::tideStageText(tide.stage));
}

std::string tripTideNearestText(const TripTide& tide) {
    using biteclock::HeightUnits;
    return "low " + tide.nearestLowText + ' ' + biteclock::heightText(tide.nearestLowM, HeightUnits::Metres) +
           ", high " + tide.nearestHighText + ' ' +
           biteclock::heightText(tide.nearestHighM, HeightUnits::Metres);
}

std::string tripTideText(const TripTide& tide) {
    return tripTideStageText(tide) + " (" + tripTideNearestText(tide) + ')';
}
