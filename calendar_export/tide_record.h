#pragma once

#include "clock_text.h"
#include "date_serial.h"
#include "day_value.h"

#include <string>
#include <string_view>

namespace biteclock {

/// Heights as a user asks for them.
enum class HeightUnits : std::uint8_t { Metres, Feet };

/// The local date of an instant in a zone `offsetHours` east.
DateSerial localDateOf(UtcSeconds t, double offsetHours);

/// "high" or "low"
std::string_view tideKindText(TideKind kind);

/// "2026-12-13T03:08:44-08:00": the instant in a zone `offsetHours` east, to the second.
std::string isoLocalTime(UtcSeconds t, double offsetHours);
/// "2026-12-13T11:08:44Z"
std::string isoUtcTime(UtcSeconds t);
/// "03:08 AM": the clock time of the instant, to the minute, in the offset.
std::string tideClockText(UtcSeconds t, double offsetHours, const ClockDesignators& designators = {});
/// "1.39 m" or "4.56 ft".
std::string heightText(double heightM, HeightUnits units);

/// One high or low water as a JSON object: station_id, station, type, time (in `offsetHours`),
/// time_utc, height_m, height_ft, datum.
void appendTideEventJson(std::string& out, const TideStation& station, const TideEvent& event,
                         double offsetHours);

/// The day's high and low waters as a JSON array of such objects (times in the day's offset).
std::string tideDayJson(const TideDay& day, double offsetHours);
/// "high 03:08 AM 1.39 m; low 07:36 AM 1.03 m", or "no tide tables for 2150".
std::string tideDayText(const TideDay& day, double offsetHours, HeightUnits units,
                        const ClockDesignators& designators = {});
/// "San Francisco, San Francisco Bay, California (9414290), 0.98 km"
std::string tideStationText(const TidePlace& place);

} // namespace biteclock
