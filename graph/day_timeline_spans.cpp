/*
 * Reduces sunrise, sunset and period minutes to half-open stretches clamped into the day, ready
 * for shading and bands.
 */
#include "day_timeline_spans.h"

#include <algorithm>

namespace {

constexpr int kMinutesPerDay = 1440;

int inDay(int minute) {
    return std::clamp(minute, 0, kMinutesPerDay);
}

} // namespace

std::vector<MinuteSpan> daylightSpans(const DayTimelineData& data) {
    const std::optional<int>& rise = data.sunriseMinute;
    const std::optional<int>& set = data.sunsetMinute;
    std::vector<MinuteSpan> spans;
    if (!rise && !set) {
        if (data.sunUpAllDay) {
            spans.push_back({0, kMinutesPerDay});
        }
        return spans;
    }
    // Up at midnight when the first event of the day is a sunset.
    if (set && (!rise || *set < *rise)) {
        spans.push_back({0, inDay(*set)});
    }
    if (rise) {
        // Example: rise 1200 with set 300 gives 0 to 300 and 1200 to 1440; rise 360 with set 1080
        // gives one span, 360 to 1080.
        const bool setsLater = set && *set >= *rise;
        spans.push_back({inDay(*rise), setsLater ? inDay(*set) : kMinutesPerDay});
    }
    return spans;
}

std::optional<MinuteSpan> clippedToDay(const DayTimelineBand& band) {
    // Example: start 1380, end 60 becomes 1380 to 1500 before clamping, then 1380 to 1440.
    const int end = band.endMinute < band.startMinute ? band.endMinute + kMinutesPerDay : band.endMinute;
    const MinuteSpan span{inDay(band.startMinute), inDay(end)};
    if (span.endMinute <= span.startMinute) {
        return std::nullopt;
    }
    return span;
}
