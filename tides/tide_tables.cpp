/*
 * Converts UTC calendar dates to seconds since 1970 and back to a year, and looks up stations by
 * id or exact name. The year functions lean on each other: utcYearOf estimates a year and then
 * checks it against utcYearStart, which goes through utcMidnight and daysFromCivil.
 */
#include "tide_tables.h"

namespace biteclock {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil calendar algorithm).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as months of the year before, so a leap day falls at the end of
    // the counted year.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

} // namespace

const TideStation* TideTables::find(std::string_view idOrName) const {
    // Ids may be empty, so an empty query would otherwise match a station that has no id.
    if (idOrName.empty()) {
        return nullptr;
    }
    // Ids are searched in a pass of their own before names, so an id match wins over a name match
    // anywhere in the list.
    for (const TideStation& station : stations) {
        if (station.id == idOrName) {
            return &station;
        }
    }
    for (const TideStation& station : stations) {
        if (station.name == idOrName) {
            return &station;
        }
    }
    return nullptr;
}

UtcSeconds utcMidnight(int year, int month, int day) {
    return daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400;
}

UtcSeconds utcYearStart(int year) {
    return utcMidnight(year, 1, 1);
}

int utcYearOf(UtcSeconds t) {
    // Floors the day for times before 1970: t = -1 gives 0 - 1 = -1, not 0.
    std::int64_t days = t / 86400 - (t % 86400 < 0 ? 1 : 0);
    // Estimate, then correct by at most a year either way.
    auto year = static_cast<int>(1970 + (days * 400) / 146097);
    // For t = -1 the estimate is 1970, whose start (0) is after t, so the year drops to 1969.
    while (utcYearStart(year) > t) {
        --year;
    }
    while (utcYearStart(year + 1) <= t) {
        ++year;
    }
    return year;
}

} // namespace biteclock
