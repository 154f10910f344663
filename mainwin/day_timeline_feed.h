#pragma once

#include "clock_text.h"
#include "date_serial.h"
#include "day_timeline_data.h"
#include "day_value.h"
#include "tide_state.h"

#include <QString>
#include <optional>
#include <vector>

/// What the day timeline of one displayed day is drawn from: the day's own values, the tide curve
/// already computed, and the present instant only when the day is today.
struct DayTimelineInput {
    biteclock::DateSerial date = 0;
    double utcOffsetHours = 0; ///< the offset the day is computed in
    biteclock::SunDay sun;
    std::optional<biteclock::FishingPeriods> periods;
    std::optional<biteclock::TideDay> tides;     ///< none: the place has no tide station
    std::vector<biteclock::TidePoint> curve;     ///< the station's curve over the day
    QString tideNote;                            ///< why there is no station ("No tide station within 50 km")
    std::optional<biteclock::UtcSeconds> nowUtc; ///< set only when the displayed day is today
    biteclock::ClockDesignators designators;
};

/// How long a major or minor period lasts from the clock time the day shows for it.
inline constexpr biteclock::DateTimeSeconds kPeriodSeconds = 7200;

/// "San Francisco, San Francisco Bay, California, 1.0 km"
QString tideStationLine(const biteclock::TidePlace& place);

/// "High 03:08 AM 1.39 m"
QString tideEventLine(const biteclock::TideEvent& event, double utcOffsetHours,
                      const biteclock::ClockDesignators& designators);

/// The words shown instead of the tides: the note of a place without a station, "no tide tables for
/// 2150" for a year the tables lack; empty when the day has its tides.
QString missingTidesText(const std::optional<biteclock::TideDay>& tides, const QString& tideNote);

/// The day timeline's numbers for the day: tide curve and high and low waters in minutes from the
/// day's midnight, sunrise and sunset, the periods (those wholly on another day left out), and the
/// present minute.
DayTimelineData dayTimelineData(const DayTimelineInput& input);
