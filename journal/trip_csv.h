#pragma once

#include "trip_log.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A field of the journal file by its column name.
struct TripFileColumn {
    const char* name;
    std::string biteclock::JournalEntry::*field;
};

/// The journal file's fields in file order, by the names the CSV and JSON give them.
inline constexpr TripFileColumn kTripFileColumns[] = {
    {"day", &biteclock::JournalEntry::day},
    {"month", &biteclock::JournalEntry::month},
    {"year", &biteclock::JournalEntry::year},
    {"notes", &biteclock::JournalEntry::notes},
    {"temperature", &biteclock::JournalEntry::temperature},
    {"trip_time", &biteclock::JournalEntry::tripTime},
    {"tide_type", &biteclock::JournalEntry::tideType},
    {"wind_strength", &biteclock::JournalEntry::windStrength},
    {"quantity", &biteclock::JournalEntry::quantity},
    {"wind", &biteclock::JournalEntry::windDirection},
    {"tide", &biteclock::JournalEntry::tideState},
    {"catch", &biteclock::JournalEntry::catchRating},
    {"position_1", &biteclock::JournalEntry::position1},
    {"position_2", &biteclock::JournalEntry::position2},
    {"best_time", &biteclock::JournalEntry::bestTime},
};

/// The columns of the tide at a trip's time (see TripTide), after the file's fields.
inline constexpr const char* kTripTideColumns[] = {"tide_stage", "tide_height_m", "nearest_high",
                                                   "nearest_low"};

/// The tide columns' texts in kTripTideColumns order: "rising", "0.84", "11:40 AM 1.35 m",
/// "05:12 AM 0.20 m".
std::vector<std::string> tripTideCells(const TripTide& tide);
/// A height in metres to the centimetre, "0.84".
std::string tideHeightDecimal(double heightM);

/// How the texts the user typed into the journal are written to a CSV file.
enum class CsvUserText {
    /// A text a spreadsheet would run as a formula (one beginning with =, +, -, @, a tab or a carriage
    /// return) is written with a ' before it, so that it is shown as the text it is; a text that is
    /// only a number ("-5", "+3", "-36.85") stays a number.
    Guarded,
    /// Every text exactly as typed, formulas included.
    Exact,
};

/// The cell of a text the user typed, under `mode`: with a ' in front when guarded and a spreadsheet
/// would run it as a formula, else the text itself. Quoting the cell is left to the CSV writer.
std::string userCsvText(std::string_view text, CsvUserText mode);

/// RFC 4180 CSV (UTF-8, CR LF, a header row) of the records: the entry number and the file's status,
/// the ISO date, weekday, moon age, prediction and the four period times of the date (empty where the
/// date has none), then every field of the file in file order, written as `mode` says, then the tide
/// at the trip's time (empty without one). Fields holding
/// a comma, a double quote, a line break or blanks at either end are quoted, their quotes doubled;
/// line breaks inside a field are kept as they are.
std::string tripsCsv(const std::vector<TripRecord>& trips, CsvUserText mode = CsvUserText::Guarded);
/// The header row of tripsCsv, and one trip's row, for writing the CSV a trip at a time.
std::string tripsCsvHeader();
void appendTripCsvRow(std::string& out, const TripRecord& trip, CsvUserText mode = CsvUserText::Guarded);

/// The header row's names, in column order.
std::vector<std::string> tripsCsvColumns();

/// A field of the day a trip carries (see dayFields()), under the trips list's own name for it.
struct TripAlmanacColumn {
    std::string_view field;  ///< the day field's name
    std::string_view column; ///< the trips list's CSV column and JSON key
    bool inCsv;              ///< the CSV has it (the JSON list has every one)
};
/// The day's fields of a trip, in the order the trips list writes them.
std::span<const TripAlmanacColumn> tripAlmanacColumns();

/// A day's text without the blanks of a period the day does not have.
std::string_view trimmedField(std::string_view text);
