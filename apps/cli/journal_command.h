#pragma once

#include "cli_options.h"
#include "trip_log.h"
#include "trip_stats.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace biteclock::cli {

/// Runs "journal list|export|stats" over `folder` (the command's, else Biteclock's), each trip's date
/// computed at the place `place` gives (none after its line on `err`), asked once the folder is
/// found good. Output to `out`, one line per problem to `err`; the exit code: 0 done, 1 the journal
/// folder could not be read or the output or the CSV file could not be written (the CSV file is then
/// left as it was), 2 bad input (the folder option or the place).
int runJournal(const JournalCommand& command, const std::string& folder,
               const std::function<std::optional<TripPlace>()>& place, std::ostream& out, std::ostream& err);

/// A trip as the list shows it: one aligned line under the header (text), or one JSON object (JSON
/// Lines); the CSV is that of tripsCsv.
std::string journalListTextHeader();
std::string journalListTextLine(const TripRecord& trip);
std::string journalListJsonLine(const TripRecord& trip);

/// The statistics as a table per grouping (text) or one JSON object.
std::string journalStatsText(const TripStats& stats);
std::string journalStatsJson(const TripStats& stats);

} // namespace biteclock::cli
