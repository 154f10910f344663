#pragma once

#include "cli_options.h"
#include "option_reader.h"

#include <optional>
#include <string>

// Values several commands read alike: a date and the output format.
namespace biteclock::cli {

/// The output formats a command's --format takes.
enum class FormatChoice { TextJsonCsv, JsonCsv, TextJson };

/// A --format value into `format`; a value outside `choice` fails.
void readFormat(OptionReader& reader, const std::string& value, FormatChoice choice, OutputFormat& format);

/// A date option's value; none, after failing, when it is not a date of the almanac.
std::optional<DateSerial> readDate(OptionReader& reader, const std::string& option, const std::string& value);

/// True when `value` holds a character other than those of `ignored` (for an empty `ignored`, when
/// it is not empty).
bool isFilled(const std::string& value, std::string_view ignored = {});

} // namespace biteclock::cli
