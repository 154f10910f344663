/*
 * Builds the option tables and parsers of the range and ical commands, which both cover a run of
 * days from a start date. Each command reads into a state that pairs its command value with a
 * SpanOptions. The option readers fill the span's optionals as words arrive. parseSpanCommand
 * checks the span only after the whole command line is read, then copies it into the command, so a
 * missing --from or --days is reported by name whatever order the words come in. rangeCommandEntry
 * and icalCommandEntry expose each table's parser and usage text.
 */
#include "span_options.h"

#include "number_options.h"
#include "shared_options.h"

#include <algorithm>
#include <array>

namespace biteclock::cli {
namespace {

using Text = const std::string&;

// --from, --days and --jobs, shared by the commands over a span of days.
struct SpanOptions {
    // Each stays empty until its option is read without error. spanProblem reports an empty --from
    // or --days, and an empty --jobs becomes 0 in the command.
    std::optional<DateSerial> from;
    std::optional<int> days;
    std::optional<int> jobs;
};

// On a bad date readDate has already failed the reader, so the empty result it gives just leaves
// from unset.
template <typename State> void readFrom(OptionReader& reader, Text option, Text v, State& state) {
    state.span.from = readDate(reader, option, v);
}

// --days and --jobs: a whole number, 1 or more.
template <typename State> void readCount(OptionReader& reader, Text option, Text v, State& state) {
    // One reader serves --days and --jobs and picks both the field and the message by the option's
    // name; "0" and "-2" fail just as words that are not numbers do.
    const auto number = parseWhole(v);
    if (!number || *number < 1) {
        reader.fail(option == "--days"
                        ? "--days: expected a whole number of days, 1 or more, got " + quotedForTerminal(v)
                        : "--jobs: expected a whole number of threads, 1 or more, got " +
                              quotedForTerminal(v));
    } else {
        (option == "--days" ? state.span.days : state.span.jobs) = number;
    }
}

// The required flag only makes the usage write it without brackets; whether it was given is
// checked in spanProblem.
template <typename State> Option<State> fromOption() {
    return {{.name = "--from", .value = "YYYY-MM-DD", .required = true}, &readFrom<State>};
}

template <typename State> Option<State> daysOption() {
    return {{.name = "--days", .value = "N", .required = true}, &readCount<State>};
}

// Not required, so the synopsis writes it as [--jobs N].
template <typename State> Option<State> jobsOption() {
    return {{.name = "--jobs", .value = "N"}, &readCount<State>};
}

// The span's own checks once every option is read: "" when it is complete and within the almanac.
std::string spanProblem(const std::string& command, const SpanOptions& span) {
    if (!span.from) {
        return command + ": --from YYYY-MM-DD is required";
    }
    if (!span.days) {
        return command + ": --days N is required";
    }
    // The last day of kLastYear bounds the span. With --from two days before it, --days 4 reaches
    // from + 3, one past that day, and the message allows last - from + 1 = 3 days.
    const DateSerial last = dateSerial(kLastYear, 12, 31);
    // The sum is taken in long long so that a large --days cannot overflow it.
    if (static_cast<long long>(*span.from) + *span.days - 1 > last) {
        return "--days: the range would run past 2200-12-31; from that --from date it takes at most " +
               std::to_string(last - *span.from + 1) + " days";
    }
    return {};
}

// Reads a span command by its table and checks the span once every option is read.
template <typename State>
ParsedCommand parseSpanCommand(const std::vector<std::string>& arguments,
                               const CommandOptions<State>& table) {
    State state;
    OptionReader reader(arguments, 1);
    readCommandOptions(reader, table, state);
    // The span is checked only when reading succeeded and help was not asked for, so a bad option
    // or --help is never hidden behind a missing --from.
    if (reader.error().empty() && !reader.helpWanted()) {
        if (std::string problem = spanProblem(std::string(table.name), state.span); !problem.empty()) {
            // Returns no command, with the problem as the error, without going through finish.
            return {std::nullopt, std::move(problem)};
        }
        state.command.from = *state.span.from;
        state.command.days = *state.span.days;
        // 0 stands for --jobs not given.
        state.command.jobs = state.span.jobs.value_or(0);
    }
    return finish(reader, state.command);
}

struct RangeState {
    RangeCommand command;
    SpanOptions span;
};

// The order here is the order of the synopsis. The location options go before index 2
// (locationAt), which puts them after --from and --days.
const std::array<Option<RangeState>, 4> kRangeOptions{{
    fromOption<RangeState>(),
    daysOption<RangeState>(),
    formatOption<FormatChoice::JsonCsv, RangeState>(),
    jobsOption<RangeState>(),
}};

const CommandOptions<RangeState> kRange{
    .name = "range",
    .options = kRangeOptions,
    .location = LocationSet::All,
    .locationAt = 2,
    .description = "N consecutive days, one JSON object (JSON Lines) or CSV row per day.",
    .locationOf = [](RangeState& s) -> LocationOptions& { return s.command.location; },
};

struct IcalState {
    IcalCommand command;
    SpanOptions span;
};

// "periods,days,phases,tides" in any order and number; false at a name that is none of them.
bool readIcalEvents(const std::string& text, IcalCommand& ical) {
    // Pairs each accepted name with the flag it sets.
    const std::array<std::pair<std::string_view, bool*>, 4> events{{{"periods", &ical.periods},
                                                                    {"days", &ical.goodDays},
                                                                    {"phases", &ical.phases},
                                                                    {"tides", &ical.tides}}};
    // Every flag is cleared first, so the list replaces the defaults rather than adding to them:
    // "tides" alone leaves only tides on.
    ical.periods = ical.goodDays = ical.phases = ical.tides = false;
    std::size_t start = 0;
    // "<=" makes the piece after the last comma get read too. A trailing comma therefore yields an
    // empty name and fails, as do an empty value and "periods,,days". A repeated name only sets
    // its flag again.
    while (start <= text.size()) {
        // find gives npos when no comma follows, and min turns that into the end of the text.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view name = std::string_view(text).substr(start, comma - start);
        const auto event =
            std::find_if(events.begin(), events.end(), [name](const auto& e) { return e.first == name; });
        if (event == events.end()) {
            return false;
        }
        *event->second = true;
        start = comma + 1;
    }
    return true;
}

const std::array<Option<IcalState>, 6> kIcalOptions{{
    fromOption<IcalState>(),
    daysOption<IcalState>(),
    {{.name = "--events", .value = "periods,days,phases,tides"},
     [](OptionReader& reader, Text, Text v, IcalState& s) {
         if (!readIcalEvents(v, s.command)) {
             reader.fail(
                 "--events: expected a comma-separated list of periods, days, phases and tides, got " +
                 quotedForTerminal(v));
         }
     }},
    {{.name = "--grade", .value = "fair|good|excellent"},
     [](OptionReader& reader, Text, Text v, IcalState& s) {
         if (v == "fair" || v == "good" || v == "excellent") {
             // Each of the three grade words maps to the minimumRating the command is given.
             s.command.minimumRating = v == "fair" ? 33 : v == "good" ? 66 : 100;
         } else {
             reader.fail("--grade: expected fair, good or excellent, got " + quotedForTerminal(v));
         }
     }},
    {{.name = "--output", .alias = "-o", .value = "FILE.ics|-"},
     [](OptionReader& reader, Text option, Text v, IcalState& s) {
         // isFilled with no ignored characters only needs a non-empty value: an empty FILE fails,
         // and "-" passes here like any other name.
         readFilled(reader, option, v,
                    "expected the name of the .ics file to write, or - for the standard output",
                    s.command.output);
     }},
    jobsOption<IcalState>(),
}};

const CommandOptions<IcalState> kIcal{
    .name = "ical",
    .options = kIcalOptions,
    .location = LocationSet::All,
    .locationAt = 2,
    .description = "The span's fishing times as an iCalendar file for any calendar program (standard\n"
                   "output without --output; a file is written whole or not at all). periods: each major\n"
                   "and minor period the day shows, from its time for two hours (a period's time is the\n"
                   "start of its window, which is centred on the Moon's estimated passage overhead or\n"
                   "underfoot, or on moonrise or moonset); days: an all-day event for each day whose\n"
                   "prediction reaches --grade (good when not given); phases: the new and full moons;\n"
                   "tides: each high and low water at the place's tide station. The first three when\n"
                   "--events is not given. With --tz or --place the times are local, with the\n"
                   "zone's description; otherwise they are given in UTC. Each event keeps its identity\n"
                   "(place, date and kind), so importing the span again updates the events instead of\n"
                   "adding them twice.",
    .locationOf = [](IcalState& s) -> LocationOptions& { return s.command.location; },
};

} // namespace

// The entry parses with parseSpanCommand over kRange, and its help is kRange's single text.
CommandEntry rangeCommandEntry() {
    return {"range",
            [](const std::vector<std::string>& arguments) { return parseSpanCommand(arguments, kRange); },
            [] { return std::vector<CommandText>{kRange.text()}; }};
}

CommandEntry icalCommandEntry() {
    return {"ical",
            [](const std::vector<std::string>& arguments) { return parseSpanCommand(arguments, kIcal); },
            [] { return std::vector<CommandText>{kIcal.text()}; }};
}

} // namespace biteclock::cli
