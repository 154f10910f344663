#pragma once

#include "cli_app.h"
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

/// The tide tables the environment reads, or none after a line on `err`.
std::shared_ptr<const TideTables> tideTablesOr(const CliEnvironment& env, std::ostream& err);

/// True when none of the location options is given.
bool noLocationGiven(const LocationOptions& options);

/// The station --station names: its number, its whole name, or the one station whose name holds
/// it; none after a line on `err`.
const TideStation* namedStation(const TideTables& tables, const std::string& name, std::ostream& err);

/// Writes the high and low waters of the command's days into `out`; false after a line on `err`
/// when a year of them has no tide tables (nothing is written then).
bool appendTides(const TidesCommand& command, DateSerial from, const TidesPlace& place, std::string& out,
                 std::ostream& err);

/// Writes the stations named by the query, or those near (latitude, longitude) with --near.
void appendStations(const StationsCommand& command, const TideTables& tables, double latitude,
                    double longitude, std::string& out);

} // namespace biteclock::cli
