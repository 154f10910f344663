#pragma once

#include "cli_options.h"

#include <optional>
#include <string>
#include <vector>

namespace biteclock::cli {

/// Walks the options of one command; the first problem is kept.
class OptionReader {
public:
    OptionReader(const std::vector<std::string>& arguments, std::size_t first)
        : args_(arguments)
        , next_(first) {}

    // Options are read from left to right until the first problem or the first --help.
    bool done() const { return next_ >= args_.size() || !error_.empty() || help_; }
    const std::string& error() const { return error_; }
    bool helpWanted() const { return help_; }

    /// True, and reading ends, when the option asks for the usage. An option's value is never
    /// taken for one: "--location --help" names a location "--help".
    bool help(const std::string& option) {
        help_ = help_ || option == "--help" || option == "-h";
        return help_;
    }

    std::string take() { return args_[next_++]; }

    std::optional<std::string> value(const std::string& option) {
        if (next_ >= args_.size()) {
            fail(option + ": a value is missing");
            return std::nullopt;
        }
        return args_[next_++];
    }

    void fail(const std::string& message) {
        if (error_.empty()) {
            error_ = message;
        }
    }

private:
    const std::vector<std::string>& args_;
    std::size_t next_;
    std::string error_;
    bool help_ = false;
};

/// The command read, the usage when it was asked for, or the first problem (a conflict of location
/// options included).
ParsedCommand finish(const OptionReader& reader, Command command);

} // namespace biteclock::cli
