/*
 * Runs the journal command: it lists, exports or summarizes the trips in a journal folder, and
 * renders a trip or the statistics as text or JSON. runJournal first checks the folder and lists
 * its entry numbers, then asks for the place. List and standard-output export stream the trips one
 * at a time through visitTrips. A file export goes through SafeFileWriter, so the file only
 * appears once it is complete. Stats loads the whole log and formats its groups. The exit codes
 * are 0 for success, 1 for a read or write failure and 2 for bad input.
 */
#include "journal_command.h"

#include "day_fields.h"
#include "decimal_text.h"
#include "iso_date.h"
#include "json_string.h"
#include "safe_file.h"
#include "terminal_text.h"
#include "trip_csv.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace biteclock::cli {
namespace {

// Write and read failures share exit code 1. Code 2 is for a --folder that is not a folder, or a
// place that could not be had.
constexpr int kWriteFailed = 1;
constexpr int kReadFailed = 1;
constexpr int kBadInput = 2;

std::string trimmedBlanks(std::string_view text) {
    return std::string(trimmedField(text));
}

// Text is never cut: longer text stays as it is and pushes the next column along. For example,
// padded("ab", 5) gives "ab   ".
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.append(width - text.size(), ' ');
    }
    return text;
}

// Fills on the left, so rightAligned("7", 5) gives "    7". Longer text is returned unchanged.
std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// Empty for a trip that was read. Any other status gives "[status]" or "[status: error]", with the
// error passed through terminalSafe.
std::string statusNote(const TripRecord& trip) {
    if (trip.status == JournalStore::ReadStatus::Read) {
        return {};
    }
    std::string note = "[" + tripStatusName(trip.status);
    if (!trip.error.isEmpty()) {
        note += ": " + terminalSafe(trip.error.toStdString());
    }
    return note + "]";
}

// Always writes a leading comma, so the object must already have been opened with a first member,
// as in journalListJsonLine's "{\"entry\":N".
void appendKey(std::string& out, const char* key) {
    out += ",\"";
    out += key;
    out += "\":";
}

void appendTextOrNull(std::string& out, const char* key, const std::optional<std::string>& text) {
    appendKey(out, key);
    if (text) {
        appendJsonString(out, *text);
    } else {
        out += "null";
    }
}

void appendNumberOrNull(std::string& out, const char* key, const std::optional<double>& value) {
    appendKey(out, key);
    if (value) {
        appendDecimal(out, *value);
    } else {
        out += "null";
    }
}

// The title and group names are padded to 16 so the rows line up under the header. A share of
// 0.666 prints as "67%"; a group without a share or average shows "-".
void appendGroupsText(std::string& out, const std::string& title, const std::vector<TripGroup>& groups) {
    out += padded(title, 16) + "  Trips  Good catch  Avg fish\n";
    for (const TripGroup& g : groups) {
        std::string share = "-";
        if (const auto s = g.goodCatchShare()) {
            char text[16];
            std::snprintf(text, sizeof text, "%.0f%%", *s * 100);
            share = text;
        }
        std::string average = "-";
        if (const auto a = g.averageQuantity()) {
            char text[32];
            std::snprintf(text, sizeof text, "%.1f", *a);
            average = text;
        }
        out += padded(g.name, 16) + "  " + rightAligned(std::to_string(g.trips), 5) + "  " +
               rightAligned(share, 10) + "  " + rightAligned(average, 8);
        if (g.tooFew()) {
            out += "  (fewer than " + std::to_string(TripGroup::kFewTrips) + " trips)";
        }
        out += '\n';
    }
}

// The first object is written without a comma, and each later one with one.
void appendGroupsJson(std::string& out, const char* key, const std::vector<TripGroup>& groups) {
    appendKey(out, key);
    out += '[';
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const TripGroup& g = groups[i];
        out += i == 0 ? "{\"name\":" : ",{\"name\":";
        appendJsonString(out, g.name);
        out += ",\"trips\":" + std::to_string(g.trips);
        out += ",\"good_catches\":" + std::to_string(g.goodCatches);
        appendNumberOrNull(out, "good_catch_share", g.goodCatchShare());
        out += ",\"with_quantity\":" + std::to_string(g.withQuantity);
        appendKey(out, "quantity_sum");
        appendDecimal(out, g.quantitySum);
        appendNumberOrNull(out, "average_quantity", g.averageQuantity());
        out += g.tooFew() ? ",\"too_few\":true}" : ",\"too_few\":false}";
    }
    out += ']';
}

