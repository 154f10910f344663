#pragma once

#include "almanac_day.h"
#include "date_serial.h"
#include "day_computation.h"

#include <string>
#include <string_view>

namespace biteclock {

/// One day as the main window shows it when it opens on that date, with what the command line and
/// the calendar file add: the computed value, and the texts the window makes of it.
struct DayRecord {
    DayValue value;
    MainWindowFields fields; ///< the main window's texts of the day
    std::string date;        ///< YYYY-MM-DD
    std::string_view weekday;
    std::string_view season;     ///< "Equinox", "Solstice" or ""
    std::string_view ratingText; ///< "Poor" to "Excellent"
    long ratingColour = 0;
    std::string_view zone;  ///< the zone's IANA name with --tz or --place, else empty
    std::string_view place; ///< the town's label with --place, else empty
    std::string tidesJson;  ///< the day's high and low waters as a JSON array, when the place has a station
    std::string tidesText;  ///< the same as "high 03:08 AM 1.39 m; low ..."

    DateSerial serial() const { return value.date; }
    double utcOffsetHours() const { return value.utcOffsetHours; }
    /// The phase event of the day ("New Moon", "Full Moon") and its clock text; empty on other days.
    std::string_view phaseEvent() const {
        return fields.Label14.visible ? fields.Label14.text : std::string_view();
    }
    std::string_view phaseEventTime() const {
        return fields.Label18.visible ? fields.Label18.text : std::string_view();
    }

    friend bool operator==(const DayRecord&, const DayRecord&) = default;
};

/// One day of `place` computed as the window computes it when it opens on that date.
DayRecord computeDayRecord(const DayPlace& place, DateSerial date, DayCache& cache);

} // namespace biteclock
