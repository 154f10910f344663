#pragma once

#include "option_table.h"

namespace biteclock::cli {

/// "journal list|export|stats" and its options (the arguments from "journal" on).
ParsedCommand parseJournal(const std::vector<std::string>& arguments);

/// The journal's command: its three actions, each with its own options.
CommandEntry journalCommandEntry();

} // namespace biteclock::cli
