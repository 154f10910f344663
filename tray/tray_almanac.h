#pragma once

#include "alarm_grade.h"
#include "almanac_day.h"

#include <cstdint>
#include <optional>
#include <string>

/// Today's values as the companion shows them: the data window's texts, and the phase and
/// prediction that the icons and the alarm window's Moon picture use.
struct TrayToday {
    biteclock::DateSerial date = 0;
    biteclock::TrayWindowFields fields;
    std::int16_t moonPictureId = 100; ///< 100 to 111
    std::int16_t moonAge = 0;         ///< whole days since the last new moon
    std::int16_t dayRating = 0;       ///< 0, 33, 66 or 100
    std::string ratingText;           ///< "Poor" ... "Excellent"
    std::string ratingColour;         ///< decimal colour number
    std::int16_t ratingIconId = 204;  ///< 201 to 204

    friend bool operator==(const TrayToday&, const TrayToday&) = default;
};

/// Today at the companion's place, as its data window shows it: phase and rating, sunrise and sunset,
/// moonrise and moonset and the fishing periods, from the day's own values alone. Leaves AlmanacDate
/// on the date.
TrayToday computeTrayToday(biteclock::AlmanacDay& day, biteclock::DateSerial today);

/// The next high and low water after now at the companion's station, as its data window shows them.
struct TrayTides {
    bool hasStation = false;
    std::string nextHigh; ///< "Next high 03:08 AM 1.39 m"; empty when the tables give none in two days
    std::string nextLow;  ///< "Next low 09:51 AM 0.12 m"

    friend bool operator==(const TrayTides&, const TrayTides&) = default;
};

/// The first high and the first low water from `nowUtc` to two days on at the place's station, with
/// clock times in `offsetHours` east.
TrayTides computeTrayTides(const biteclock::DayPlace& place, biteclock::UtcSeconds nowUtc, double offsetHours,
                           biteclock::TideEventCache& cache);

/// The first day that reaches the alarm's grade.
struct AlarmDay {
    int daysAhead = 0; ///< 0 for today
    biteclock::DateSerial date = 0;
    std::int16_t dayRating = 0;
    std::string ratingText;
    std::string ratingColour;
    std::int16_t ratingIconId = 204;
};

/// Rates today and the following days up to grade.daysAhead inclusive (the data window's values are
/// left alone) and returns the first whose rating reaches the grade; none when no day does or the days
/// run past the almanac's last year.
std::optional<AlarmDay> findAlarmDay(biteclock::AlmanacDay& day, biteclock::DateSerial today,
                                     const AlarmGrade& grade);
