#pragma once

#include "cli_options.h"
#include "date_offsets.h"
#include "date_serial.h"
#include "observer.h"
#include "tide_file.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace biteclock::cli {

/// A stored value that Biteclock's settings panel refuses.
struct StoredValueProblem {
    std::string key;  ///< as the settings file names it
    std::string text; ///< the stored text
    std::string rule; ///< what the panel takes there
    std::string file; ///< the settings file
};

/// A place as Biteclock's window computes with it.
struct StoredPlace {
    ObserverLocation location;
    std::string zoneName;  ///< the window's zone field for it: the computer's zone name or "Custom"
    std::string file;      ///< the settings file it comes from
    bool defaults = false; ///< nothing is stored there: the store's defaults
    std::optional<StoredValueProblem> problem; ///< the place is refused
    /// The offset of each of its dates as the window takes them: its own zone's, or the computer's
    /// while the daylight box is ticked. None when one offset (`location.gmtHours`) serves every date.
    std::shared_ptr<const DateOffsets> offsets;
    std::string zone; ///< the IANA name of that zone, with `offsets`
    /// Why the settings file cannot be read as it is ("it is not UTF-8 text"); empty when it can. The
    /// place is then unknown, not the defaults.
    std::string unreadable;
};

/// What the command line reads from outside: today's date and the stored settings.
struct CliEnvironment {
    DateSerial today = 0;
    /// Now, in seconds since 1970-01-01 00:00 UTC: the time stamp of exported calendar events.
    std::int64_t nowUtcSeconds = 0;
    /// SOURCE_DATE_EPOCH as the environment gives it, none when it is unset or empty: the time stamp
    /// of exported calendar events instead of now, so that a file can be made again byte for byte.
    std::optional<std::string> sourceDateEpoch;
    /// The current location as the main window's refresh would compute with it.
    std::function<StoredPlace()> currentPlace;
    /// A saved location by name; none when no location of that name is saved.
    std::function<std::optional<StoredPlace>(const std::string&)> savedPlace;
    std::function<bool()> moonNorth;
    /// The print window's last choices: its data boxes and whether its paper is US Letter.
    std::function<CalendarBoxes()> calendarBoxes;
    std::function<bool()> letterPaper;
    /// The tide tables of the chosen harmonics file (read once), or why there are none.
    std::function<TideFileResult()> tideTables;
    /// The tide station pinned for the stored place (its id); empty: the nearest.
    std::function<std::string()> pinnedTideStation;
    /// The folder Biteclock's journal window keeps its entries in.
    std::function<std::string()> journalFolder;
};

/// Runs the command line: output to `out`, one line per problem or note to `err`. Returns the exit
/// code: 0 done, 1 the output or a file could not be written, 2 bad input (nothing written to `out`).
int runCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
           const CliEnvironment& environment);

} // namespace biteclock::cli
