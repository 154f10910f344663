#pragma once

#include "day_record.h"

#include <span>
#include <string>
#include <string_view>

namespace biteclock {

/// How a field is written.
enum class FieldKind {
    Text,   ///< a JSON string, a CSV field as it stands
    Number, ///< a whole number
    Hours,  ///< an offset in hours, the shortest decimal that reads back to it
    Json    ///< JSON as it stands (`text`); CSV and text write `plain` instead
};

/// One field of a day as the command line, the calendar file and the trips list write it.
struct DayField {
    std::string_view name; ///< the JSON key and CSV column
    FieldKind kind;
    std::string_view (*text)(const DayRecord&) = nullptr; ///< the value of a Text field
    long (*number)(const DayRecord&) = nullptr;           ///< the value of a Number field
    double (*hours)(const DayRecord&) = nullptr;          ///< the value of an Hours field
    /// The text output's line: "label   value", or written by `line` when it has one; neither when
    /// the field has no line of its own.
    std::string_view label = {};
    void (*line)(std::string& out, const DayRecord&) = nullptr;
    bool optional = false;        ///< written only when not empty (the zone)
    bool lineOnlyWhenSet = false; ///< the text output has its line only when it is not empty
    bool tides = false;           ///< written only when the place has a tide station
    std::string_view (*plain)(const DayRecord&) = nullptr; ///< a Json field's CSV text
};

/// Every field, in output order.
std::span<const DayField> dayFields();

/// The field of a name; none for a name no field has.
const DayField* dayField(std::string_view name);

/// The field names, in output order; "zone" when the rows name one, "tides" when the place has a
/// tide station.
std::string csvHeader(bool withZone = false, bool withTides = false);

void appendJson(std::string& out, const DayRecord& r);
void appendCsv(std::string& out, const DayRecord& r);
void appendText(std::string& out, const DayRecord& r);

} // namespace biteclock
