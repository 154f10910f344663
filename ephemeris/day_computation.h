#pragma once

#include "day_value.h"
#include "moon_events.h"
#include "phase_table.h"
#include "tide_events.h"

#include <array>
#include <cstddef>

namespace biteclock {

/// What a run of days computes once and reuses: the new and full moon tables by year and offset,
/// and the Moon's rise and set by date and observer (the periods of three days in a row share them,
/// so a span computes each date's moon events once). Pure results keyed by their inputs.
class DayCache {
public:
    explicit DayCache(ClockDesignators designators = {});

    /// The table of `year` at `offsetHours`. Rating a date fills the table's empty text slots with
    /// their neighbour's text, the same every time, so a cached table is as good as a new one.
    PhaseTable& table(int year, double offsetHours);
    /// The Moon's rise and set on `date` for `observer`.
    const MoonDay& moonDay(DateSerial date, const Observer& observer);

    const ClockDesignators& designators() const { return designators_; }
    /// The tide stations' high and low waters, a year at a time.
    TideEventCache& tideEvents() { return tideEvents_; }

private:
    struct CachedTable {
        int year = 0;
        double offsetHours = 0;
        PhaseTable table;
    };
    struct CachedMoonDay {
        DateSerial date = 0;
        Observer observer;
        MoonDay day;
        bool used = false;
    };

    ClockDesignators designators_;
    std::array<CachedTable, 3> tables_{};
    std::size_t nextTable_ = 0;
    std::array<CachedMoonDay, 4> moonDays_{};
    std::size_t nextMoonDay_ = 0;
    MoonPositionMemo moonPositions_;
    TideEventCache tideEvents_;
};

/// Where `date` stands between the new and full moons of `table`, and the picture, rating and age
/// it earns. Fills the table's empty text slots up to where the search stopped, so that the texts
/// at that index name the events it used.
PhaseOfDay phaseOfDay(PhaseTable& table, DateSerial date, bool moonNorth);

/// The table a date is rated from: its own year's (the year before in January) at `offsetHours`.
PhaseTable& ratingTable(DayCache& cache, DateSerial date, double offsetHours);

/// What the moonrise and moonset runs of three days in a row leave for the periods: each day's
/// last rise and set found so far (an earlier day's when the day has none) and the day's flags.
std::array<MoonDayReading, 3> moonReadings(const std::array<MoonDay, 3>& days);

/// The first instant of `date` (local midnight) in an offset of `offsetHours` east, as UTC seconds.
UtcSeconds localMidnightUtc(DateSerial date, double offsetHours);

/// The high and low waters of `date` at `tide`'s station: from the date's local midnight to the
/// next date's, each in its own offset.
TideDay computeTideDay(const DayPlace& place, const TidePlace& tide, DateSerial date, TideEventCache& cache);

/// One day for a place, in the date's own offset: the phase and rating, and the parts asked for.
DayValue computeDay(const DayPlace& place, DateSerial date, DayCache& cache, DayParts parts = {});

} // namespace biteclock
