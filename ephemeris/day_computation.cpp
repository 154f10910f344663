/*
 * Turns a place and a date into a plain DayValue by calling the ephemeris routines through a
 * DayCache. The cache keeps small round-robin arrays of phase tables, keyed by year and offset,
 * and of moon days, keyed by date and observer, so a run of days reuses its neighbours' results.
 * computeDay rates the date from its table, then adds sun, moon and periods, distance and tides as
 * DayParts asks. Tide spans are bounded by local midnights converted to UTC.
 */
#include "day_computation.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace biteclock {
namespace {

std::size_t slot(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

DayCache::DayCache(ClockDesignators designators)
    : designators_(std::move(designators)) {}

// Lookup is linear over the three slots. On a miss the slot at nextTable_ is overwritten, so the
// oldest entry goes first. A fourth distinct key evicts the first, and a reference taken earlier
// then names the new table.
PhaseTable& DayCache::table(int year, double offsetHours) {
    for (CachedTable& c : tables_) {
        if (c.year == year && c.offsetHours == offsetHours) {
            return c.table;
        }
    }
    CachedTable& c = tables_[nextTable_];
    nextTable_ = (nextTable_ + 1) % tables_.size();
    c.year = year;
    c.offsetHours = offsetHours;
    c.table = computePhaseTable(year, offsetHours, designators_);
    return c.table;
}

const MoonDay& DayCache::moonDay(DateSerial date, const Observer& observer) {
    for (const CachedMoonDay& c : moonDays_) {
        // The used flag keeps default slots from matching before anything has been stored.
        if (c.used && c.date == date && c.observer == observer) {
            return c.day;
        }
    }
    CachedMoonDay& c = moonDays_[nextMoonDay_];
    nextMoonDay_ = (nextMoonDay_ + 1) % moonDays_.size();
    c.used = true;
    c.date = date;
    c.observer = observer;
    c.day = computeMoonDay(calendarDate(date), observer, &moonPositions_);
    return c.day;
}

PhaseOfDay phaseOfDay(PhaseTable& table, DateSerial date, bool moonNorth) {
    const PhaseSearch s = searchPhaseTable(table, date);
    // Every index the search passed fills its empty text slots with the neighbouring event's text.
    const int last = s.phaseIndex > 28 ? 28 : s.phaseIndex;
    for (int i = 2; i <= last; ++i) {
        if (!table.FullMoonDate[slot(i)]) {
            table.FullMoonText[slot(i)] = table.FullMoonText[slot(i + 1)];
        }
        if (!table.NewMoonDate[slot(i)]) {
            table.NewMoonText[slot(i)] = table.NewMoonText[slot(i + 1)];
        }
    }
    PhaseOfDay p;
    p.phaseIndex = s.phaseIndex;
    p.daysToNewMoon = static_cast<std::int16_t>(s.daysToNewMoon);
    p.daysToFullMoon = static_cast<std::int16_t>(s.daysToFullMoon);
    p.rating = ratePhase(s.daysToNewMoon, s.daysToFullMoon, s.daysSincePreviousNewMoon, moonNorth);
    if (p.phaseIndex < PhaseTable::kSlots) {
        p.newMoonText = table.NewMoonText[slot(p.phaseIndex)];
        p.fullMoonText = table.FullMoonText[slot(p.phaseIndex)];
    }
    return p;
}

PhaseTable& ratingTable(DayCache& cache, DateSerial date, double offsetHours) {
    return cache.table(tableYearFor(calendarDate(date)), offsetHours);
}

std::array<MoonDayReading, 3> moonReadings(const std::array<MoonDay, 3>& days) {
    std::array<MoonDayReading, 3> readings;
    std::optional<ClockTime> rise;
    std::optional<ClockTime> set;
    // Rise and set carry forward. If day 0 rises at 22:10 and day 1 has no rise, reading 1 still
    // holds 22:10, and its noRise flag is set when day 1's outcome is Events.
    for (std::size_t i = 0; i < days.size(); ++i) {
        const MoonDay& day = days[i];
        if (day.rise) {
            rise = day.rise;
        }
        if (day.set) {
            set = day.set;
        }
        const bool events = day.outcome == DayOutcome::Events;
        readings[i] = {rise, set, events && !day.rise, events && !day.set,
                       day.outcome == DayOutcome::StaysUp || day.outcome == DayOutcome::StaysDown};
    }
    return readings;
}

UtcSeconds localMidnightUtc(DateSerial date, double offsetHours) {
    // Day 0 is 30 December 1899, 25,569 days before 1 January 1970.
    constexpr std::int64_t kUnixDaySerial = 25569;
    // Worked example: date 25569 with offset 2 gives 0 - 7200 = -7200, because local midnight two
    // hours east is 22:00 UTC the day before.
    const auto midnight = (static_cast<std::int64_t>(date) - kUnixDaySerial) * kSecondsPerDay;
    return midnight - static_cast<UtcSeconds>(std::llround(offsetHours * 3600.0));
}

TideDay computeTideDay(const DayPlace& place, const TidePlace& tide, DateSerial date, TideEventCache& cache) {
    TideDay day;
    day.place = tide;
    day.dayStartUtc = localMidnightUtc(date, place.observerOn(date).zoneOffsetHours);
    // Each end takes its own date's offset. Going from offset 1 to offset 2, the span is 86400 -
    // 7200 + 3600 = 82800 seconds, which is 23 hours.
    day.dayEndUtc = localMidnightUtc(date + 1, place.observerOn(date + 1).zoneOffsetHours);
    TideEvents events = tideEvents(*tide.tables, *tide.station, day.dayStartUtc, day.dayEndUtc, cache);
    day.events = std::move(events.events);
    day.uncoveredYear = events.uncoveredYear;
    return day;
}

DayValue computeDay(const DayPlace& place, DateSerial date, DayCache& cache, DayParts parts) {
    DayValue v;
    v.date = date;
    v.parts = parts;
    const Observer observer = place.observerOn(date);
    v.utcOffsetHours = observer.zoneOffsetHours;
    v.phase = phaseOfDay(ratingTable(cache, date, observer.zoneOffsetHours), date, place.moonNorth);

    const CalendarDate c = calendarDate(date);
    if (parts.sun) {
        SunAndTwilight sun = computeSunAndTwilightDay(c, observer);
        v.sun = sun.sun;
        v.twilight = sun.twilight;
    }
    if (parts.moon) {
        // The neighbours' moon events in the date's offset, as the periods read them.
        for (int i = 0; i < 3; ++i) {
            // All three days use the observer of the middle date, so the neighbours are computed
            // in that date's offset.
            v.moonDays[slot(i)] = cache.moonDay(date + i - 1, observer);
        }
        v.periods = computeFishingPeriods(date, moonReadings(v.moonDays));
    }
    if (parts.distance) {
        v.distance = lunarDistance(c);
    }
    if (parts.tides && place.tide) {
        v.tides = computeTideDay(place, *place.tide, date, cache.tideEvents());
    }
    return v;
}

} // namespace biteclock
