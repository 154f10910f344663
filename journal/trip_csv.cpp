/*
 * Turns journal trips into CSV text: a header from the trip columns, the almanac columns marked
 * for the CSV, the entry's file columns and the tide columns, then one CRLF-ended row per trip.
 * appendTripCsvRow must write its cells in the same order that tripsCsvColumns lists them. Where a
 * trip has no date, no almanac or no tide, it still writes the separators, so later cells stay
 * under their headers. In Guarded mode, text the user typed goes through userCsvText so a
 * spreadsheet does not run it as a formula.
 */
#include "trip_csv.h"

#include "csv_field.h"
#include "date_serial.h"
#include "day_fields.h"
#include "day_record.h"
#include "iso_date.h"
#include "tide_record.h"

#include <cstdio>
#include <string_view>

namespace {

// The fixed leading columns, written for every trip before the almanac ones.
constexpr const char* kTripColumns[] = {"entry", "status", "error", "date", "weekday"};

// Each row is the CSV column name, the day field it reads, and whether it goes into the CSV. The
// rating_text column reads the prediction field; moon_picture and utc_offset are listed but left
// out of the CSV.
constexpr TripAlmanacColumn kAlmanacColumns[] = {
    {"moon_age", "moon_age", true},
    {"moon_picture", "moon_picture", false},
    {"rating", "rating", true},
    {"rating_text", "prediction", true},
    {"upper_major", "upper_major", true},
    {"lower_major", "lower_major", true},
    {"rise_minor", "rise_minor", true},
    {"set_minor", "set_minor", true},
    {"utc_offset", "utc_offset", false},
    {"civil_dawn", "civil_dawn", true},
    {"civil_dusk", "civil_dusk", true},
    {"nautical_dawn", "nautical_dawn", true},
    {"nautical_dusk", "nautical_dusk", true},
    {"astronomical_dawn", "astronomical_dawn", true},
    {"astronomical_dusk", "astronomical_dusk", true},
};

} // namespace

std::span<const TripAlmanacColumn> tripAlmanacColumns() {
    return kAlmanacColumns;
}

// Strips only spaces, not tabs. "  ab " gives first 2, last 3, and so substr(2, 2), which is "ab".
// All spaces or empty gives an empty view.
std::string_view trimmedField(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

namespace {

/// Whether `text` is a number and nothing else: a sign, digits and at most one decimal point or comma.
bool plainNumber(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    bool digits = false;
    bool separator = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if ((c == '.' || c == ',') && !separator) {
            separator = true;
        } else {
            return false;
        }
    }
    // A sign or separator alone is not a number: "-" and "+." are false, while "-3.5" and "+1,2"
    // are true.
    return digits;
}

/// Whether a spreadsheet may run `text` as a formula: it starts as one does, or with a tab or a
/// carriage return that some readers drop before they look. A signed number is only a number.
bool formulaLike(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    switch (text.front()) {
    case '=':
    case '@':
    case '\t':
    case '\r':
        return true;
    // "-5" stays a number, but "-A1" or a lone "+" counts as a formula.
    case '+':
    case '-':
        return !plainNumber(text);
    default:
        return false;
    }
}

} // namespace

std::string userCsvText(std::string_view text, CsvUserText mode) {
    // A leading apostrophe makes a spreadsheet show the text as typed; Raw mode keeps the text
    // exactly.
    if (mode == CsvUserText::Guarded && formulaLike(text)) {
        return '\'' + std::string(text);
    }
    return std::string(text);
}

std::string tideHeightDecimal(double heightM) {
    char text[32];
    // Always two decimals, so 1.234 is written as "1.23".
    std::snprintf(text, sizeof text, "%.2f", heightM);
    return text;
}

std::vector<std::string> tripTideCells(const TripTide& tide) {
    using biteclock::HeightUnits;
    // Four cells, in the order the tide columns are named; the nearest high and low show their
    // time text, then the height in metres.
    return {tripTideStageText(tide), tideHeightDecimal(tide.heightM),
            tide.nearestHighText + ' ' + biteclock::heightText(tide.nearestHighM, HeightUnits::Metres),
            tide.nearestLowText + ' ' + biteclock::heightText(tide.nearestLowM, HeightUnits::Metres)};
}

std::vector<std::string> tripsCsvColumns() {
    std::vector<std::string> columns(std::begin(kTripColumns), std::end(kTripColumns));
    for (const TripAlmanacColumn& column : kAlmanacColumns) {
        if (column.inCsv) {
            columns.emplace_back(column.column);
        }
    }
    for (const TripFileColumn& column : kTripFileColumns) {
        columns.emplace_back(column.name);
    }
    columns.insert(columns.end(), std::begin(kTripTideColumns), std::end(kTripTideColumns));
    return columns;
}

std::string tripsCsvHeader() {
    std::string out;
    const std::vector<std::string> columns = tripsCsvColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Commas go between names only, so there is no trailing comma before the CRLF.
        out += i == 0 ? "" : ",";
        out += columns[i];
    }
    out += "\r\n";
    return out;
}

std::string tripsCsv(const std::vector<TripRecord>& trips, CsvUserText mode) {
    std::string out = tripsCsvHeader();
    for (const TripRecord& trip : trips) {
        appendTripCsvRow(out, trip, mode);
    }
    return out;
}

void appendTripCsvRow(std::string& out, const TripRecord& trip, CsvUserText mode) {
    out += std::to_string(trip.number);
    out += ',';
    biteclock::appendCsvField(out, tripStatusName(trip.status));
    out += ',';
    biteclock::appendCsvField(out, trip.error.toStdString());
    out += ',';
    // With no date, the single comma leaves both the date and the weekday cells empty.
    if (trip.date) {
        out += biteclock::isoDate(*trip.date);
        out += ',';
        out += biteclock::weekdayName(biteclock::weekdayNumber(*trip.date));
    } else {
        out += ',';
    }
    // This comma ends the weekday cell, so the first almanac cell needs no comma before it;
    // `first` keeps that true.
    out += ',';
    bool first = true;
    for (const TripAlmanacColumn& column : kAlmanacColumns) {
        if (!column.inCsv) {
            continue;
        }
        if (!first) {
            out += ',';
        }
        first = false;
        // Without an almanac, only the separators are written, leaving each almanac cell empty.
        if (const auto& a = trip.almanac) {
            // The result is dereferenced directly, so each almanac column must name a field that
            // dayField finds.
            const biteclock::DayField& field = *biteclock::dayField(column.field);
            if (field.kind == biteclock::FieldKind::Text) {
                biteclock::appendCsvField(out, trimmedField(field.text(a->day)));
            } else {
                out += std::to_string(field.number(a->day));
            }
        }
    }
    for (const TripFileColumn& column : kTripFileColumns) {
        out += ',';
        // Each file column is a member pointer into the entry; only these typed texts get the
        // formula guard.
        biteclock::appendCsvField(out, userCsvText(trip.entry.*column.field, mode));
    }
    if (trip.almanac && trip.almanac->tide) {
        for (const std::string& cell : tripTideCells(*trip.almanac->tide)) {
            out += ',';
            biteclock::appendCsvField(out, cell);
        }
    } else {
        // One comma for each tide column keeps the row as wide as the header when there is no
        // tide.
        out += std::string(std::size(kTripTideColumns), ',');
    }
    out += "\r\n";
}
