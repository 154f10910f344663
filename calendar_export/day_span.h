#pragma once

#include "date_offsets.h"
#include "date_serial.h"
#include "day_record.h"
#include "observer.h"
#include "ordered_blocks.h"

#include <functional>
#include <optional>
#include <string>

namespace biteclock {

/// The place a span of days is computed for.
struct SpanPlace {
    Observer observer;             ///< the place; each date takes its own offset
    bool moonNorth = true;         ///< Moon pictures as seen from the north
    std::string zone;              ///< the zone's IANA name the days name, or empty
    std::string placeLabel;        ///< the town the days name, or empty
    std::optional<TidePlace> tide; ///< the tide station the days give the tides of, or none
};

/// A day of the place as computeDayRecord gives it at `offsetHours`, naming the place's zone and
/// town; its tides run to the next date's midnight at `nextOffsetHours`. `cache` keeps the tables
/// and moon events between calls.
DayRecord placedDayRecord(DayCache& cache, const SpanPlace& place, double offsetHours, DateSerial date,
                          double nextOffsetHours);
inline DayRecord placedDayRecord(DayCache& cache, const SpanPlace& place, double offsetHours,
                                 DateSerial date) {
    return placedDayRecord(cache, place, offsetHours, date, offsetHours);
}

/// Appends the text of one day.
using DayFormatter = std::function<void(std::string& out, const DayRecord& record)>;

/// Days per block of work: large enough that a block's set-up costs nothing, small enough that a
/// span of a few months still spreads over the cores.
inline constexpr int kDaysPerBlock = 256;

/// The days from `from` on, `days` of them, as computeDayRecord gives them with each date in its own
/// offset (`offsets`, asked on the calling thread only, a block ahead of the threads that compute), formatted
/// one after another in date order and handed to `take` in blocks. Blocks of days are computed on up to
/// `jobs` threads; every day is computed from its own date alone, so that the text is the same, byte for
/// byte, at any number of jobs. False when `take` stopped the work.
bool formatDaySpan(const SpanPlace& place, const DateOffsets& offsets, DateSerial from, int days, int jobs,
                   const DayFormatter& format, const BlockTaker& take, int daysPerBlock = kDaysPerBlock);

} // namespace biteclock
