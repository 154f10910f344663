#pragma once

#include "cli_options.h"
#include "day_value.h"

#include <iosfwd>
#include <memory>
#include <string>

namespace biteclock::cli {

/// Where a tides command's days are: the station, and each date's offset for the local times.
struct TidesPlace {
    TidePlace tide;
    std::shared_ptr<const DateOffsets> offsets; ///< never null
};

/// Writes the high and low waters of the command's days into `out`; false after a line on `err`
/// when a year of them has no tide tables (nothing is written then).
bool appendTides(const TidesCommand& command, DateSerial from, const TidesPlace& place, std::string& out,
                 std::ostream& err);

/// Writes the stations named by the query, or those near (latitude, longitude) with --near.
void appendStations(const StationsCommand& command, const TideTables& tables, double latitude,
                    double longitude, std::string& out);

} // namespace biteclock::cli
