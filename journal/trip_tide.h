#pragma once

#include "date_serial.h"
#include "day_value.h"
#include "tide_state.h"

#include <optional>
#include <string>
#include <string_view>

/// The tide at the time of a trip, at the station of the place the trips are computed for.
///
/// A trip's time is taken from its trip time when that reads as a span of clock times (see
/// tripTimeSpan in trip_time_span.h): the tide is the one at the span's mid-point, the middle of the
/// fishing. A trip time that is one number ("3", "2:30") is the trip's length, not a clock time, so
/// such a trip has no tide.
struct TripTide {
    int atMinutes = 0;  ///< minutes after midnight of the trip's date (past 1440 for a trip past midnight)
    std::string atText; ///< "07:30 AM"
    biteclock::TideStage stage = biteclock::TideStage::Rising;
    bool rising = false;
    double heightM = 0;                          ///< above the station's datum
    std::string nearestHighText, nearestLowText; ///< clock times in the date's offset
    double nearestHighM = 0, nearestLowM = 0;

    friend bool operator==(const TripTide&, const TripTide&) = default;
};

/// The minutes after midnight of the trip's date its tide is taken at; none when the trip time does
/// not name clock times.
std::optional<int> tripTideMinutes(std::string_view tripTime);

/// The tide `minutes` after local midnight of `date` (in `offsetHours` east) at the place's tide
/// station; none when the place has no station or the tables do not cover the time.
std::optional<TripTide> tripTide(const biteclock::DayPlace& place, biteclock::DateSerial date,
                                 double offsetHours, int minutes, biteclock::TideEventCache& cache);

/// "rising", "falling", "near high" or "near low".
std::string tripTideStageText(const TripTide& tide);
/// "rising (low 05:12 AM 0.20 m, high 11:40 AM 1.35 m)"
std::string tripTideText(const TripTide& tide);
/// "low 05:12 AM 0.20 m, high 11:40 AM 1.35 m"
std::string tripTideNearestText(const TripTide& tide);
