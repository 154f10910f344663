#pragma once

#include <string>

namespace biteclock {

/// A number as the shortest decimal that reads back to it ("-4", "5.75", "0.1").
void appendDecimal(std::string& out, double value);

/// An offset in hours, written as `appendDecimal` writes it.
inline void appendHours(std::string& out, double hours) {
    appendDecimal(out, hours);
}

} // namespace biteclock