int writeStandardOutput(const std::string& text, std::ostream& out, std::ostream& err) {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // A failed write leaves the stream in a failed state, so this one test after flush catches
    // both a write failure and a flush failure.
    if (!out.flush()) {
        err << "biteclock-cli: the output could not be written\n";
        return kWriteFailed;
    }
    return 0;
}

/// The trips a list or an export writes, read one at a time.
struct TripsToWrite {
    // Every member refers to runJournal's locals, so the struct must not outlive that call.
    const QString& folder;
    const std::vector<int>& numbers; ///< the entry numbers the folder was found to have
    const TripPlace& place;
    CsvUserText userText = CsvUserText::Guarded; ///< how the texts typed into the entries are written
};

/// Writes the list to `out` a trip at a time, so that memory does not grow with the journal.
int listTrips(const TripsToWrite& trips, OutputFormat format, const std::string& folderName,
              std::ostream& out, std::ostream& err) {
    // Returns whether the stream is still good after the write; the visitTrips callback returns
    // that value.
    const auto write = [&out](const std::string& text) {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        return static_cast<bool>(out);
    };
    // `any` turns true after the first trip. The text header is written together with that trip,
    // so an empty journal gets no header.
    bool any = false;
    // The CSV header is written even for an empty journal. For other formats this is simply true,
    // and the trips are only visited if it holds.
    bool whole = format != OutputFormat::Csv || write(tripsCsvHeader());
    whole = whole && visitTrips(trips.folder, trips.numbers, trips.place, [&](const TripRecord& trip) {
                std::string text;
                switch (format) {
                case OutputFormat::Text:
                    text =
                        any ? journalListTextLine(trip) : journalListTextHeader() + journalListTextLine(trip);
                    break;
                case OutputFormat::Json:
                    text = journalListJsonLine(trip);
                    break;
                case OutputFormat::Csv:
                    appendTripCsvRow(text, trip, trips.userText);
                    break;
                }
                any = true;
                return write(text);
            });
    // Only text output says the journal is empty; JSON stays empty and CSV has only its header.
    // This write's result is caught by the flush test below.
    if (whole && !any && format == OutputFormat::Text) {
        write("No journal entries in " + terminalSafe(folderName) + "\n");
    }
    if (!whole || !out.flush()) {
        err << "biteclock-cli: the output could not be written\n";
        return kWriteFailed;
    }
    return 0;
}

/// Writes the CSV file a trip at a time, whole or not at all: an older file of that name stays as it
/// was until the new one is complete.
int exportTrips(const TripsToWrite& trips, const std::string& output, std::ostream& err) {
    // The name's own bytes: a name that is not UTF-8 must not be turned into another one.
    SafeFileWriter file(QByteArray::fromStdString(output));
    // `piece` starts as the header and is reused as the buffer for each row.
    std::string piece = tripsCsvHeader();
    const auto write = [&file, &piece] {
        return file.write(QByteArrayView(piece.data(), static_cast<qsizetype>(piece.size())));
    };
    // When the header write fails no trips are visited, but finish still runs and reports the
    // failure.
    if (write()) {
        visitTrips(trips.folder, trips.numbers, trips.place, [&](const TripRecord& trip) {
            piece.clear();
            appendTripCsvRow(piece, trip, trips.userText);
            return write();
        });
    }
    // finish decides the outcome for the whole file; what visitTrips returned is not checked here.
    const SafeFileResult written = file.finish();
    if (!written.written) {
        err << "biteclock-cli: " << terminalSafe(output)
            << " could not be written: " << terminalSafe(written.reason.toStdString()) << '\n';
        return kWriteFailed;
    }
    return 0;
}

/// A journal folder that is there but cannot be listed: never taken for an empty journal.
int folderNotRead(const std::string& folderName, const QString& error, std::ostream& err) {
    err << "biteclock-cli: the journal folder " << quotedForTerminal(folderName)
        << " cannot be read: " << terminalSafe(error.toStdString()) << '\n';
    return kReadFailed;
}

} // namespace

