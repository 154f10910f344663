#pragma once

#include "clock_text.h"
#include "date_offsets.h"
#include "date_serial.h"
#include "fishing_periods.h"
#include "lunar_distance.h"
#include "moon_events.h"
#include "moon_phase.h"
#include "observer.h"
#include "sun_events.h"
#include "tide_events.h"
#include "tide_tables.h"
#include "twilight.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace biteclock {

/// The four grades of the prediction, by their rating points.
enum class Grade : std::int16_t { Poor = 0, Fair = 33, Good = 66, Excellent = 100 };

/// Where a date stands in the lunation, and what it earns.
struct PhaseOfDay {
    std::int16_t phaseIndex = 0;     ///< the table index the search stopped at
    std::int16_t daysToNewMoon = 0;  ///< whole days to the new moon (0: it falls on the date)
    std::int16_t daysToFullMoon = 0; ///< the same for the full moon
    /// The picture, rating points and age; none when no row of the phase rules matches the date.
    std::optional<PhaseRating> rating;
    std::string newMoonText;  ///< clock text of the new moon the search stopped at
    std::string fullMoonText; ///< the same for the full moon

    bool isNewMoonDay() const { return daysToNewMoon == 0; }
    bool isFullMoonDay() const { return daysToFullMoon == 0; }

    friend bool operator==(const PhaseOfDay&, const PhaseOfDay&) = default;
};

/// Which parts of a day to compute: a graph needs only the rating, a printed cell what its boxes show.
struct DayParts {
    bool sun = true;      ///< sunrise, sunset and the twilights
    bool moon = true;     ///< moonrise and moonset of the day and its neighbours, and the fishing periods
    bool distance = true; ///< the lunar distance
    bool tides = true;    ///< the high and low waters, when the place has a tide station

    static constexpr DayParts ratingOnly() { return {false, false, false, false}; }

    friend bool operator==(const DayParts&, const DayParts&) = default;
};

/// The tide station a place uses, and the tables it comes from.
struct TidePlace {
    std::shared_ptr<const TideTables> tables;
    const TideStation* station = nullptr; ///< one of `tables`' stations
    double distanceKm = 0;                ///< from the place, along the great circle

    friend bool operator==(const TidePlace&, const TidePlace&) = default;
};

/// The high and low waters of a day at the place's station, with instants in the day's own span
/// (local midnight to the next local midnight).
struct TideDay {
    TidePlace place;
    UtcSeconds dayStartUtc = 0;
    UtcSeconds dayEndUtc = 0;
    std::vector<TideEvent> events;
    std::optional<int> uncoveredYear; ///< the tables have no tides for this year (then no events)

    const TideStation& station() const { return *place.station; }

    friend bool operator==(const TideDay&, const TideDay&) = default;
};

/// One day of the almanac for one place: plain values, no display texts but the phase table's own.
/// Clock times are the date's zone time, in the offset the date is computed with.
struct DayValue {
    DateSerial date = 0;
    double utcOffsetHours = 0; ///< hours east the date was computed in
    DayParts parts;            ///< what was computed; the rest is left at its default

    PhaseOfDay phase;

    SunDay sun;           ///< sunrise and sunset (rise, set, or a day the Sun stays up or down)
    TwilightDay twilight; ///< civil, nautical and astronomical dawn and dusk

    /// Moonrise and moonset of the day before, the day, and the day after.
    std::array<MoonDay, 3> moonDays{};
    /// The four periods; none when the Moon stays up or down all day.
    std::optional<FishingPeriods> periods;

    LunarDistance distance;

    /// The day's tides; none when the place has no tide station or they were not asked for.
    std::optional<TideDay> tides;

    const MoonDay& moon() const { return moonDays[1]; }
    /// The rating points (0 when no row matched, as a new window shows such a day).
    std::int16_t ratingPoints() const { return phase.rating ? phase.rating->dayRating : std::int16_t{0}; }
    Grade grade() const { return static_cast<Grade>(ratingPoints()); }

    friend bool operator==(const DayValue&, const DayValue&) = default;
};

/// Where and how days are computed: the observer (its offset is replaced by each date's own when
/// `offsets` is set), the Moon pictures' hemisphere and the clock's designators.
struct DayPlace {
    Observer observer;
    std::shared_ptr<const DateOffsets> offsets; ///< none: every date in the observer's own offset
    bool moonNorth = true;
    ClockDesignators designators;
    std::optional<TidePlace> tide; ///< none: no tide station within reach (or no tide file)

    /// The observer on `date`'s own offset.
    Observer observerOn(DateSerial date) const {
        return offsets ? observerOnDate(observer, *offsets, date) : observer;
    }
};

} // namespace biteclock
