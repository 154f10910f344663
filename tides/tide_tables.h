#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace biteclock {

/// An instant as whole seconds since 1970-01-01 00:00:00 UTC.
using UtcSeconds = std::int64_t;

inline constexpr double kMetresPerFoot = 0.3048;

/// One harmonic constituent: its speed, and for each year of the tables its equilibrium argument V
/// (degrees, Greenwich, at 1 January 00:00 UTC, with the nodal phase u of mid-year) and node factor f.
struct TideConstituent {
    std::string name;
    double speedDegreesPerHour = 0;
    std::vector<double> equilibriumDegrees; ///< index: year - TideTables::firstYear
    std::vector<double> nodeFactors;        ///< the same years
};

/// A reference station's amplitude and phase lag for one constituent.
struct TideHarmonic {
    std::size_t constituent = 0; ///< index into TideTables::constituents
    double amplitudeM = 0;       ///< H, metres
    double epochDegrees = 0;     ///< kappa, degrees, Greenwich (UTC)
};

/// How a subordinate station's high and low waters follow its reference station's.
struct SubordinateOffsets {
    int highTimeMinutes = 0; ///< added to the reference's high water time
    int lowTimeMinutes = 0;
    double highLevelMultiply = 1; ///< the reference height is multiplied, then the addition added
    double lowLevelMultiply = 1;
    double highLevelAddM = 0;
    double lowLevelAddM = 0;

    friend bool operator==(const SubordinateOffsets&, const SubordinateOffsets&) = default;
};

/// A tide station of the harmonics file (current stations are never read).
struct TideStation {
    std::size_t index = 0;                ///< position in TideTables::stations
    std::string id;                       ///< the agency's station number ("9414290"); may be empty
    std::string name;                     ///< "San Francisco, San Francisco Bay, California"
    double latitudeDegrees = 0;           ///< north positive
    double longitudeDegrees = 0;          ///< east positive
    std::string zone;                     ///< IANA zone name ("America/Los_Angeles"), may be empty
    std::string datum;                    ///< "Mean Lower Low Water" (a subordinate: its reference's)
    std::optional<std::size_t> reference; ///< a subordinate station's reference station
    double datumOffsetM = 0;              ///< reference stations: the mean level above the datum
    std::vector<TideHarmonic> harmonics;  ///< reference stations: the constituents with an amplitude
    SubordinateOffsets offsets;           ///< subordinate stations

    bool isSubordinate() const { return reference.has_value(); }
};

/// Everything read from a harmonics file, read once and never changed.
struct TideTables {
    int firstYear = 0; ///< the first year with equilibrium arguments and node factors
    int yearCount = 0;
    std::vector<TideConstituent> constituents;
    std::vector<TideStation> stations;
    std::string source; ///< the file the tables were read from

    int lastYear() const { return firstYear + yearCount - 1; }
    bool coversYear(int year) const { return year >= firstYear && year <= lastYear(); }
    /// The station with this id, or failing that this exact name; none when neither matches.
    const TideStation* find(std::string_view idOrName) const;
    /// The reference station whose curve a station's tide follows (itself for a reference station).
    const TideStation& referenceOf(const TideStation& station) const {
        return station.reference ? stations[*station.reference] : station;
    }
};

/// The proleptic Gregorian year of an instant (UTC).
int utcYearOf(UtcSeconds t);
/// 1 January 00:00 UTC of `year`.
UtcSeconds utcYearStart(int year);
/// Seconds since 1970 of a UTC calendar day's midnight.
UtcSeconds utcMidnight(int year, int month, int day);

} // namespace biteclock
