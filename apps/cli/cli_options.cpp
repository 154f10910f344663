/*
 * Turns the arguments after the program name into one Command or a one-line error.
 * parseCommandLine deals with help and --version itself, then looks up the first word in
 * commandEntries and calls that entry's parser with the whole list. The day, table, calendar and
 * places parsers each fill a state struct from their option table through readCommandOptions,
 * check any option they require, and pass the command to finish. finish puts help first, then the
 * reader's error, then location options that contradict each other. The ISO date, month, angle and
 * box parsers the option readers rely on are also here.
 */
#include "cli_options.h"

#include "journal_options.h"
#include "number_options.h"
#include "option_table.h"
#include "shared_options.h"
#include "span_options.h"
#include "terminal_text.h"
#include "tide_options.h"

#include <array>

namespace biteclock::cli {
namespace {

using Text = const std::string&;

std::string quoted(const std::string& text) {
    return quotedForTerminal(text);
}

// Options that each give the offset or the place, given together.
std::string locationConflict(const LocationOptions& l) {
    // --place rules out all five other location options. It is tested before the --tz/--gmt pair,
    // so "--place X --tz Y --gmt 2" reports the --place message.
    if (l.placeQuery && (l.latitudeDeg || l.longitudeDeg || l.gmtHours || l.zoneName || l.locationName)) {
        return "--place gives the coordinates and the zone itself; leave out --lat, --lon, --gmt, --tz and "
               "--location";
    }
    if (l.zoneName && l.gmtHours) {
        return "--tz and --gmt both give the offset from Greenwich; give one of them";
    }
    // An empty string means no conflict; finish only tests for emptiness.
    return {};
}

} // namespace
// The order matters: help wins over any reader error, so "--help" after a bad option still shows
// help. The reader's first error is next, and only then are location conflicts looked for. A
// conflict is never reported when the reader already failed.
ParsedCommand finish(const OptionReader& reader, Command command) {
    if (reader.helpWanted()) {
        return {HelpCommand{}, {}};
    }
    if (!reader.error().empty()) {
        return {std::nullopt, reader.error()};
    }
    const std::string conflict = std::visit(
        [](const auto& c) -> std::string {
            // Only alternatives with a `location` member are checked. HelpCommand, VersionCommand
            // and PlacesCommand have none and always pass.
            if constexpr (requires { c.location; }) {
                return locationConflict(c.location);
            } else {
                return {};
            }
        },
        command);
    if (!conflict.empty()) {
        return {std::nullopt, conflict};
    }
    return {std::move(command), {}};
}

namespace {

const std::array<Option<DayCommand>, 2> kDayOptions{{
    {{.name = "--date", .value = "YYYY-MM-DD"},
     [](OptionReader& reader, Text option, Text v, DayCommand& day) {
         // readDate is given the option's own name so that its message can name it.
         day.date = readDate(reader, option, v);
     }},
    formatOption<FormatChoice::TextJsonCsv, DayCommand>(),
}};

// locationOf gives out the LocationOptions inside the DayCommand, so the shared location options
// can be written into it.
const CommandOptions<DayCommand> kDay{
    .name = "day",
    .options = kDayOptions,
    .location = LocationSet::All,
    .locationAt = 1,
    .description = "One day, as the Biteclock window shows it (today when no date is given).",
    .locationOf = [](DayCommand& day) -> LocationOptions& { return day.location; },
};

// Reading starts at index 1 because arguments[0] is the command word itself. No option is
// required: a missing --date stays empty.
ParsedCommand parseDay(const std::vector<std::string>& arguments) {
    DayCommand day;
    OptionReader reader(arguments, 1);
    readCommandOptions(reader, kDay, day);
    return finish(reader, day);
}

// The year is held apart from TableCommand, whose year defaults to 2000, so that a missing --year
// can be told from a given one.
struct TableState {
    TableCommand command;
    std::optional<int> year;
};

const std::array<Option<TableState>, 2> kTableOptions{{
    {{.name = "--year", .value = "Y", .required = true},
     [](OptionReader& reader, Text, Text v, TableState& s) {
         // A non-number and an out-of-range year give the same message; for example "1850" and
         // "abc" both fail here.
         s.year = parseWhole(v);
         if (!s.year || *s.year < kFirstYear || *s.year > kLastYear) {
             reader.fail("--year: expected a year from 1901 to 2200, got " + quoted(v));
         }
     }},
    formatOption<FormatChoice::TextJsonCsv, TableState>(),
}};

const CommandOptions<TableState> kTable{
    .name = "table",
    .options = kTableOptions,
    .location = LocationSet::OffsetOnly,
    .locationAt = 1,
    .description = "The 31 new and full moons that start at the first new moon of year Y; with --tz or\n"
                   "--place each in the offset of its own date.",
    .locationOf = [](TableState& s) -> LocationOptions& { return s.command.location; },
};

ParsedCommand parseTable(const std::vector<std::string>& arguments) {
    TableState state;
    OptionReader reader(arguments, 1);
    readCommandOptions(reader, kTable, state);
    // The required check is skipped after an error or a help request, so those keep precedence in
    // finish.
    if (reader.error().empty() && !reader.helpWanted() && !state.year) {
        return {std::nullopt, "table: --year Y is required"};
    }
    // The kFirstYear fallback is only reached when help was asked for or an error was set. finish
    // then returns help or the error, and the value is never used.
    state.command.year = state.year.value_or(kFirstYear);
    return finish(reader, state.command);
}

// A month of 0 marks a missing --month, since a parsed month is always 1 to 12. The output is
// optional so that a missing --output differs from "-".
struct CalendarState {
    CalendarCommand command;
    std::pair<int, int> month{0, 0}; // year and month; 0 until given
    std::optional<std::string> output;
};

void readMonth(OptionReader& reader, Text, Text v, CalendarState& s) {
    if (const auto parsed = parseIsoMonth(v)) {
        s.month = *parsed;
    } else {
        reader.fail("--month: expected a month YYYY-MM from 1901-01 to 2200-12, got " + quoted(v));
    }
}

// Only these four spellings are taken; "LETTER" is rejected.
void readPaper(OptionReader& reader, Text, Text v, CalendarState& s) {
    if (v == "a4" || v == "A4") {
        s.command.paper = CalendarPaper::A4;
    } else if (v == "letter" || v == "Letter") {
        s.command.paper = CalendarPaper::Letter;
    } else {
        reader.fail("--paper: expected a4 or letter, got " + quoted(v));
    }
}

void readBoxes(OptionReader& reader, Text, Text v, CalendarState& s) {
    // A failed parse leaves `with` empty, which is what the failure test checks.
    s.command.with = parseCalendarBoxes(v);
    if (!s.command.with) {
        reader.fail("--with: expected a comma-separated list of " + withNames(", ", " and ") + " (or " +
                    std::string(kNoBoxesName) + "), got " + quoted(v));
    }
}

// The --with value as the usage writes it: every box's name.
const std::string kWithValue = withNames(",", ",");

const std::array<Option<CalendarState>, 4> kCalendarOptions{{
    {{.name = "--month", .value = "YYYY-MM", .required = true}, &readMonth},
    {{.name = "--output", .alias = "-o", .value = "FILE.pdf", .required = true},
     [](OptionReader& reader, Text option, Text v, CalendarState& s) {
         // readFilled stores the value into s.output; the message passed here describes what was
         // expected.
         readFilled(reader, option, v, "expected the name of the PDF file to write", s.output);
     }},
    {{.name = "--paper", .value = "a4|letter"}, &readPaper},
    {{.name = "--with", .value = kWithValue}, &readBoxes},
}};

const CommandOptions<CalendarState> kCalendar{
    .name = "calendar",
    .options = kCalendarOptions,
    .location = LocationSet::All,
    .locationAt = 4,
    .description = "The month's printed calendar page as a landscape PDF file (--output - writes it to\n"
                   "standard output). Without --paper and --with the choices last used in Biteclock's print\n"
                   "window are taken; --with none prints the day numbers only. With --tz or --place each\n"
                   "day in its own offset; the legend gives the offset of the month's first day.",
    .locationOf = [](CalendarState& s) -> LocationOptions& { return s.command.location; },
};

ParsedCommand parseCalendar(const std::vector<std::string>& arguments) {
    CalendarState state;
    OptionReader reader(arguments, 1);
    readCommandOptions(reader, kCalendar, state);
    CalendarCommand& calendar = state.command;
    // Both checks run only without an error or help. When both options are missing, --month is the
    // one reported.
    if (reader.error().empty() && !reader.helpWanted()) {
        if (state.month.second == 0) {
            return {std::nullopt, "calendar: --month YYYY-MM is required"};
        }
        if (!state.output) {
            return {std::nullopt, "calendar: --output FILE.pdf is required"};
        }
        // The fields are copied only once both are known to be present. Otherwise the command
        // keeps its defaults, and finish returns help or the error instead.
        calendar.year = state.month.first;
        calendar.month = state.month.second;
        calendar.output = *state.output;
    }
    return finish(reader, calendar);
}

struct PlacesState {
    PlacesCommand command;
    std::optional<std::string> query;
};

const std::array<Option<PlacesState>, 1> kPlacesOptions{{
    formatOption<FormatChoice::TextJson, PlacesState>(),
}};

const CommandOptions<PlacesState> kPlaces{
    .name = "places",
    .operand = "NAME",
    .options = kPlacesOptions,
    .description = "The towns whose name contains NAME (accents optional), best first: name, state,\n"
                   "country, latitude, longitude, zone and population. \"NAME, PART\" keeps the towns whose\n"
                   "state or country contains PART (\"Portland, Maine\").",
    .readOperand =
        [](OptionReader& reader, Text word, PlacesState& s) {
            // A second operand is an error. "places New York" without quotes arrives as two words
            // and fails on "York".
            if (s.query) {
                reader.fail("places: one name only; put a name of several words in quotes, got " +
                            quoted(word));
            } else {
                s.query = word;
            }
        },
};

ParsedCommand parsePlaces(const std::vector<std::string>& arguments) {
    PlacesState state;
    OptionReader reader(arguments, 1);
    readCommandOptions(reader, kPlaces, state);
    if (reader.error().empty() && !reader.helpWanted()) {
        // A query of only blanks, tabs and commas, such as " , ", counts as missing, as does no
        // operand at all.
        if (!state.query || state.query->find_first_not_of(" \t,") == std::string::npos) {
            return {std::nullopt, "places: the name of a town is required (places QUERY)"};
        }
        state.command.query = *state.query;
    }
    return finish(reader, state.command);
}

// The commands' words in the usage's order, as the messages list them ("day, range or journal").
std::string commandList() {
    std::string list;
    const auto entries = commandEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        list += i == 0 ? "" : i + 1 == entries.size() ? " or " : ", ";
        list += entries[i].name;
    }
    return list;
}

} // namespace

