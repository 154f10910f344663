#pragma once

#include "option_reader.h"
#include "terminal_text.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The command line's options as tables: each command lists its options once, and that list both
// reads the arguments and writes the usage.
namespace biteclock::cli {

/// What the usage says of one option.
struct OptionText {
    std::string_view name{};  ///< "--output"
    std::string_view alias{}; ///< another spelling ("-o"), or empty
    /// How the usage writes its value ("YYYY-MM-DD", "text|json|csv"); empty for an option that
    /// takes no value.
    std::string_view value{};
    bool required = false; ///< written without brackets in the synopsis
    /// The usage's line for it, '\n' between its lines; empty when the command's description tells it.
    std::string_view help{};
};

/// One option of a command: its text and what reading it does with the command's `State`.
template <typename State> struct Option {
    OptionText text;
    /// Reads the option into `state`, `value` empty for an option without one; a problem goes to
    /// `reader.fail`. Called only once the value has been taken.
    void (*read)(OptionReader& reader, const std::string& option, const std::string& value, State& state);
};

/// The location options a command takes beside its own.
enum class LocationSet { None, OffsetOnly, All };

/// What the usage shows of one command: its synopsis and its description.
struct CommandText {
    std::string_view name;    ///< "day", "journal list"
    std::string_view operand; ///< a word the command takes before its options ("NAME"), or empty
    std::vector<OptionText> options;
    LocationSet location = LocationSet::None;
    std::size_t locationAt = 0;   ///< where the location options stand among `options` in the synopsis
    std::string_view description; ///< '\n' between its lines
};

/// One command's table.
template <typename State> struct CommandOptions {
    std::string_view name{}; ///< as the messages name it ("day", "journal list")
    std::string_view operand{};
    std::span<const Option<State>> options{};
    LocationSet location = LocationSet::None;
    std::size_t locationAt = 0;
    std::string_view description{};
    LocationOptions& (*locationOf)(State&) = nullptr; ///< for `location` other than None
    /// Takes a word that does not begin with "--" (for a command with an operand).
    void (*readOperand)(OptionReader& reader, const std::string& word, State& state) = nullptr;

    CommandText text() const {
        CommandText t{name, operand, {}, location, locationAt, description};
        for (const Option<State>& o : options) {
            t.options.push_back(o.text);
        }
        return t;
    }
};

/// The location option named `name` among `set`; none when it is not one of them.
const Option<LocationOptions>* findLocationOption(const std::string& name, LocationSet set);

/// The option spelt `name` in `options`; none when the table has no such option.
template <typename State>
const Option<State>* findOption(std::span<const Option<State>> options, const std::string& name) {
    for (const Option<State>& o : options) {
        if (o.text.name == name || (!o.text.alias.empty() && o.text.alias == name)) {
            return &o;
        }
    }
    return nullptr;
}

template <typename State>
void readOption(OptionReader& reader, const Option<State>& o, const std::string& option, State& state) {
    if (o.text.value.empty()) {
        o.read(reader, option, {}, state);
    } else if (const auto value = reader.value(option)) {
        o.read(reader, option, *value, state);
    }
}

/// Reads the arguments after the command's words into `state` by its table, left to right until
/// the first problem or the first --help.
template <typename State>
void readCommandOptions(OptionReader& reader, const CommandOptions<State>& command, State& state) {
    while (!reader.done()) {
        const std::string option = reader.take();
        if (reader.help(option)) {
            break;
        }
        if (const Option<State>* own = findOption(command.options, option)) {
            readOption(reader, *own, option, state);
        } else if (const auto* place = findLocationOption(option, command.location)) {
            readOption(reader, *place, option, command.locationOf(state));
        } else if (command.readOperand != nullptr && !option.starts_with("--")) {
            command.readOperand(reader, option, state);
        } else {
            reader.fail(std::string(command.name) + ": unknown option " + quotedForTerminal(option) +
                        " (see --help)");
        }
    }
}

/// A command of the command line: its word, its reading and what the usage says of it.
struct CommandEntry {
    std::string_view name;
    ParsedCommand (*parse)(const std::vector<std::string>& arguments); ///< from the command's word on
    std::vector<CommandText> (*texts)();
};

/// Every command in the order the usage lists them.
std::span<const CommandEntry> commandEntries();
/// The location options of `set` in the order the usage lists them.
std::vector<OptionText> locationOptionTexts(LocationSet set = LocationSet::All);
/// The options that stand in place of a command (--help and --version).
std::span<const OptionText> programOptionTexts();

} // namespace biteclock::cli
