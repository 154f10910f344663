/*
 * Turns the arguments of "journal list|export|stats" into a JournalCommand. The second word picks
 * one of three option tables, and readCommandOptions reads the remaining arguments through that
 * table. Each table pairs the action's own options with the shared --folder option and the full
 * location set, whose values land in the command's location options through journalLocation.
 * Export's --output is first gathered on its own, so that its absence can be reported before
 * finish builds the result. journalCommandEntry turns the same tables into usage texts, so reading
 * and usage come from one list.
 */
#include "journal_options.h"

#include "shared_options.h"

#include <algorithm>
#include <array>

namespace biteclock::cli {
namespace {

using Text = const std::string&;

// output stays empty until --output is read, which lets parseJournal tell whether export was given
// one at all.
struct JournalState {
    JournalCommand command;
    std::optional<std::string> output;
};

// The same --folder option stands in all three tables; each call builds an equal entry.
Option<JournalState> folderOption() {
    return {{.name = "--folder", .value = "DIR"},
            [](OptionReader& reader, Text option, Text v, JournalState& s) {
                readFilled(reader, option, v, "expected the journal folder", s.command.folder);
            }};
}

// The tables reach the location options through this, since they live inside the command rather
// than in the state itself.
LocationOptions& journalLocation(JournalState& s) {
    return s.command.location;
}

const std::array<Option<JournalState>, 2> kListOptions{{
    formatOption<FormatChoice::TextJsonCsv, JournalState>(),
    folderOption(),
}};

// --raw-csv has no value text, so readOption calls its reader without taking the next argument.
const std::array<Option<JournalState>, 3> kExportOptions{{
    {{.name = "--output", .alias = "-o", .value = "FILE.csv|-", .required = true},
     [](OptionReader& reader, Text option, Text v, JournalState& s) {
         readFilled(reader, option, v, "expected the name of the CSV file to write, or - for standard output",
                    s.output);
     }},
    {{.name = "--raw-csv"}, [](OptionReader&, Text, Text, JournalState& s) { s.command.rawCsv = true; }},
    folderOption(),
}};

const std::array<Option<JournalState>, 2> kStatsOptions{{
    formatOption<FormatChoice::TextJson, JournalState>(),
    folderOption(),
}};

// One table per action, in the order the usage lists them.
const std::array<CommandOptions<JournalState>, 3> kActions{{
    {.name = "journal list",
     .options = kListOptions,
     .location = LocationSet::All,
     .locationAt = 2,
     .description = "Every entry of Biteclock's fishing journal with the almanac of its date at the place:\n"
                    "moon age, prediction and the four fishing periods. Damaged and unreadable entry files\n"
                    "are listed as such. JSON is one object per entry (JSON Lines).",
     .locationOf = &journalLocation},
    {.name = "journal export",
     .options = kExportOptions,
     .location = LocationSet::All,
     .locationAt = 3,
     .description = "The same as CSV (UTF-8, CR LF line ends, a header row): every field of the entry files\n"
                    "plus the almanac of each date. The file appears only once it is complete. A text typed\n"
                    "into an entry that a spreadsheet would run as a formula (one that begins with =, +, -,\n"
                    "@, a tab or a carriage return, but is not a number such as -5) is written with a ' in\n"
                    "front; --raw-csv writes every text exactly as typed.",
     .locationOf = &journalLocation},
    {.name = "journal stats",
     .options = kStatsOptions,
     .location = LocationSet::All,
     .locationAt = 2,
     .description =
         "Trips, good catches and the average quantity of fish by the prediction of the date, by\n"
         "the Moon's phase, and by whether the trip time (such as 06:00-10:00 or 6am-10am) meets a\n"
         "major or minor period. Groups of fewer than 5 trips are marked.\n"
         "DIR is Biteclock's journal folder when not given.",
     .locationOf = &journalLocation},
}};

// Indexed by a table's position in kActions, so both arrays must keep the same order: the table at
// index 1, "journal export", gives Action::Export.
constexpr std::array<JournalCommand::Action, 3> kActionOf{
    JournalCommand::Action::List, JournalCommand::Action::Export, JournalCommand::Action::Stats};

} // namespace

ParsedCommand parseJournal(const std::vector<std::string>& arguments) {
    // "journal" alone names no action.
    if (arguments.size() < 2) {
        return {std::nullopt, "journal: expected list, export or stats (see --help)"};
    }
    // --help straight after "journal" asks for the usage before any action is chosen.
    if (arguments[1] == "--help" || arguments[1] == "-h") {
        return {HelpCommand{}, {}};
    }
    // The action word is matched as the table's whole name, for example "journal stats".
    const std::string name = "journal " + arguments[1];
    const auto table = std::find_if(kActions.begin(), kActions.end(),
                                    [&name](const auto& action) { return action.name == name; });
    if (table == kActions.end()) {
        return {std::nullopt, "journal: expected list, export or stats, got " +
                                  quotedForTerminal(arguments[1]) + " (see --help)"};
    }
    JournalState state;
    state.command.action = kActionOf[static_cast<std::size_t>(table - kActions.begin())];
    // Reading starts at index 2, past "journal" and the action word.
    OptionReader reader(arguments, 2);
    readCommandOptions(reader, *table, state);
    // An earlier problem or a --help wins over the missing --output message, which is checked only
    // when reading went through cleanly.
    if (reader.error().empty() && !reader.helpWanted() &&
        state.command.action == JournalCommand::Action::Export) {
        if (!state.output) {
            return {std::nullopt, "journal export: --output FILE.csv is required (- for standard output)"};
        }
        state.command.output = *state.output;
    }
    return finish(reader, state.command);
}

// The usage texts are built on each call from the same tables that parseJournal reads by.
CommandEntry journalCommandEntry() {
    return {"journal", &parseJournal, [] {
                std::vector<CommandText> texts;
                for (const auto& action : kActions) {
                    texts.push_back(action.text());
                }
                return texts;
            }};
}

} // namespace biteclock::cli
