/*
 * Builds the tables and parsers of the tides and stations commands. The option readers write
 * straight into a TidesCommand or StationsCommand, so no separate reading state is needed.
 * parseTides accepts whatever the reader accepted. parseStations adds one check after reading: it
 * needs a name or --near. Each entry pairs its parser with the usage text of its table.
 */
#include "tide_options.h"

#include "number_options.h"
#include "shared_options.h"
#include "terminal_text.h"

#include <array>

namespace biteclock::cli {
namespace {

using Text = const std::string&;

// The most days one tides command lists: ten years.
constexpr int kMostTideDays = 3660;

// A field whose option is absent keeps its default. The description's 1 day and today are left to
// the code that runs the command.
const std::array<Option<TidesCommand>, 5> kTidesOptions{{
    {{.name = "--station", .value = "ID|NAME", .help = "a station by its number or (part of) its name"},
     [](OptionReader& reader, Text option, Text v, TidesCommand& c) {
         readFilled(reader, option, v, "expected a station number or name", c.station);
     }},
    {{.name = "--from", .value = "YYYY-MM-DD"},
     [](OptionReader& reader, Text option, Text v, TidesCommand& c) {
         // On a bad date readDate has already failed the reader, and from stays empty.
         c.from = readDate(reader, option, v);
     }},
    {{.name = "--days", .value = "N"},
     [](OptionReader& reader, Text, Text v, TidesCommand& c) {
         const auto number = parseWhole(v);
         // The bounds are inclusive: "3660" passes, while "0" and "3661" fail with the range in
         // the message.
         if (!number || *number < 1 || *number > kMostTideDays) {
             reader.fail("--days: expected a whole number of days from 1 to " +
                         std::to_string(kMostTideDays) + ", got " + quotedForTerminal(v));
         } else {
             c.days = *number;
         }
     }},
    formatOption<FormatChoice::TextJsonCsv, TidesCommand>(),
    {{.name = "--units", .value = "m|ft", .help = "the text's heights in metres (m, the default) or feet"},
     [](OptionReader& reader, Text, Text v, TidesCommand& c) {
         if (v == "m" || v == "ft") {
             // Any other value fails, so feet changes only for a valid m or ft.
             c.feet = v == "ft";
         } else {
             reader.fail("--units: expected m or ft, got " + quotedForTerminal(v));
         }
     }},
}};

// locationAt 0 puts [LOCATION] ahead of every option in the synopsis.
const CommandOptions<TidesCommand> kTides{
    .name = "tides",
    .options = kTidesOptions,
    .location = LocationSet::All,
    .locationAt = 0,
    .description =
        "The high and low waters of --days days (1 when not given) from --from (today), at the place's\n"
        "tide station (the nearest within 50 km, or the one pinned in the settings for the stored place)\n"
        "or at --station. Times in each date's offset (the station's zone with --station alone), to the\n"
        "second; heights above the station's datum. Text, JSON Lines (station_id, station, type, time,\n"
        "time_utc, height_m, height_ft, datum) or CSV with the same columns. From NOAA's harmonic\n"
        "constants (xtide-data), years 1700-2100. Not for navigation.",
    .locationOf = [](TidesCommand& c) -> LocationOptions& { return c.location; },
};

const std::array<Option<StationsCommand>, 2> kStationsOptions{{
    {{.name = "--near", .help = "the stations nearest the place (the location options), within 100 km"},
     [](OptionReader&, Text, Text, StationsCommand& c) { c.near = true; }},
    formatOption<FormatChoice::TextJson, StationsCommand>(),
}};

const CommandOptions<StationsCommand> kStations{
    .name = "stations",
    .operand = "NAME",
    .options = kStationsOptions,
    .location = LocationSet::All,
    .locationAt = 1,
    .description =
        "Tide stations whose name contains NAME (any case) or whose number is NAME, or with --near the\n"
        "nearest to the place, nearest first with the distance: number, name, latitude, longitude,\n"
        "zone, datum, and for a station computed from another's tides \"offsets from\" that one.",
    .locationOf = [](StationsCommand& c) -> LocationOptions& { return c.location; },
    .readOperand =
        [](OptionReader& reader, Text word, StationsCommand& c) {
            // A second operand fails instead of replacing the first, so a name of several words
            // left unquoted is reported.
            if (c.query) {
                reader.fail("stations: one name only; put a name of several words in quotes, got " +
                            quotedForTerminal(word));
            } else {
                c.query = word;
            }
        },
};

ParsedCommand parseTides(const std::vector<std::string>& arguments) {
    TidesCommand command;
    OptionReader reader(arguments, 1);
    readCommandOptions(reader, kTides, command);
    return finish(reader, command);
}

ParsedCommand parseStations(const std::vector<std::string>& arguments) {
    StationsCommand command;
    OptionReader reader(arguments, 1);
    readCommandOptions(reader, kStations, command);
    // Checked only when reading succeeded and help was not wanted. A query of only blanks and tabs
    // counts as missing, so "stations ' '" fails just like "stations".
    if (reader.error().empty() && !reader.helpWanted() && !command.near &&
        (!command.query || !isFilled(*command.query, " \t"))) {
        // Returned directly with no command, not through finish.
        return {std::nullopt, "stations: a station name is required (stations NAME), or --near"};
    }
    return finish(reader, command);
}

} // namespace

CommandEntry tidesCommandEntry() {
    return {"tides", &parseTides, [] { return std::vector<CommandText>{kTides.text()}; }};
}

CommandEntry stationsCommandEntry() {
    return {"stations", &parseStations, [] { return std::vector<CommandText>{kStations.text()}; }};
}

} // namespace biteclock::cli
