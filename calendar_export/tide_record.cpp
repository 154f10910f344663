#include "tide_record.h"

#include "json_string.h"

#include <cmath>
#include <cstdio>

namespace biteclock {
namespace {

struct CivilTime {
    std::int64_t year;
    unsigned month, day, hour, minute, second;
};

// Seconds since 1970 as a proleptic Gregorian date and time (H. Hinnant's civil calendar algorithm).
CivilTime civilTime(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned day = doy - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0);
    const auto r = static_cast<unsigned>(rest);
    return {year, month, day, r / 3600, r / 60 % 60, r % 60};
}

std::int64_t offsetSeconds(double offsetHours) {
    return std::llround(offsetHours * 3600.0);
}

std::string isoTime(const CivilTime& c) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02u:%02u:%02u", static_cast<long long>(c.year),
                  c.month, c.day, c.hour, c.minute, c.second);
    return buffer;
}

std::string fixed(double value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return std::string(buffer) == "-0.000" || std::string(buffer) == "-0.00" ? std::string(buffer + 1)
                                                                             : buffer;
}

} // namespace

std::string_view tideKindText(TideKind kind) {
    return kind == TideKind::High ? "high" : "low";
}

std::string isoLocalTime(UtcSeconds t, double offsetHours) {
    const std::int64_t offset = offsetSeconds(offsetHours);
    std::string text = isoTime(civilTime(t + offset));
    const std::int64_t magnitude = offset < 0 ? -offset : offset;
    char zone[48];
    std::snprintf(zone, sizeof zone, "%c%02lld:%02lld", offset < 0 ? '-' : '+',
                  static_cast<long long>(magnitude / 3600), static_cast<long long>(magnitude / 60 % 60));
    return text + zone;
}

std::string isoUtcTime(UtcSeconds t) {
    return isoTime(civilTime(t)) + "Z";
}

std::string tideClockText(UtcSeconds t, double offsetHours, const ClockDesignators& designators) {
    const CivilTime c = civilTime(t + offsetSeconds(offsetHours));
    return eventClockText(static_cast<int>(c.hour), static_cast<int>(c.minute), designators);
}

std::string heightText(double heightM, HeightUnits units) {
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
    std::string out = place.station->name;
    if (!place.station->id.empty()) {
        out += " (" + place.station->id + ")";
    }
    return out + ", " + fixed(place.distanceKm, 1) + " km";
}

} // namespace biteclock
