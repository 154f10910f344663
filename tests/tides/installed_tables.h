#pragma once

#include "tide_dump.h"
#include "tide_file.h"
#include "tide_tables.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace tidetest {

/// The installed harmonics file read by the library, once per test program.
inline const biteclock::TideTables& installedTables() {
    static const biteclock::TideFileResult result = biteclock::loadTideTables();
    if (!result.tables) {
        throw std::runtime_error(result.error);
    }
    return *result.tables;
}

/// The library's station with this id; the test fails without it.
inline const biteclock::TideStation& stationWithId(const std::string& id) {
    const biteclock::TideStation* station = installedTables().find(id);
    if (!station) {
        throw std::runtime_error("no station " + id + " in the installed harmonics file");
    }
    return *station;
}

} // namespace tidetest

/// Skips the test when the harmonics file cannot be dumped (restore_tide_db missing).
#define TIDETEST_NEED_DUMP()                                                                                 \
    do {                                                                                                     \
        if (!tidetest::installedDump().error.empty()) {                                                      \
            if (tidetest::installedDump().error.rfind("restore_tide_db (", 0) == 0) {                        \
                GTEST_SKIP() << tidetest::installedDump().error;                                             \
            }                                                                                                \
            FAIL() << tidetest::installedDump().error;                                                       \
        }                                                                                                    \
    } while (false)