// The column widths match the padding in journalListTextLine.
std::string journalListTextHeader() {
    return "Entry  Date        Day  Age  Prediction  Major above  Major below  Minor rise  Minor "
           "set   Catch       "
           "Fish    Trip time\n";
}

std::string journalListTextLine(const TripRecord& trip) {
    std::string line = rightAligned(std::to_string(trip.number), 5) + "  ";
    if (trip.date) {
        // An ISO date of 10 characters, two spaces and a three-letter weekday make 15 characters,
        // which is why "no date" is padded to 15.
        line += isoDate(*trip.date) + "  " + std::string(weekdayName(weekdayNumber(*trip.date)).substr(0, 3));
    } else {
        line += padded("no date", 15);
    }
    line += "  ";
    if (const auto& a = trip.almanac) {
        line += rightAligned(std::to_string(a->moonAge), 3) + "  " + padded(a->ratingText, 10) + "  " +
                padded(trimmedBlanks(a->upperMajor), 11) + "  " + padded(trimmedBlanks(a->lowerMajor), 11) +
                "  " + padded(trimmedBlanks(a->riseMinor), 10) + "  " +
                padded(trimmedBlanks(a->setMinor), 10);
    } else {
        // The blanks are the width of the almanac columns together with their separators, 65 in
        // all, so the catch columns stay aligned when a trip has no almanac.
        line += std::string(3 + 2 + 10 + 2 + 11 + 2 + 11 + 2 + 10 + 2 + 10, ' ');
    }
    // Text typed into the entry goes through terminalSafe before it reaches the terminal.
    line += "  " + padded(terminalSafe(trip.entry.catchRating), 10) + "  " +
            padded(terminalSafe(trip.entry.quantity), 6) + "  " + terminalSafe(trip.entry.tripTime);
    const std::string note = statusNote(trip);
    if (!note.empty()) {
        line += "  " + note;
    }
    // Trailing spaces are removed, such as the padding left when the trip time is empty and there
    // is no note.
    while (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    return line + '\n';
}

std::string journalListJsonLine(const TripRecord& trip) {
    std::string out = "{\"entry\":" + std::to_string(trip.number);
    appendKey(out, "status");
    appendJsonString(out, tripStatusName(trip.status));
    appendKey(out, "error");
    // "error" is always a string, even when it is empty.
    appendJsonString(out, trip.error.toStdString());
    const auto& a = trip.almanac;
    appendTextOrNull(out, "date", trip.date ? std::optional(isoDate(*trip.date)) : std::nullopt);
    appendTextOrNull(out, "weekday",
                     trip.date ? std::optional(std::string(weekdayName(weekdayNumber(*trip.date))))
                               : std::nullopt);
    // Each almanac column is written by its field's kind, and is null when the trip has no
    // almanac.
    for (const TripAlmanacColumn& column : tripAlmanacColumns()) {
        const std::string key(column.column);
        const DayField& field = *dayField(column.field);
        switch (field.kind) {
        case FieldKind::Text:
            appendTextOrNull(out, key.c_str(),
                             a ? std::optional(std::string(trimmedField(field.text(a->day)))) : std::nullopt);
            break;
        case FieldKind::Number:
            appendNumberOrNull(out, key.c_str(),
                               a ? std::optional(static_cast<double>(field.number(a->day))) : std::nullopt);
            break;
        case FieldKind::Hours:
            appendNumberOrNull(out, key.c_str(), a ? std::optional(field.hours(a->day)) : std::nullopt);
            break;
        case FieldKind::Json:
            appendKey(out, key.c_str());
            // A Json field's text is already JSON and goes in unquoted; empty text becomes null.
            out += a && !field.text(a->day).empty() ? std::string(field.text(a->day)) : std::string("null");
            break;
        }
    }
    for (const TripFileColumn& f : kTripFileColumns) {
        appendKey(out, f.name);
        // File columns are read through member pointers and are always written as strings.
        appendJsonString(out, trip.entry.*f.field);
    }
    // Null when there is no almanac or the almanac has no tide, which turns every tide column into
    // null.
    const TripTide* tide = a && a->tide ? &*a->tide : nullptr;
    const std::vector<std::string> cells =
        tide != nullptr ? tripTideCells(*tide) : std::vector<std::string>();
    for (std::size_t i = 0; i < std::size(kTripTideColumns); ++i) {
        if (i == 1) { // the height as a number, to the centimetre
            // The height is rounded to centimetres: 1.2345 m gives round(123.45) = 123, that is
            // 1.23.
            appendNumberOrNull(out, kTripTideColumns[i],
                               tide != nullptr ? std::optional(std::round(tide->heightM * 100) / 100)
                                               : std::nullopt);
        } else {
            appendTextOrNull(out, kTripTideColumns[i],
                             tide != nullptr ? std::optional(cells[i]) : std::nullopt);
        }
    }
    out += "}\n";
    return out;
}

std::string journalStatsText(const TripStats& stats) {
    // The four group tables follow the totals, each separated by a blank line.
    std::string out =
        "Trips: " + std::to_string(stats.trips) + " (" + std::to_string(stats.dated) + " with a date)\n\n";
    appendGroupsText(out, "By prediction", stats.byGrade);
    out += '\n';
    appendGroupsText(out, "By Moon phase", stats.byPhase);
    out += '\n';
    appendGroupsText(out, "By trip time", stats.byPeriod);
    out += '\n';
    appendGroupsText(out, "By tide", stats.byTide);
    return out;
}

std::string journalStatsJson(const TripStats& stats) {
    // The whole summary is one JSON object on one line.
    std::string out = "{\"trips\":" + std::to_string(stats.trips);
    out += ",\"dated\":" + std::to_string(stats.dated);
    appendGroupsJson(out, "by_grade", stats.byGrade);
    appendGroupsJson(out, "by_phase", stats.byPhase);
    appendGroupsJson(out, "by_period", stats.byPeriod);
    appendGroupsJson(out, "by_tide", stats.byTide);
    out += "}\n";
    return out;
}

int runJournal(const JournalCommand& command, const std::string& folderName,
               const std::function<std::optional<TripPlace>()>& place, std::ostream& out, std::ostream& err) {
    // QFile::decodeName turns the name's bytes into a QString the way Qt decodes file names.
    const QString folder = QFile::decodeName(QByteArray::fromStdString(folderName));
    // Only an explicitly given --folder must be a folder; the default folder is left to the
    // listing below.
    if (command.folder && !QFileInfo(folder).isDir()) {
        err << "biteclock-cli: --folder: " << quotedForTerminal(folderName) << " is not a folder\n";
        return kBadInput;
    }
    // Listed before the place is asked for, so that a folder that cannot be read is the one error.
    const JournalStore::Listing listing = JournalStore(folder).list();
    if (!listing.error.isEmpty()) {
        return folderNotRead(folderName, listing.error, err);
    }

    const auto at = place();
    // An empty place gives exit code 2 without a message being written here.
    if (!at) {
        return kBadInput;
    }
    const TripsToWrite trips{folder, listing.numbers, *at,
                             command.rawCsv ? CsvUserText::Exact : CsvUserText::Guarded};
    switch (command.action) {
    case JournalCommand::Action::List:
        return listTrips(trips, command.format, folderName, out, err);
    case JournalCommand::Action::Stats: {
        // Unlike list, stats loads the whole log, and checks the folder error again.
        TripLog log = loadTripLog(folder, *at);
        if (!log.folderError.isEmpty()) {
            return folderNotRead(folderName, log.folderError, err);
        }
        const TripStats stats = tripStats(log.trips);
        // Any format other than JSON, CSV included, gives the text summary.
        return writeStandardOutput(command.format == OutputFormat::Json ? journalStatsJson(stats)
                                                                        : journalStatsText(stats),
                                   out, err);
    }
    case JournalCommand::Action::Export:
        // "-" streams the CSV through listTrips to standard output instead of through a file
        // writer.
        if (command.output == "-") {
            return listTrips(trips, OutputFormat::Csv, folderName, out, err);
        }
        return exportTrips(trips, command.output, err);
    }
    // Reached only if the action matches none of the cases above.
    return 0;
}

} // namespace biteclock::cli
