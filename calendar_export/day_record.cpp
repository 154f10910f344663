#include "day_record.h"

#include "date_rules.h"
#include "day_texts.h"
#include "moon_phase.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace biteclock {
namespace {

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

DayRecord computeDayRecord(const DayPlace& place, DateSerial date, DayCache& cache) {
    DayRecord r;
    r.value = computeDay(place, date, cache);
    r.fields = mainWindowFields(r.value, place.designators);
    r.twilight = twilightTexts(r.value.twilight, place.designators);
    const CalendarDate c = calendarDate(date);
    r.date = isoDate(date);
    r.weekday = weekdayName(weekdayNumber(date));
    r.season = seasonLabel(c.month, c.day);
    if (const auto grade = ratingGrade(r.value.ratingPoints())) {
        r.ratingText = grade->text;
        r.ratingColour = grade->colourValue;
    }
    return r;
}

void appendHours(std::string& out, double hours) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, hours);
    out.append(buffer, result.ptr);
}

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') {
            continue;
        }
        out.append(text.substr(start, i - start));
        start = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default: {
            static constexpr char kHex[] = "0123456789abcdef";
            const char escaped[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
            out.append(escaped, sizeof escaped);
        }
        }
    }
    out.append(text.substr(start));
    out += '"';
}

void appendCsvField(std::string& out, std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!text.empty() && (blank(text.front()) || blank(text.back())));
    if (!quote) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

} // namespace biteclock
