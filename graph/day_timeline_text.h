#pragma once

#include "day_timeline_data.h"

#include <QString>

/// The day timeline's words: its labels and the day written out for screen readers and the tooltip.
namespace day_timeline_text {

/// A minute of the day as a 24-hour clock, "05:07"; minutes outside the day are taken from the day
/// before or after (-60 -> "23:00"), and 1440 is "24:00".
QString minuteText(int minute);

/// A height in metres written in the shown unit with one decimal: (0.55, 3.28084, "ft") -> "1.8 ft".
QString heightText(double heightM, double heightScale, const QString& units);

/// The period's clock text, or its minutes as "05:10-07:10".
QString bandText(const DayTimelineBand& band);

/// The tide's clock text, or its minute as "15:42".
QString tideTimeText(const DayTimelineTide& tide);

/// The day written out, one line each: the caption, the no-curve text when there is no curve, every
/// high and low water in time order ("High water 3:42 PM, 1.8 m"), then the major and the minor
/// periods ("Major period 5:10 AM - 7:10 AM").
QString description(const DayTimelineData& data);

} // namespace day_timeline_text
