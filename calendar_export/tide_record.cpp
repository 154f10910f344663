/*
 * Formats tide predictions as ISO times, clock texts, heights, JSON objects and one-line
 * summaries. Each instant in Unix seconds is shifted by the zone's offset and by the date-serial
 * epoch, and then read with dateOf and timeOf.
 */
#include "tide_record.h"

#include "iso_date.h"
#include "json_string.h"

#include <cmath>
#include <cstdio>

namespace biteclock {
namespace {

// Day 0 of the date serials is 30 December 1899, 25,569 days before 1 January 1970.
constexpr DateTimeSeconds kUnixEpochSeconds = 25569 * kSecondsPerDay;

// Rounds to the nearest second: -8 hours gives -28800 and 5.75 hours gives 20700.
std::int64_t offsetSeconds(double offsetHours) {
    return std::llround(offsetHours * 3600.0);
}

// "2026-12-13T03:08:44" of seconds since 1970 read as a wall clock.
std::string isoTime(std::int64_t seconds) {
    // Any offset has already been added by the caller; adding the epoch turns Unix seconds into
    // date-serial seconds.
    const DateTimeSeconds t = seconds + kUnixEpochSeconds;
    const auto clock = static_cast<int>(timeOf(t));
    char time[32];
    std::snprintf(time, sizeof time, "T%02d:%02d:%02d", clock / 3600, clock / 60 % 60, clock % 60);
    return isoDate(dateOf(t)) + time;
}

// Drops the sign of a value that rounds to zero at two or three decimals: -0.0004 at 3 decimals
// prints "-0.000" and becomes "0.000".
std::string fixed(double value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return std::string(buffer) == "-0.000" || std::string(buffer) == "-0.00" ? std::string(buffer + 1)
                                                                             : buffer;
}

} // namespace

DateSerial localDateOf(UtcSeconds t, double offsetHours) {
    return dateOf(t + offsetSeconds(offsetHours) + kUnixEpochSeconds);
}

std::string_view tideKindText(TideKind kind) {
    return kind == TideKind::High ? "high" : "low";
}

std::string isoLocalTime(UtcSeconds t, double offsetHours) {
    const std::int64_t offset = offsetSeconds(offsetHours);
    std::string text = isoTime(t + offset);
    // The sign is written on its own and the magnitude is split into hours and minutes: -28800
    // gives "-08:00", 19800 gives "+05:30" and 0 gives "+00:00". Leftover seconds are dropped.
    const std::int64_t magnitude = offset < 0 ? -offset : offset;
    char zone[48];
    std::snprintf(zone, sizeof zone, "%c%02lld:%02lld", offset < 0 ? '-' : '+',
                  static_cast<long long>(magnitude / 3600), static_cast<long long>(magnitude / 60 % 60));
    return text + zone;
}

std::string isoUtcTime(UtcSeconds t) {
    return isoTime(t) + "Z";
}

std::string tideClockText(UtcSeconds t, double offsetHours, const ClockDesignators& designators) {
    // Shifts the instant into the offset the same way localDateOf does, then takes the hour and
    // minute of that day.
    const auto clock = static_cast<int>(timeOf(t + offsetSeconds(offsetHours) + kUnixEpochSeconds));
    return eventClockText(clock / 3600, clock / 60 % 60, designators);
}

std::string heightText(double heightM, HeightUnits units) {
    // Feet are the metres divided by kMetresPerFoot; both units are rounded to two decimals.
    return units == HeightUnits::Feet ? fixed(heightM / kMetresPerFoot, 2) + " ft" : fixed(heightM, 2) + " m";
}

void appendTideEventJson(std::string& out, const TideStation& station, const TideEvent& event,
                         double offsetHours) {
    out += "{\"station_id\":";
    appendJsonString(out, station.id);
    out += ",\"station\":";
    appendJsonString(out, station.name);
    out += ",\"type\":\"";
    out += tideKindText(event.kind);
    out += "\",\"time\":\"";
    out += isoLocalTime(event.utcSeconds, offsetHours);
    out += "\",\"time_utc\":\"";
    out += isoUtcTime(event.utcSeconds);
    out += "\",\"height_m\":";
    // Both heights come from the same metres value, each at three decimals.
    out += fixed(event.heightM, 3);
    out += ",\"height_ft\":";
    out += fixed(event.heightM / kMetresPerFoot, 3);
    out += ",\"datum\":";
    appendJsonString(out, station.datum);
    out += '}';
}

std::string tideDayJson(const TideDay& day, double offsetHours) {
    std::string out = "[";
    for (const TideEvent& e : day.events) {
        // Anything past the opening bracket means an event has already been written, so a comma
        // must come before the next one.
        if (out.size() > 1) {
            out += ',';
        }
        appendTideEventJson(out, day.station(), e, offsetHours);
    }
    out += ']';
    return out;
}

std::string tideDayText(const TideDay& day, double offsetHours, HeightUnits units,
                        const ClockDesignators& designators) {
    // A year without tide tables gives its note instead of events; a covered day with no events
    // gives an empty string.
    if (day.uncoveredYear) {
        return noTideTablesText(*day.uncoveredYear);
    }
    std::string out;
    for (const TideEvent& e : day.events) {
        if (!out.empty()) {
            out += "; ";
        }
        out += tideKindText(e.kind);
        out += ' ';
        out += tideClockText(e.utcSeconds, offsetHours, designators);
        out += ' ';
        out += heightText(e.heightM, units);
    }
    return out;
}

std::string tideStationText(const TidePlace& place) {
    // Expects the place to have a station. The id is added in parentheses only when it is
    // non-empty, and the distance is given to one decimal.
    std::string out = place.station->name;
    if (!place.station->id.empty()) {
        out += " (" + place.station->id + ")";
    }
    return out + ", " + fixed(place.distanceKm, 1) + " km";
}

} // namespace biteclock
