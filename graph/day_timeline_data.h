#pragma once

#include <QPointF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

/// One fishing period on the day timeline, in minutes from the shown day's midnight.
struct DayTimelineBand {
    /// The first minute. Below 0 when the period began the day before.
    int startMinute = 0;
    /// The minute after the last one. Above 1440 when the period ends the next day; a value below
    /// `startMinute` is read as that minute of the next day. Only the part inside the day is drawn.
    int endMinute = 0;
    /// The period as the windows write it, e.g. "5:10 AM - 7:10 AM"; when empty the timeline writes
    /// the minutes as "05:10-07:10".
    QString clockText;
};

/// A high or low water of the shown day.
struct DayTimelineTide {
    int minute = 0;      ///< minutes from the day's midnight, 0 to 1440
    double heightM = 0;  ///< metres above the station's datum
    bool isHigh = false; ///< high water, else low water
    /// The time as the windows write it, e.g. "3:42 PM"; when empty the timeline writes "15:42".
    QString clockText;
};

/// Everything the day timeline draws, as plain numbers of one local day (minute 0 its midnight,
/// minute 1440 the next). The timeline computes nothing from them but where to draw.
struct DayTimelineData {
    /// The tide curve: x minutes of the day (0 to 1440), y metres above the datum, in time order.
    /// Empty when there is no station near or no tables for it.
    std::vector<QPointF> tideCurve;
    /// Shown centred in muted letters when there is no curve, e.g. "No tide station within 50 km".
    QString noCurveText;

    /// Minutes of the day of sunrise and sunset; none when the Sun does not rise (or set) that day.
    std::optional<int> sunriseMinute;
    std::optional<int> sunsetMinute;
    /// With neither a sunrise nor a sunset: true when the Sun stays up all day (the day is shaded as
    /// day), false when it stays down (shaded as night).
    bool sunUpAllDay = false;

    /// The two major and the two minor periods; any may be absent.
    std::array<std::optional<DayTimelineBand>, 2> majorPeriods;
    std::array<std::optional<DayTimelineBand>, 2> minorPeriods;

    /// The present minute, set only when the shown day is today.
    std::optional<int> nowMinute;

    /// The day's high and low waters, drawn as small markers with their times.
    std::vector<DayTimelineTide> tideEvents;

    /// The unit the heights are shown in ("m" or "ft") and the factor from metres to it.
    QString unitsText = QStringLiteral("m");
    double heightScale = 1.0;

    /// The line above the plot, e.g. the station's name and distance.
    QString caption;
};
