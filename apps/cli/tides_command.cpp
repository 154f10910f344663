/*
 * Turns tide tables into the output of the tides and stations commands. appendTides computes every
 * requested day first and writes only when every day is covered. It then renders each day's high
 * and low waters as text with a header, as JSON Lines, or as CSV with a header row. appendStations
 * lists stations found by a name query, or by distance with --near, as text or as JSON Lines.
 * tideTablesOr, noLocationGiven and namedStation are lookups for the caller to use before these;
 * each failure is one line on the error stream.
 */
#include "tides_command.h"

#include "csv_field.h"
#include "day_computation.h"
#include "iso_date.h"
#include "json_string.h"
#include "station_search.h"
#include "terminal_text.h"
#include "tide_record.h"

#include <cstdio>
#include <ostream>

namespace biteclock::cli {
namespace {

// The most stations a name query lists.
constexpr std::size_t kMostStations = 50;
// --near lists at most this many stations, and only those within kNearStationsKm.
constexpr std::size_t kNearStations = 10;
constexpr double kNearStationsKm = 100;

// Formats one double with a printf format into a 32-character buffer.
std::string number(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void appendTextHeader(std::string& out, const TidePlace& tide, bool feet) {
    out += "Station: " + tideStationText(tide) + "\n";
    out += "Datum:   " + tide.station->datum + (feet ? " (feet)" : " (metres)") + "\n";
    out += "Not for navigation.\n";
}

void appendTextEvent(std::string& out, const TideEvent& e, DateSerial date, double offsetHours, bool feet) {
    out += isoDate(date) + "  " + tideClockText(e.utcSeconds, offsetHours) + "  ";
    out += e.kind == TideKind::High ? "High " : "Low  ";
    const std::string height = heightText(e.heightM, feet ? HeightUnits::Feet : HeightUnits::Metres);
    // Right-aligns the height in 9 columns: a 6-character height gets 3 spaces before it, and a
    // height of 9 or more characters gets none.
    out.append(height.size() < 9 ? 9 - height.size() : 0, ' ');
    out += height + "\n";
}

void appendCsvEvent(std::string& out, const TideStation& station, const TideEvent& e, double offsetHours) {
    appendCsvField(out, station.id);
    out += ',';
    appendCsvField(out, station.name);
    out += ',';
    out += tideKindText(e.kind);
    out += ',' + isoLocalTime(e.utcSeconds, offsetHours) + ',' + isoUtcTime(e.utcSeconds) + ',';
    // Both heights come from the same metre value, the feet one divided by kMetresPerFoot, each to
    // three decimals. They fill the height_m and height_ft columns of the header.
    out += number("%.3f", e.heightM) + ',' + number("%.3f", e.heightM / kMetresPerFoot) + ',';
    appendCsvField(out, station.datum);
    out += '\n';
}

void appendStationText(std::string& out, const TideTables& tables, const TideStation& s,
                       std::optional<double> distanceKm) {
    if (distanceKm) {
        out += number("%6.1f km  ", *distanceKm);
    }
    // A station with an empty id shows "-" so the columns stay apart.
    out += (s.id.empty() ? std::string("-") : s.id) + "  " + s.name;
    out += "  " + number("%.4f", s.latitudeDegrees) + " " + number("%.4f", s.longitudeDegrees);
    out += "  " + s.zone;
    // A subordinate station names the station whose tides its offsets apply to.
    if (s.isSubordinate()) {
        out += "  (offsets from " + tables.referenceOf(s).name + ")";
    }
    out += '\n';
}

void appendStationJson(std::string& out, const TideTables& tables, const TideStation& s,
                       std::optional<double> distanceKm) {
    out += "{\"station_id\":";
    appendJsonString(out, s.id);
    out += ",\"station\":";
    appendJsonString(out, s.name);
    out += ",\"latitude\":" + number("%.4f", s.latitudeDegrees);
    out += ",\"longitude\":" + number("%.4f", s.longitudeDegrees);
    out += ",\"zone\":";
    appendJsonString(out, s.zone);
    out += ",\"datum\":";
    appendJsonString(out, s.datum);
    // offsets_from is on every line, null for a station that is not subordinate, so each line has
    // the same keys; distance_km appears only when a distance is passed.
    out += ",\"offsets_from\":";
    if (s.isSubordinate()) {
        appendJsonString(out, tables.referenceOf(s).name);
    } else {
        out += "null";
    }
    if (distanceKm) {
        out += ",\"distance_km\":" + number("%.2f", *distanceKm);
    }
    out += "}\n";
}

} // namespace

// The tide tables, or none after a line on `err`.
std::shared_ptr<const TideTables> tideTablesOr(const CliEnvironment& env, std::ostream& err) {
    // An environment without a tideTables reader is reported as "no tide file", the same way as a
    // reader that failed.
    const TideFileResult file = env.tideTables ? env.tideTables() : TideFileResult{nullptr, "no tide file"};
    if (!file.tables) {
        err << "biteclock-cli: " << terminalSafe(file.error) << '\n';
    }
    return file.tables;
}

bool noLocationGiven(const LocationOptions& o) {
    return !o.latitudeDeg && !o.longitudeDeg && !o.gmtHours && !o.locationName && !o.zoneName &&
           !o.placeQuery;
}

// The station --station names: its number, its whole name, or the one station whose name holds it.
const TideStation* namedStation(const TideTables& tables, const std::string& name, std::ostream& err) {
    // The direct lookup comes first, so a number or exact name that also occurs inside other names
    // is still accepted.
    if (const TideStation* station = tables.find(name)) {
        return station;
    }
    // Asking for at most two is enough to tell one match from several.
    const auto named = stationsNamed(tables, name, 2);
    if (named.size() == 1) {
        return named.front();
    }
    err << "biteclock-cli: --station: "
        << (named.empty() ? "no tide station is named " + quotedForTerminal(name)
                          : quotedForTerminal(name) + " names several tide stations; give its number (see "
                                                      "stations NAME)")
        << '\n';
    return nullptr;
}

bool appendTides(const TidesCommand& command, DateSerial from, const TidesPlace& place, std::string& out,
                 std::ostream& err) {
    DayPlace dayPlace;
    dayPlace.offsets = place.offsets;
    dayPlace.tide = place.tide;
    TideEventCache cache;
    std::vector<TideDay> days;
    // Every day is computed before anything is written, so a year without tables stops with out
    // unchanged. The event cache is shared across all the days.
    for (DateSerial date = from; date < from + command.days; ++date) {
        days.push_back(computeTideDay(dayPlace, place.tide, date, cache));
        if (days.back().uncoveredYear) {
            err << "biteclock-cli: " << noTideTablesText(*days.back().uncoveredYear)
                << " (the tide file covers " << place.tide.tables->firstYear << "-"
                << place.tide.tables->lastYear() << ")\n";
            // Stops at the first uncovered day and names the years the tide file covers.
            return false;
        }
    }
    if (command.format == OutputFormat::Text) {
        appendTextHeader(out, place.tide, command.feet);
    } else if (command.format == OutputFormat::Csv) {
        out += "station_id,station,type,time,time_utc,height_m,height_ft,datum\n";
    }
    for (const TideDay& day : days) {
        // The date is recovered from the day's index in the vector: the third day is from + 2.
        const DateSerial date = from + static_cast<DateSerial>(&day - days.data());
        // Each date takes its own offset, so days on either side of a clock change get different
        // local times.
        const double offset = place.offsets->offsetHours(date);
        for (const TideEvent& e : day.events) {
            switch (command.format) {
            case OutputFormat::Text:
                appendTextEvent(out, e, date, offset, command.feet);
                break;
            case OutputFormat::Json:
                appendTideEventJson(out, day.station(), e, offset);
                // One object per line (JSON Lines), with no header.
                out += '\n';
                break;
            case OutputFormat::Csv:
                appendCsvEvent(out, day.station(), e, offset);
                break;
            }
        }
    }
    return true;
}

void appendStations(const StationsCommand& command, const TideTables& tables, double latitude,
                    double longitude, std::string& out) {
    const auto write = [&](const TideStation& s, std::optional<double> km) {
        // Any format other than JSON is written as text.
        if (command.format == OutputFormat::Json) {
            appendStationJson(out, tables, s, km);
        } else {
            appendStationText(out, tables, s, km);
        }
    };
    // With --near the query is not used. Without --near, an absent query searches with "".
    if (command.near) {
        for (const NearStation& n :
             nearestStations(tables, latitude, longitude, kNearStations, kNearStationsKm)) {
            write(*n.station, n.distanceKm);
        }
        return;
    }
    for (const TideStation* s : stationsNamed(tables, command.query.value_or(""), kMostStations)) {
        write(*s, std::nullopt);
    }
}

} // namespace biteclock::cli
