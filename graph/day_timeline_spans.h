#pragma once

#include "day_timeline_data.h"

#include <optional>
#include <vector>

/// A stretch of the shown day in minutes from its midnight, [startMinute, endMinute), inside 0 to 1440.
struct MinuteSpan {
    int startMinute = 0;
    int endMinute = 0;
};

/// The stretches of the day the Sun is up, in time order: from sunrise to sunset; from midnight to
/// sunset when it sets before it rises (or does not rise), and from sunrise to midnight when it rises
/// after it sets (or does not set); the whole day or nothing when it neither rises nor sets.
std::vector<MinuteSpan> daylightSpans(const DayTimelineData& data);

/// The part of a period inside the shown day; none when it lies wholly on another day. A period
/// that crosses midnight is cut at it, never carried round to the other end of the day.
std::optional<MinuteSpan> clippedToDay(const DayTimelineBand& band);
