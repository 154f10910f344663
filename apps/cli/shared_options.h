#pragma once

#include "cli_options.h"
#include "option_reader.h"
#include "option_table.h"

#include <optional>
#include <string>
#include <string_view>

// Values several commands read alike: a date and the output format.
namespace biteclock::cli {

/// The output formats a command's --format takes.
enum class FormatChoice { TextJsonCsv, JsonCsv, TextJson };

/// A --format value into `format`; a value outside `choice` fails.
void readFormat(OptionReader& reader, const std::string& value, FormatChoice choice, OutputFormat& format);

/// True when `value` holds a character other than those of `ignored` (for an empty `ignored`, when
/// it is not empty).
bool isFilled(const std::string& value, std::string_view ignored = {});

/// How the usage writes the --format value of `choice` ("text|json|csv").
constexpr std::string_view formatValue(FormatChoice choice) {
    return choice == FormatChoice::JsonCsv    ? "json|csv"
           : choice == FormatChoice::TextJson ? "text|json"
                                              : "text|json|csv";
}

/// The command a command's reading state fills: the state itself, or its `command`.
template <typename State> auto& commandOf(State& state) {
    if constexpr (requires { state.command; }) {
        return state.command;
    } else {
        return state;
    }
}

/// --format with the formats of `choice`, read into the command's `format`.
template <FormatChoice choice, typename State> Option<State> formatOption() {
    return {{.name = "--format", .value = formatValue(choice)},
            [](OptionReader& reader, const std::string&, const std::string& value, State& state) {
                readFormat(reader, value, choice, commandOf(state).format);
            }};
}

/// An option's value into `target` when it holds a character other than those of `ignored`;
/// otherwise fails with the option's name and `expected` ("expected the name of ...").
template <typename Target>
void readFilled(OptionReader& reader, const std::string& option, const std::string& value,
                std::string_view expected, Target& target, std::string_view ignored = {}) {
    if (isFilled(value, ignored)) {
        target = value;
    } else {
        reader.fail(option + ": " + std::string(expected));
    }
}

/// A date option's value; none, after failing, when it is not a date of the almanac.
std::optional<DateSerial> readDate(OptionReader& reader, const std::string& option, const std::string& value);

} // namespace biteclock::cli
