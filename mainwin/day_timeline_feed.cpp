/*
 * Turns one day's computed values into the minute-based numbers the day timeline draws.
 * dayTimelineData first fixes the day's start. Then addSun, addTides and periodBand each fill
 * their part of a DayTimelineData. Tide times count minutes after that start, while period bands
 * count minutes after the date's midnight in DateTimeSeconds. The line helpers build the texts
 * shown beside the timeline.
 */
#include "day_timeline_feed.h"

#include "day_computation.h"
#include "day_timeline_spans.h"
#include "tide_record.h"

#include <algorithm>
#include <cmath>

namespace {

using biteclock::DateTimeSeconds;
using biteclock::UtcSeconds;

constexpr int kMinutesPerDay = 1440;

int minuteOf(const biteclock::ClockTime& time) {
    return time.hour * 60 + time.minute;
}

// Floors rather than truncating, so an instant 30 seconds before the start gives -1, not 0.
int minuteAfter(UtcSeconds start, UtcSeconds t) {
    return static_cast<int>(std::floor(static_cast<double>(t - start) / 60.0));
}

std::optional<DayTimelineBand> periodBand(biteclock::DateSerial date,
                                          const std::optional<DateTimeSeconds>& start,
                                          const biteclock::ClockDesignators& designators) {
    if (!start) {
        return std::nullopt;
    }
    const DateTimeSeconds midnight = static_cast<DateTimeSeconds>(date) * biteclock::kSecondsPerDay;
    DayTimelineBand band;
    // Integer division of whole seconds; a period starting at 23:00 gives minutes 1380 to 1500,
    // the end running past the day's 1440 until clippedToDay judges the band.
    band.startMinute = static_cast<int>((*start - midnight) / 60);
    band.endMinute = static_cast<int>((*start + kPeriodSeconds - midnight) / 60);
    band.clockText = QStringLiteral("%1 - %2").arg(
        QString::fromStdString(biteclock::periodClockText(*start, designators)),
        QString::fromStdString(biteclock::periodClockText(*start + kPeriodSeconds, designators)));
    // A band clippedToDay rejects is dropped; the clock text keeps the unclipped times either way.
    if (!clippedToDay(band)) {
        return std::nullopt;
    }
    return band;
}

void addSun(DayTimelineData& data, const biteclock::SunDay& sun) {
    // Rise and set stay at the data's defaults when the day has none; only StaysUp marks the sun
    // as up all day.
    if (sun.rise) {
        data.sunriseMinute = minuteOf(*sun.rise);
    }
    if (sun.set) {
        data.sunsetMinute = minuteOf(*sun.set);
    }
    data.sunUpAllDay = sun.outcome == biteclock::DayOutcome::StaysUp;
}

void addTides(DayTimelineData& data, const DayTimelineInput& input, UtcSeconds start) {
    // The note is filled before the early return, so a place without a station still gets its
    // text.
    data.noCurveText = missingTidesText(input.tides, input.tideNote);
    if (!input.tides) {
        return;
    }
    data.caption = tideStationLine(input.tides->place);
    for (const biteclock::TidePoint& point : input.curve) {
        // Curve points keep fractional minutes and are not clamped, unlike the events below.
        data.tideCurve.emplace_back(static_cast<double>(point.utcSeconds - start) / 60.0, point.heightM);
    }
    for (const biteclock::TideEvent& event : input.tides->events) {
        DayTimelineTide tide;
        // Clamped into 0..1440, so an event just outside the day's span still draws at an edge.
        tide.minute = std::clamp(minuteAfter(start, event.utcSeconds), 0, kMinutesPerDay);
        tide.heightM = event.heightM;
        tide.isHigh = event.kind == biteclock::TideKind::High;
        tide.clockText = QString::fromStdString(
            biteclock::tideClockText(event.utcSeconds, input.utcOffsetHours, input.designators));
        data.tideEvents.push_back(tide);
    }
}

} // namespace

QString tideStationLine(const biteclock::TidePlace& place) {
    // A place without a station gives an empty line.
    if (place.station == nullptr) {
        return {};
    }
    return QStringLiteral("%1, %2 km")
        .arg(QString::fromStdString(place.station->name), QString::number(place.distanceKm, 'f', 1));
}

QString tideEventLine(const biteclock::TideEvent& event, double utcOffsetHours,
                      const biteclock::ClockDesignators& designators) {
    const QString kind =
        event.kind == biteclock::TideKind::High ? QStringLiteral("High") : QStringLiteral("Low");
    return QStringLiteral("%1 %2 %3")
        .arg(kind,
             QString::fromStdString(biteclock::tideClockText(event.utcSeconds, utcOffsetHours, designators)),
             QString::fromStdString(biteclock::heightText(event.heightM, biteclock::HeightUnits::Metres)));
}

QString missingTidesText(const std::optional<biteclock::TideDay>& tides, const QString& tideNote) {
    if (!tides) {
        return tideNote;
    }
    // A tide day whose year the tables lack shows that year's text rather than the note.
    if (tides->uncoveredYear) {
        return QString::fromStdString(biteclock::noTideTablesText(*tides->uncoveredYear));
    }
    return {};
}

DayTimelineData dayTimelineData(const DayTimelineInput& input) {
    DayTimelineData data;
    // With tides the day runs over the station's own span; without them, from local midnight for
    // exactly one day.
    const UtcSeconds start = input.tides ? input.tides->dayStartUtc
                                         : biteclock::localMidnightUtc(input.date, input.utcOffsetHours);
    const UtcSeconds end =
        input.tides ? input.tides->dayEndUtc : start + static_cast<UtcSeconds>(biteclock::kSecondsPerDay);
    addSun(data, input.sun);
    addTides(data, input, start);
    if (input.periods) {
        // Each list holds both bands in fixed order, an empty optional where a period is missing
        // or was dropped.
        data.majorPeriods = {periodBand(input.date, input.periods->upperMajor, input.designators),
                             periodBand(input.date, input.periods->lowerMajor, input.designators)};
        data.minorPeriods = {periodBand(input.date, input.periods->riseMinor, input.designators),
                             periodBand(input.date, input.periods->setMinor, input.designators)};
    }
    // Set only when now lies in [start, end), then capped at 1440 in case the span is longer than
    // a day.
    if (input.nowUtc && *input.nowUtc >= start && *input.nowUtc < end) {
        data.nowMinute = std::min(minuteAfter(start, *input.nowUtc), kMinutesPerDay);
    }
    return data;
}
