#pragma once

#include "clock_text.h"
#include "date_serial.h"
#include "horizon_scan.h"
#include "observer.h"
#include "sun_events.h"

#include <optional>
#include <string>

namespace biteclock {

/// The three twilights, by how far the Sun's centre is below the horizon at their ends.
enum class Twilight {
    Civil,       ///< 6 degrees
    Nautical,    ///< 12 degrees
    Astronomical ///< 18 degrees
};

/// How far below the horizon the Sun's centre is at dawn and dusk of a twilight, in degrees (6, 12
/// or 18; positive).
double twilightDepressionDeg(Twilight twilight);

/// Dawn and dusk of one twilight on one zone day, in the day's zone time. A missing time means the
/// Sun's centre did not cross that depression in that direction between zone midnight and the next:
/// with outcome StaysUp it never sank that far all day (a light night, high latitudes in summer),
/// with StaysDown it never climbed that high; with Events the other crossing fell in the day and
/// this one on a day before or after it. Where a day holds two crossings of one kind the later one
/// is kept, as for sunrise and sunset.
struct TwilightEvents {
    std::optional<ClockTime> dawn; ///< the centre climbing through the depression
    std::optional<ClockTime> dusk; ///< the centre sinking through it
    DayOutcome outcome = DayOutcome::Undetermined;

    friend bool operator==(const TwilightEvents&, const TwilightEvents&) = default;
};

/// The three twilights of one zone day.
struct TwilightDay {
    TwilightEvents civil;
    TwilightEvents nautical;
    TwilightEvents astronomical;

    friend bool operator==(const TwilightDay&, const TwilightDay&) = default;
};

/// One twilight of a zone day for an observer, scanned hour by hour from zone midnight exactly as
/// sunrise and sunset are, with the Sun's centre at the twilight's depression in place of the
/// sunrise altitude.
TwilightEvents computeTwilight(const CalendarDate& date, const Observer& observer, Twilight twilight);

/// Civil, nautical and astronomical twilight of a zone day for an observer.
TwilightDay computeTwilightDay(const CalendarDate& date, const Observer& observer);

/// Sunrise, sunset and the three twilights of one zone day.
struct SunAndTwilight {
    SunDay sun;
    TwilightDay twilight;

    friend bool operator==(const SunAndTwilight&, const SunAndTwilight&) = default;
};

/// Sunrise and sunset with civil, nautical and astronomical twilight of a zone day for an observer,
/// from one sampling of the Sun's day: equal, field for field and bit for bit, to computeSunDay and
/// computeTwilightDay, at about the cost of the first alone.
SunAndTwilight computeSunAndTwilightDay(const CalendarDate& date, const Observer& observer);

/// The clock texts of a day's twilights, made as the sunrise text is ("05:38 AM"); a text is empty
/// when its event did not happen that day.
struct TwilightTexts {
    std::string civilDawn;
    std::string civilDusk;
    std::string nauticalDawn;
    std::string nauticalDusk;
    std::string astronomicalDawn;
    std::string astronomicalDusk;

    friend bool operator==(const TwilightTexts&, const TwilightTexts&) = default;
};

TwilightTexts twilightTexts(const TwilightDay& day, const ClockDesignators& designators = {});

} // namespace biteclock