std::span<const CommandEntry> commandEntries() {
    // Built once on the first call. The array's order is both the lookup order of parseCommandLine
    // and the order commandList prints. Each entry pairs a name, its parser and the usage text of
    // that command.
    static const std::array<CommandEntry, 9> entries{{
        {"day", &parseDay, [] { return std::vector<CommandText>{kDay.text()}; }},
        rangeCommandEntry(),
        icalCommandEntry(),
        {"table", &parseTable, [] { return std::vector<CommandText>{kTable.text()}; }},
        {"calendar", &parseCalendar, [] { return std::vector<CommandText>{kCalendar.text()}; }},
        {"places", &parsePlaces, [] { return std::vector<CommandText>{kPlaces.text()}; }},
        journalCommandEntry(),
        tidesCommandEntry(),
        stationsCommandEntry(),
    }};
    return entries;
}

std::optional<std::pair<int, int>> parseIsoMonth(const std::string& text) {
    // Only the exact shape "YYYY-MM" gets past this test; "2024-5" fails on its length.
    if (text.size() != 7 || text[4] != '-') {
        return std::nullopt;
    }
    const auto year = parseDigits(text.substr(0, 4));
    const auto month = parseDigits(text.substr(5, 2));
    // The year must be within kFirstYear to kLastYear and the month within 1 to 12; "2024-13"
    // gives none.
    if (!year || !month || *year < kFirstYear || *year > kLastYear || *month < 1 || *month > 12) {
        return std::nullopt;
    }
    return std::pair{*year, *month};
}

