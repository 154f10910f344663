/*
 * Carries out each parsed command of the command-line tool: runCli parses the arguments and hands
 * the chosen command to its run function, which writes to `out` and notes problems on `err`. Most
 * commands first resolve an observer, together with the offset of each date and a nearby tide
 * station. That observer is a town from --place, or else a saved or the stored current location
 * with any typed latitude, longitude and offset laid over it. Output is gathered in a string
 * buffer and written at the end, or in blocks of about 64 KiB for a range. A failed write gives
 * exit code 1 and refused input gives 2.
 */
#include "cli_app.h"

#include "almanac_day.h"
#include "calendar_file.h"
#include "cli_options.h"
#include "csv_field.h"
#include "custom_zone.h"
#include "date_offsets.h"
#include "day_fields.h"
#include "day_record.h"
#include "day_span.h"
#include "decimal_text.h"
#include "fishing_calendar.h"
#include "ical_file.h"
#include "iso_date.h"
#include "journal_command.h"
#include "json_string.h"
#include "phase_table.h"
#include "places_command.h"
#include "source_date_epoch.h"
#include "station_search.h"
#include "terminal_text.h"
#include "tides_command.h"
#include "vector_state.h"
#include "version.h"
#include "zone_choice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>
#include <type_traits>

namespace biteclock::cli {
namespace {

// Exit codes as runCli's header describes them: 2 for input the tool refuses, 1 when the output or
// a file could not be written.
constexpr int kBadInput = 2;
constexpr int kWriteFailed = 1;
// runRange writes its buffer out once it holds this many bytes (64 KiB), so a long range is never
// held in memory whole.
constexpr std::size_t kFlushBytes = 1 << 16;

// Everything a command needs about the observer once the options, the stored settings and the
// zones are combined.
struct ResolvedObserver {
    Observer observer;
    bool moonNorth = true;
    ObserverLocation place; ///< the place in degrees, minutes and hemisphere letters
    bool typed = false;     ///< any of it given on the command line
    std::string zoneName;   ///< the window's zone field for it ("Custom" when typed)
    /// The offset of each date: the zone's with --tz or --place, else the one offset.
    std::shared_ptr<const DateOffsets> offsets;
    std::string zone;              ///< the IANA name with --tz or --place
    std::string placeLabel;        ///< the town with --place
    std::optional<TidePlace> tide; ///< its tide station, when one is within reach
};

// The place's tide station: the one pinned for the stored place, else the nearest within reach.
std::optional<TidePlace> placeTideStation(const ResolvedObserver& r, const CliEnvironment& env) {
    // No tide table source, or no tables in the file, simply leaves the place without a station;
    // runTides reports that case itself.
    if (!env.tideTables) {
        return std::nullopt;
    }
    const TideFileResult file = env.tideTables();
    if (!file.tables) {
        return std::nullopt;
    }
    // A pinned station applies only to the stored place; once any location value is typed, the
    // nearest station within reach is used instead.
    const std::string pinned = !r.typed && env.pinnedTideStation ? env.pinnedTideStation() : std::string();
    const auto near = stationForPlace(*file.tables, r.observer.latitudeDeg, r.observer.longitudeDeg, pinned);
    if (!near) {
        return std::nullopt;
    }
    return TidePlace{file.tables, near->station, near->distanceKm};
}

// Decimal degrees as whole degrees, minutes (to a hundredth) and a hemisphere letter.
void splitDegrees(double value, char positive, char negative, double& degrees, double& minutes,
                  std::string& letter) {
    // Example: -33.8675 gives 33 degrees, round(0.8675 × 6000) / 100 = 52.05 minutes and 'S'.
    // Minutes that round up to 60, as 10.99999 gives, carry into the degrees: 11 degrees and 0
    // minutes.
    const double magnitude = std::fabs(value);
    degrees = std::floor(magnitude);
    minutes = std::round((magnitude - degrees) * 6000) / 100;
    if (minutes >= 60) {
        degrees += 1;
        minutes = 0;
    }
    letter = std::string(1, value < 0 ? negative : positive);
}

std::string degreesText(double degrees, double minutes, const std::string& letter) {
    char text[64];
    // The minutes are printed without decimals, so 33 degrees, 52.05 minutes and "S" print as
    // "33:52S".
    std::snprintf(text, sizeof text, "%.0f:%02.0f%s", degrees, minutes, letter.c_str());
    return text;
}

// One line naming the file, the key and the refused text, then the rule and the remedy passed in.
void reportProblem(const StoredValueProblem& p, const std::string& remedy, std::ostream& err) {
    err << "biteclock-cli: " << terminalSafe(p.file) << ": " << terminalSafe(p.key) << " is "
        << quotedForTerminal(p.text) << ", but Biteclock's settings panel takes " << p.rule
        << " there; correct it in the panel (" << remedy << ")\n";
}

void reportUnreadable(const StoredPlace& place, const std::string& remedy, std::ostream& err) {
    err << "biteclock-cli: " << terminalSafe(place.file) << ": the settings file cannot be read ("
        << terminalSafe(place.unreadable) << "); open Biteclock to set it aside and store a place anew ("
        << remedy << ")\n";
}

void noteDefaults(const StoredPlace& place, std::ostream& err) {
    const ObserverLocation& l = place.location;
    char hours[32];
    // "%g" drops trailing zeros, so an offset of -5 prints as "-5" and 5.5 as "5.5".
    std::snprintf(hours, sizeof hours, "%g", l.gmtHours);
    err << "biteclock-cli: no current location is stored in " << terminalSafe(place.file)
        << "; using the store's defaults: "
        << degreesText(l.latitudeDegrees, l.latitudeMinutes, l.northOrSouth) << " "
        << degreesText(l.longitudeDegrees, l.longitudeMinutes, l.westOrEast) << ", " << hours
        << " hours from Greenwich (give --lat, --lon and --gmt, or store a place in Biteclock)\n";
}

// The place the options start from: a saved location, or the stored current location unless the
// options give every value themselves. None after a line on `err`.
std::optional<StoredPlace> basePlace(const LocationOptions& options, bool offsetOnly,
                                     const CliEnvironment& env, std::ostream& err) {
    // A default StoredPlace is returned when the stored place is not needed;
    // resolveObserverWithLibraries then overwrites its values with the typed ones.
    StoredPlace base;
    if (options.locationName) {
        const auto saved = env.savedPlace ? env.savedPlace(*options.locationName) : std::nullopt;
        if (!saved) {
            err << "biteclock-cli: --location: no saved location is named "
                << quotedForTerminal(*options.locationName) << "\n";
            return std::nullopt;
        }
        base = *saved;
        // A named saved location that cannot be read, or is refused, stops the command; it never
        // falls back to the current location.
        if (!base.unreadable.empty()) {
            reportUnreadable(base, "or give --lat, --lon and --gmt", err);
            return std::nullopt;
        }
        if (base.problem) {
            reportProblem(*base.problem, "or choose another --location", err);
            return std::nullopt;
        }
        return base;
    }
    const bool offsetGiven = options.gmtHours || options.zoneName;
    // Example: for the table command (offsetOnly) --gmt 2 alone is enough; every other command
    // also needs --lat and --lon before the stored current location is skipped.
    const bool allGiven = offsetGiven && (offsetOnly || (options.latitudeDeg && options.longitudeDeg));
    // Without a currentPlace source, the default StoredPlace stands in as well.
    if (allGiven || !env.currentPlace) {
        return base;
    }
    base = env.currentPlace();
    if (!base.unreadable.empty()) {
        reportUnreadable(base, offsetOnly ? "or give --gmt" : "or give --lat, --lon and --gmt", err);
        return std::nullopt;
    }
    if (base.problem) {
        reportProblem(*base.problem, offsetOnly ? "or give --gmt" : "or give --lat, --lon and --gmt", err);
        return std::nullopt;
    }
    // The defaults are still used, but a note on `err` says so.
    if (base.defaults) {
        noteDefaults(base, err);
    }
    return base;
}

// The observer of a town found with --place: its exact coordinates and zone.
ResolvedObserver townObserver(const LocationOptions& options, const ZoneChoice& town,
                              const CliEnvironment& env) {
    ResolvedObserver r;
    r.place = *town.place;
    r.typed = true;
    r.zoneName = town.zone;
    // The observer's own offset is 0; the town's zone offsets, set below, give each date's offset.
    r.observer = observerFromDegrees(*town.latitudeDeg, *town.longitudeDeg, 0);
    // --south sets moonNorth to false; otherwise the stored setting is read, and true is used when
    // there is no source for it.
    r.moonNorth = options.south ? false : (env.moonNorth ? env.moonNorth() : true);
    r.offsets = town.offsets;
    r.zone = town.zone;
    r.placeLabel = town.placeLabel;
    return r;
}

std::optional<ResolvedObserver> resolveObserverWithLibraries(const LocationOptions& options,
                                                             const CliEnvironment& env, std::ostream& err,
                                                             bool offsetOnly) {
    const auto zone = chooseZone(options, err);
    // A failed zone choice ends the resolution with none.
    if (!zone) {
        return std::nullopt;
    }
    // A town found with --place takes precedence over every other location option: the stored
    // place is not read at all.
    if (zone->place) {
        return townObserver(options, *zone, env);
    }
    const auto place = basePlace(options, offsetOnly, env, err);
    if (!place) {
        return std::nullopt;
    }
    const ObserverLocation& base = place->location;
    Observer o = observerFrom(base);
    // Only typed values replace the base place's; for example, --lat 45 alone keeps the stored
    // longitude and offset.
    if (options.latitudeDeg || options.longitudeDeg || options.gmtHours) {
        o = observerFromDegrees(options.latitudeDeg.value_or(o.latitudeDeg),
                                options.longitudeDeg.value_or(o.longitudeDeg),
                                options.gmtHours.value_or(o.zoneOffsetHours));
    }
    ResolvedObserver r;
    r.place = base;
    // Any location value from the command line marks the place as typed: its zone field becomes
    // "Custom", and no pinned tide station applies.
    r.typed = options.locationName || options.latitudeDeg || options.longitudeDeg || options.gmtHours ||
              options.zoneName;
    // The degree-and-minute form of the legend is rebuilt only for typed values; the others keep
    // the stored text.
    if (options.latitudeDeg) {
        splitDegrees(*options.latitudeDeg, 'N', 'S', r.place.latitudeDegrees, r.place.latitudeMinutes,
                     r.place.northOrSouth);
    }
    if (options.longitudeDeg) {
        splitDegrees(*options.longitudeDeg, 'E', 'W', r.place.longitudeDegrees, r.place.longitudeMinutes,
                     r.place.westOrEast);
    }
    if (options.gmtHours) {
        r.place.gmtHours = *options.gmtHours;
    }
    r.zoneName = r.typed ? std::string(kCustomZoneName) : place->zoneName;
    r.observer = o;
    r.moonNorth = options.south ? false : (env.moonNorth ? env.moonNorth() : true);
    // Priority: the zone offsets from --tz, then the stored place's zone offsets unless --gmt is
    // typed, and otherwise one fixed offset, the observer's, for every date.
    if (zone->offsets) {
        r.offsets = zone->offsets;
        r.zone = zone->zone;
    } else if (place->offsets && !options.gmtHours) {
        // The stored place's dates in its zone, as the window computes them; a typed --gmt is one
        // offset for every date.
        r.offsets = place->offsets;
        r.zone = place->zone;
    } else {
        r.offsets = std::make_shared<const FixedDateOffsets>(o.zoneOffsetHours);
    }
    return r;
}

// The observer and its offsets. Reading the settings and the zone rules runs library code that can
// leave the processor's vector state slowing every sine after it; the days are computed after this.
std::optional<ResolvedObserver> resolveObserver(const LocationOptions& options, const CliEnvironment& env,
                                                std::ostream& err, bool offsetOnly = false) {
    auto resolved = resolveObserverWithLibraries(options, env, err, offsetOnly);
    if (resolved) {
        resolved->tide = placeTideStation(*resolved, env);
    }
    // Runs on every path, including after a failed resolution.
    releaseUpperVectorState();
    return resolved;
}

SpanPlace spanPlace(const ResolvedObserver& resolved) {
    return SpanPlace{resolved.observer, resolved.moonNorth, resolved.zone, resolved.placeLabel,
                     resolved.tide};
}

// Writes and empties the buffer, returning the stream's state; the buffer is cleared even when the
// write fails.
bool flush(std::string& buffer, std::ostream& out) {
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    buffer.clear();
    return static_cast<bool>(out);
}

int finishOutput(std::string& buffer, std::ostream& out, std::ostream& err) {
    // The buffered bytes must be written and the stream flushed; either failure gives exit code 1.
    if (!flush(buffer, out) || !out.flush()) {
        err << "biteclock-cli: the output could not be written\n";
        return kWriteFailed;
    }
    return 0;
}

int runDay(const DayCommand& command, std::ostream& out, std::ostream& err, const CliEnvironment& env) {
    // Without --date the environment's today is used, and a year outside kFirstYear..kLastYear is
    // refused before any settings are read.
    const DateSerial date = command.date.value_or(env.today);
    const CalendarDate c = calendarDate(date);
    if (c.year < kFirstYear || c.year > kLastYear) {
        err << "biteclock-cli: --date: today lies outside 1901-01-01..2200-12-31; give --date\n";
        return kBadInput;
    }
    const auto resolved = resolveObserver(command.location, env, err);
    if (!resolved) {
        return kBadInput;
    }
    // A day as the window computes it with the offset of that date; the record's zone and place
    // point into `place`.
    DayCache cache;
    const SpanPlace place = spanPlace(*resolved);
    // Both the date's offset and the next date's offset are looked up from the resolved offsets
    // and passed in.
    const DayRecord record = placedDayRecord(cache, place, resolved->offsets->offsetHours(date), date,
                                             resolved->offsets->offsetHours(date + 1));
    std::string buffer;
    switch (command.format) {
    case OutputFormat::Text:
        appendText(buffer, record);
        break;
    case OutputFormat::Json:
        appendJson(buffer, record);
        break;
    case OutputFormat::Csv:
        // The header gets its zone and tide columns only when the place has a zone name and a tide
        // station.
        buffer += csvHeader(!resolved->zone.empty(), resolved->tide.has_value());
        buffer += '\n';
        appendCsv(buffer, record);
        break;
    }
    return finishOutput(buffer, out, err);
}

int runTides(const TidesCommand& command, std::ostream& out, std::ostream& err, const CliEnvironment& env) {
    const DateSerial from = command.from.value_or(env.today);
    const DateSerial last = dateSerial(kLastYear, 12, 31);
    // The last day is computed in long long. Example: --from 2200-12-30 with --days 3 ends on
    // 2201-01-01, past the last date, and is refused.
    if (from < dateSerial(kFirstYear, 1, 1) || static_cast<long long>(from) + command.days - 1 > last) {
        err << "biteclock-cli: --days: the days would run outside 1901-01-01..2200-12-31\n";
        return kBadInput;
    }
    const auto tables = tideTablesOr(env, err);
    if (!tables) {
        return kBadInput;
    }
    LocationOptions location = command.location;
    // A --station that names no station ends the command with exit code 2.
    const TideStation* station = command.station ? namedStation(*tables, *command.station, err) : nullptr;
    if (command.station && !station) {
        return kBadInput;
    }
    // Setting gmtHours to 0 means latitude, longitude and an offset are all given, so basePlace
    // skips the stored place. With a station zone, its offsets win over that 0; without one, every
    // date has offset 0.
    if (station && noLocationGiven(location)) {
        // A station alone: its own place and zone give the dates' offsets.
        location.latitudeDeg = station->latitudeDegrees;
        location.longitudeDeg = station->longitudeDegrees;
        location.gmtHours = 0; // the stored place is not read; the zone gives each date's offset
        if (!station->zone.empty()) {
            location.zoneName = station->zone;
        }
    }
    const auto resolved = resolveObserver(location, env, err);
    if (!resolved) {
        return kBadInput;
    }
    std::optional<TidePlace> tide = resolved->tide;
    // An explicit station replaces the one found near the place, with the distance measured from
    // the resolved observer.
    if (station) {
        tide = TidePlace{tables, station,
                         greatCircleKm(resolved->observer.latitudeDeg, resolved->observer.longitudeDeg,
                                       station->latitudeDegrees, station->longitudeDegrees)};
    }
    if (!tide) {
        err << "biteclock-cli: no tide station within " << static_cast<int>(kTideStationRadiusKm) << " km of "
            << coordinatesText(resolved->observer) << "; see stations --near, or give --station\n";
        return kBadInput;
    }
    std::string buffer;
    if (!appendTides(command, from, TidesPlace{*tide, resolved->offsets}, buffer, err)) {
        return kBadInput;
    }
    return finishOutput(buffer, out, err);
}

int runStations(const StationsCommand& command, std::ostream& out, std::ostream& err,
                const CliEnvironment& env) {
    const auto tables = tideTablesOr(env, err);
    if (!tables) {
        return kBadInput;
    }
    // Without --near, the coordinates stay 0 and no location is resolved, so a name query reads no
    // settings.
    double latitude = 0;
    double longitude = 0;
    if (command.near) {
        const auto resolved = resolveObserver(command.location, env, err);
        if (!resolved) {
            return kBadInput;
        }
        latitude = resolved->observer.latitudeDeg;
        longitude = resolved->observer.longitudeDeg;
    }
    std::string buffer;
    appendStations(command, *tables, latitude, longitude, buffer);
    // An empty buffer means nothing matched, which counts as refused input.
    if (buffer.empty()) {
        err << "biteclock-cli: "
            << (command.near ? "no tide station within 100 km"
                             : "no tide station is named " + quotedForTerminal(command.query.value_or("")))
            << '\n';
        return kBadInput;
    }
    return finishOutput(buffer, out, err);
}

// Example: --jobs 16 on 8 cores gives 8 threads; 0 or a negative count gives all cores.
int jobsOrCores(int jobs) {
    // More threads than cores only cost memory and processes; none is ever faster.
    return jobs > 0 ? std::min(jobs, availableCores()) : availableCores();
}

int runRange(const RangeCommand& command, std::ostream& out, std::ostream& err, const CliEnvironment& env) {
    const auto resolved = resolveObserver(command.location, env, err);
    if (!resolved) {
        return kBadInput;
    }
    std::string buffer;
    // Room for one flush's worth plus slack for the block that pushes the buffer past the limit.
    buffer.reserve(kFlushBytes + 1024);
    const bool csv = command.format == OutputFormat::Csv;
    if (csv) {
        buffer += csvHeader(!resolved->zone.empty(), resolved->tide.has_value());
        buffer += '\n';
    }
    // Only CSV gets appendCsv; any other format is written as JSON.
    const DayFormatter format = csv ? DayFormatter(appendCsv) : DayFormatter(appendJson);
    const bool written = formatDaySpan(spanPlace(*resolved), *resolved->offsets, command.from, command.days,
                                       jobsOrCores(command.jobs), format, [&](std::string& block) {
                                           buffer += block;
                                           // Each block is appended, and the buffer is written
                                           // only once it reaches kFlushBytes; false after a
                                           // failed write is what formatDaySpan receives.
                                           return buffer.size() < kFlushBytes || flush(buffer, out);
                                       });
    if (!written) {
        err << "biteclock-cli: the output could not be written\n";
        return kWriteFailed;
    }
    // Writes whatever remains under kFlushBytes, then flushes the stream.
    return finishOutput(buffer, out, err);
}

// The time stamp of exported events: SOURCE_DATE_EPOCH when it is given, else now. None after a line
// on `err` when the variable names no time it takes.
std::optional<std::int64_t> exportStamp(const CliEnvironment& env, std::ostream& err) {
    if (!env.sourceDateEpoch) {
        // With SOURCE_DATE_EPOCH unset, the environment's current time stamps the events.
        return env.nowUtcSeconds;
    }
    const auto seconds = sourceDateEpochSeconds(*env.sourceDateEpoch);
    if (!seconds) {
        err << "biteclock-cli: SOURCE_DATE_EPOCH: expected whole seconds since 1970-01-01 00:00 UTC, from 0 "
               "to "
            << kLastEpochSecond << " (the year 9999), got " << quotedForTerminal(*env.sourceDateEpoch)
            << '\n';
    }
    // None here, after the message, makes runIcal return exit code 2.
    return seconds;
}

int runIcal(const IcalCommand& command, std::ostream& out, std::ostream& err, const CliEnvironment& env) {
    // The stamp is checked first, so a bad SOURCE_DATE_EPOCH fails before any settings are read.
    const auto stamp = exportStamp(env, err);
    if (!stamp) {
        return kBadInput;
    }
    const auto resolved = resolveObserver(command.location, env, err);
    if (!resolved) {
        return kBadInput;
    }
    IcalFile file;
    file.request.place = spanPlace(*resolved);
    if (!command.tides) {
        file.request.place.tide.reset(); // no tide is computed for a calendar without tide events
    }
    file.request.from = command.from;
    file.request.days = command.days;
    // The label is the town from --place, else the saved location's name, else the coordinates.
    file.request.locationText = !resolved->placeLabel.empty()   ? resolved->placeLabel
                                : command.location.locationName ? *command.location.locationName
                                                                : coordinatesText(resolved->observer);
    file.request.kinds = CalendarEventKinds{command.periods, command.goodDays, command.phases, command.tides};
    file.request.minimumRating = command.minimumRating;
    file.request.stampUtcSeconds = *stamp;
    file.request.jobs = jobsOrCores(command.jobs);
    file.offsets = resolved->offsets;
    file.output = command.output;
    std::string error;
    if (!writeIcalFile(file, out, error)) {
        err << "biteclock-cli: " << error << '\n';
        return kWriteFailed;
    }
    return 0;
}

int runTable(const TableCommand& command, std::ostream& out, std::ostream& err, const CliEnvironment& env) {
    // offsetOnly: the table needs only an offset, so --gmt or --tz alone skips the stored place.
    const auto resolved = resolveObserver(command.location, env, err, true);
    if (!resolved) {
        return kBadInput;
    }
    // Each new and full moon in the offset of its own date (one offset for all without a zone).
    const auto table = zonedPhaseTable(command.year, *resolved->offsets);
    const std::string& zone = resolved->zone;
    std::string buffer;
    if (command.format == OutputFormat::Csv) {
        // The zone column appears only when the offsets come from a named zone.
        buffer += zone.empty() ? "slot,kind,date,time,utc_offset\n" : "slot,kind,date,time,utc_offset,zone\n";
    }
    for (int i = 0; i < PhaseTable::kSlots; ++i) {
        const ZonedPhaseEvent& event = table[static_cast<std::size_t>(i)];
        const std::string kind = event.isNew ? "New Moon" : "Full Moon";
        const std::string date = isoDate(event.date);
        const std::string& time = event.text;
        switch (command.format) {
        case OutputFormat::Text: {
            char line[96];
            // "%2d" right-aligns the slot in two columns, and "%-9s" pads the kind to nine
            // characters, the length of "Full Moon".
            std::snprintf(line, sizeof line, "%2d  %-9s  %s  %s", i, kind.c_str(), date.c_str(),
                          time.c_str());
            buffer += line;
            if (!zone.empty()) {
                // Only zero or positive offsets get a "+" written here; the text of a negative
                // offset comes from appendHours alone.
                buffer += event.offsetHours < 0 ? "  UTC" : "  UTC+";
                appendHours(buffer, event.offsetHours);
            }
            buffer += '\n';
            break;
        }
        case OutputFormat::Json:
            buffer += "{\"slot\":" + std::to_string(i) + ",\"kind\":";
            appendJsonString(buffer, kind);
            buffer += ",\"date\":";
            appendJsonString(buffer, date);
            buffer += ",\"time\":";
            appendJsonString(buffer, time);
            buffer += ",\"utc_offset\":";
            appendHours(buffer, event.offsetHours);
            if (!zone.empty()) {
                buffer += ",\"zone\":";
                appendJsonString(buffer, zone);
            }
            buffer += "}\n";
            break;
        case OutputFormat::Csv:
            // The kind and date go in bare; the time and zone pass through appendCsvField.
            buffer += std::to_string(i) + "," + kind + "," + date + ",";
            appendCsvField(buffer, time);
            buffer += ',';
            appendHours(buffer, event.offsetHours);
            if (!zone.empty()) {
                buffer += ',';
                appendCsvField(buffer, zone);
            }
            buffer += '\n';
            break;
        }
    }
    return finishOutput(buffer, out, err);
}

int runCalendar(const CalendarCommand& command, std::ostream& out, std::ostream& err,
                const CliEnvironment& env) {
    const auto resolved = resolveObserver(command.location, env, err);
    if (!resolved) {
        return kBadInput;
    }
    CalendarFile file;
    file.year = command.year;
    file.month = command.month;
    // Boxes come from --with, else from the print window's stored choice, else from the defaults;
    // the paper is chosen the same way.
    file.boxes = command.with ? *command.with : (env.calendarBoxes ? env.calendarBoxes() : CalendarBoxes{});
    file.letterPaper = command.paper ? *command.paper == CalendarPaper::Letter
                                     : (env.letterPaper ? env.letterPaper() : false);
    file.observer = resolved->observer;
    file.moonNorth = resolved->moonNorth;
    file.legendPlace = resolved->place;
    file.zoneName = resolved->zoneName;
    // With offsets that vary by date, the observer is moved to the first day's offset and the
    // legend shows that offset with the zone's name. dateOffsets is passed so that each cell takes
    // its own offset. With one fixed offset, the fields set above stand.
    if (resolved->offsets->varies()) {
        // The legend names the zone and the offset the month starts in; each cell takes its own.
        const double firstDayHours =
            resolved->offsets->offsetHours(dateSerial(command.year, command.month, 1));
        file.observer = observerOnDate(resolved->observer, *resolved->offsets,
                                       dateSerial(command.year, command.month, 1));
        file.dateOffsets = resolved->offsets;
        file.legendPlace.gmtHours = firstDayHours;
        file.zoneName = resolved->zone;
    }
    file.output = command.output;
    std::string error;
    if (!writeCalendarFile(file, out, error)) {
        err << "biteclock-cli: " << error << '\n';
        return kWriteFailed;
    }
    return 0;
}

} // namespace

int runCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
           const CliEnvironment& environment) {
    // A parse failure is reported as a single line and gives exit code 2.
    const ParsedCommand parsed = parseCommandLine(arguments);
    if (!parsed.command) {
        err << "biteclock-cli: " << parsed.error << '\n';
        return kBadInput;
    }
    return std::visit(
        [&](const auto& command) -> int {
            using T = std::decay_t<decltype(command)>;
            if constexpr (std::is_same_v<T, HelpCommand>) {
                std::string text = usageText();
                return finishOutput(text, out, err);
            } else if constexpr (std::is_same_v<T, VersionCommand>) {
                std::string text = std::string("biteclock-cli ") + kVersion + "\n";
                return finishOutput(text, out, err);
            } else if constexpr (std::is_same_v<T, DayCommand>) {
                return runDay(command, out, err, environment);
            } else if constexpr (std::is_same_v<T, RangeCommand>) {
                return runRange(command, out, err, environment);
            } else if constexpr (std::is_same_v<T, IcalCommand>) {
                return runIcal(command, out, err, environment);
            } else if constexpr (std::is_same_v<T, CalendarCommand>) {
                return runCalendar(command, out, err, environment);
            } else if constexpr (std::is_same_v<T, JournalCommand>) {
                // The lambda is not called here; the observer, and with it the settings, is
                // resolved only if runJournal calls it.
                const auto place = [&]() -> std::optional<TripPlace> {
                    const auto resolved = resolveObserver(command.location, environment, err);
                    if (!resolved) {
                        return std::nullopt;
                    }
                    return TripPlace{
                        resolved->observer, resolved->offsets, resolved->moonNorth, {}, resolved->tide};
                };
                // The folder is --folder, else the journal window's folder, else an empty string.
                const std::string folder = command.folder              ? *command.folder
                                           : environment.journalFolder ? environment.journalFolder()
                                                                       : std::string();
                return runJournal(command, folder, place, out, err);
            } else if constexpr (std::is_same_v<T, TidesCommand>) {
                return runTides(command, out, err, environment);
            } else if constexpr (std::is_same_v<T, StationsCommand>) {
                return runStations(command, out, err, environment);
            } else if constexpr (std::is_same_v<T, PlacesCommand>) {
                std::string text;
                if (!appendPlaces(command, text, err)) {
                    return kBadInput;
                }
                return finishOutput(text, out, err);
            } else {
                return runTable(command, out, err, environment);
            }
        },
        *parsed.command);
}

} // namespace biteclock::cli
