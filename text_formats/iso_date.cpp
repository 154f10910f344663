/*
 * Formats a date serial as zero-padded year, month and day joined by hyphens.
 */
#include "iso_date.h"

namespace biteclock {
namespace {

// Fills the buffer from the right, keeping the low `width` digits and padding with zeros: 7 at
// width 2 gives "07".
void appendDigits(std::string& out, int value, int width) {
    char digits[8];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(digits, static_cast<std::size_t>(width));
}

} // namespace

std::string isoDate(DateSerial serial) {
    const CalendarDate c = calendarDate(serial);
    std::string text;
    text.reserve(10);
    appendDigits(text, c.year, 4);
    text += '-';
    appendDigits(text, c.month, 2);
    text += '-';
    appendDigits(text, c.day, 2);
    return text;
}

} // namespace biteclock
