/*
 * Writes a double with std::to_chars, whose default form is the shortest text that round-trips.
 */
#include "decimal_text.h"

#include <charconv>

namespace biteclock {

void appendDecimal(std::string& out, double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

} // namespace biteclock