std::optional<CalendarBoxes> parseCalendarBoxes(const std::string& text) {
    return boxesNamed(text);
}

std::optional<double> parseLatitude(const std::string& text) {
    // The hemisphere letters and the 90-degree bound go to parseAngle; longitude uses E, W and
    // 180.
    return parseAngle(text, 'N', 'S', 90);
}

std::optional<double> parseLongitude(const std::string& text) {
    return parseAngle(text, 'E', 'W', 180);
}

std::optional<DateSerial> parseIsoDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = parseDigits(text.substr(0, 4));
    const auto month = parseDigits(text.substr(5, 2));
    const auto day = parseDigits(text.substr(8, 2));
    // isValidDate catches impossible days, so "2023-02-29" gives none even though each part
    // parses.
    if (!year || !month || !day || *year < kFirstYear || *year > kLastYear ||
        !isValidDate(*year, *month, *day)) {
        return std::nullopt;
    }
    return dateSerial(*year, *month, *day);
}

ParsedCommand parseCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        // With no arguments at all, the message lists every command word.
        return {std::nullopt, "a command is missing: " + commandList() + " (see --help)"};
    }
    const std::string& command = arguments.front();
    // These words count as help only as the first argument.
    if (command == "--help" || command == "-h" || command == "help") {
        return {HelpCommand{}, {}};
    }
    if (command == "--version") {
        // --version must stand alone; "--version x" is an error quoting "x".
        if (arguments.size() > 1) {
            return {std::nullopt, "--version takes nothing after it, got " + quoted(arguments[1])};
        }
        return {VersionCommand{}, {}};
    }
    for (const CommandEntry& entry : commandEntries()) {
        // Names are matched exactly, case included; "Day" falls through to the unknown-command
        // message.
        if (entry.name == command) {
            return entry.parse(arguments);
        }
    }
    return {std::nullopt,
            "unknown command " + quoted(command) + ": expected " + commandList() + " (see --help)"};
}

} // namespace biteclock::cli
