#pragma once

#include "tide_tables.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace biteclock {

/// The environment variable naming a harmonics file to use instead of the installed one.
inline constexpr const char* kTideFileVariable = "BITECLOCK_TIDE_FILE";

/// The tables of a harmonics file, or why there are none.
struct TideFileResult {
    std::shared_ptr<const TideTables> tables;
    std::string error; ///< set when `tables` is empty
};

/// Reads a harmonics (.tcd) file whole: its constituents with their yearly arguments and factors,
/// and every tide station (current stations left out), heights in metres. The reading library keeps
/// one open file in global state, so reads are serialised, and each path is read only once per
/// process: later calls share the same tables.
TideFileResult readTideFile(const std::string& path);

/// The harmonics file to use: `chosen` (a setting) when not empty, else `fromEnvironment`, else the
/// newest "harmonics*.tcd" in the first of `folders` that has one. Empty when there is none.
std::string findTideFile(std::string_view chosen, std::string_view fromEnvironment,
                         const std::vector<std::string>& folders);

/// Where the system's harmonics files are installed: "xtide" under each of XDG_DATA_DIRS (or
/// /usr/local/share and /usr/share).
std::vector<std::string> systemTideFolders();

/// The tables from the file `findTideFile` picks with the environment and system folders.
TideFileResult loadTideTables(std::string_view chosen = {});

} // namespace biteclock
