/*
 * Assembles the program's usage text from each command's CommandText. synopsisItems turns a
 * command's operand, options and location set into words. commandUsage wraps those words at
 * kWidth, aligned under the first item, and adds the indented description. optionUsage lays out an
 * option and its help in two columns. usageText joins these, in commandEntries order, between
 * fixed paragraphs.
 */
#include "cli_options.h"
#include "option_table.h"

namespace biteclock::cli {
namespace {

constexpr std::size_t kWidth = 80;         // the synopsis lines wrap before this column
constexpr std::size_t kNameColumn = 6;     // a command's options start after its word, padded to this
constexpr std::size_t kHelpColumn = 17;    // an option's help starts after its name and value, padded to this
constexpr std::string_view kIndent = "  "; // before each command and option
constexpr std::string_view kTextIndent = "         "; // before a command's description

// An option as usage writes it: its name, then its value after a space when it has one, e.g.
// "--days N".
std::string spelt(const OptionText& option) {
    std::string text(option.name);
    if (!option.value.empty()) {
        text += ' ';
        text += option.value;
    }
    return text;
}

// An option not marked required is bracketed: "[--jobs N]".
std::string synopsisItem(const OptionText& option) {
    return option.required ? spelt(option) : '[' + spelt(option) + ']';
}

// A command that takes every location option shows the placeholder, which the Location section
// explains. A subset is spelt out as alternatives, "[a | b]".
std::string locationItem(LocationSet set) {
    if (set == LocationSet::All) {
        return "[LOCATION]";
    }
    std::string alternatives;
    for (const OptionText& option : locationOptionTexts(set)) {
        alternatives += (alternatives.empty() ? "" : " | ") + spelt(option);
    }
    return '[' + alternatives + ']';
}

// The words after the command's name, in the order its table gives them.
std::vector<std::string> synopsisItems(const CommandText& command) {
    std::vector<std::string> items;
    if (!command.operand.empty()) {
        items.emplace_back(command.operand);
    }
    // The loop runs one past the last option so that a locationAt equal to the option count puts
    // the location last. For range, with locationAt 2, the words are --from YYYY-MM-DD, --days N,
    // [LOCATION], then the bracketed --format and --jobs.
    for (std::size_t i = 0; i <= command.options.size(); ++i) {
        if (i == command.locationAt && command.location != LocationSet::None) {
            items.push_back(locationItem(command.location));
        }
        if (i < command.options.size()) {
            items.push_back(synopsisItem(command.options[i]));
        }
    }
    return items;
}

// Each line of `text` after `indent`.
std::string indented(std::string_view text, std::string_view indent) {
    std::string out;
    std::size_t start = 0;
    // An empty text gives nothing, and a final newline adds no blank line; only two newlines in a
    // row inside the text give a line of indent alone.
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        out += indent;
        out += text.substr(start, end - start);
        out += '\n';
        start = end + 1;
    }
    return out;
}

// The command's synopsis, wrapped under its first option, then its description.
std::string commandUsage(const CommandText& command) {
    std::string line = std::string(kIndent) + std::string(command.name);
    // A name of up to six characters is padded so the options start at column 9. A longer name
    // such as stations pushes them to just after it.
    line.resize(std::max(line.size(), kIndent.size() + kNameColumn), ' ');
    line += ' ';
    const std::size_t continuation = line.size();
    std::string out;
    bool first = true;
    for (const std::string& item : synopsisItems(command)) {
        // The first item is never wrapped, even if it is too wide. Later items that would pass
        // kWidth move to a continuation line indented to where the first item began.
        if (!first && line.size() + 1 + item.size() > kWidth) {
            out += line + '\n';
            line = std::string(continuation, ' ');
        } else if (!first) {
            line += ' ';
        }
        line += item;
        first = false;
    }
    return out + line + '\n' + indented(command.description, kTextIndent);
}

// An option with its help: the help's first line beside it, the others under that.
std::string optionUsage(const OptionText& option) {
    std::string head = std::string(kIndent) + spelt(option);
    // Keeps at least two spaces after the option and starts short ones' help at column 19: "  --tz
    // NAME" (11 characters) is padded to 19.
    head.resize(std::max(head.size() + 2, kIndent.size() + kHelpColumn), ' ');
    const std::string rest = indented(option.help, std::string(head.size(), ' '));
    // Every help line is indented to the head's width, and cutting that indent off the first line
    // lets it sit beside the head.
    return head + rest.substr(head.size());
}

} // namespace

std::string usageText() {
    std::string text = R"(Usage: biteclock-cli COMMAND [OPTIONS]

Solunar fishing almanac: sun and moon times, fishing periods and the day's prediction.

Commands:
)";
    for (const CommandEntry& entry : commandEntries()) {
        for (const CommandText& command : entry.texts()) {
            text += commandUsage(command);
        }
    }
    text += R"(
Location (whatever is not given comes from the current location stored by Biteclock, as
its window computes with it):
)";
    for (const OptionText& option : locationOptionTexts()) {
        text += optionUsage(option);
    }
    text += R"(
A date's offset in a zone is the zone's offset from Greenwich at 12:00 noon local time that day,
and all of the day's times are given in it: on the two days a year when the clocks change, times
before the change are shown in the day's noon offset. JSON and CSV give it as utc_offset (hours
east) and, with --tz or --place, the zone's name as zone.

range and ical compute long spans on every core (--jobs N: on N threads); the output is the same,
byte for byte, at any number of threads. The events' time stamp is the time of the export, or
SOURCE_DATE_EPOCH when that is set: whole seconds since 1970-01-01 00:00 UTC, up to the end of the
year 9999; any other value is bad input.

Numbers are written plainly: at most one sign, digits and an optional fraction (-4, 9.5).
Dates run from 1901-01-01 to 2200-12-31.
)";
    for (const OptionText& option : programOptionTexts()) {
        text += optionUsage(option);
    }
    text += R"(
Exit codes: 0 done; 1 the output or the file could not be written; 2 bad input (an option, a
stored value that Biteclock's settings panel refuses, or a settings file that cannot be read).
Each problem is one line on standard error; after bad input nothing is written to standard output.
)";
    return text;
}

} // namespace biteclock::cli
