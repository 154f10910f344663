#include "day_span.h"

#include <algorithm>
#include <vector>

namespace biteclock {
namespace {

// The offsets of one date and the next, all a day's tides need beyond the date itself.
class DayAndNextOffsets final : public DateOffsets {
public:
    DayAndNextOffsets(DateSerial date, double hours, double nextHours)
        : date_(date)
        , hours_(hours)
        , nextHours_(nextHours) {}
    double offsetHours(DateSerial date) const override { return date == date_ + 1 ? nextHours_ : hours_; }

private:
    DateSerial date_;
    double hours_;
    double nextHours_;
};

} // namespace

DayRecord placedDayRecord(DayCache& cache, const SpanPlace& place, double offsetHours, DateSerial date,
                          double nextOffsetHours) {
    DayPlace at;
    at.observer = observerFromDegrees(place.observer.latitudeDeg, place.observer.longitudeDeg, offsetHours);
    at.moonNorth = place.moonNorth;
    const DayAndNextOffsets offsets(date, offsetHours, nextOffsetHours);
    if (place.tide) {
        // Borrowed for this one call only: the aliasing pointer owns nothing.
        at.offsets = std::shared_ptr<const DateOffsets>(std::shared_ptr<void>(), &offsets);
        at.tide = place.tide;
    }
    DayRecord record = computeDayRecord(at, date, cache);
    record.zone = place.zone;
    record.place = place.placeLabel;
    return record;
}

bool formatDaySpan(const SpanPlace& place, const DateOffsets& offsets, DateSerial from, int days, int jobs,
                   const DayFormatter& format, const BlockTaker& take, int daysPerBlock) {
    daysPerBlock = std::max(1, daysPerBlock);
    // The offsets are read on this thread, block by block as the blocks are readied: a zone's
    // offsets are worked out on first use and are not to be shared between threads. Index 0 is the
    // day before `from`.
    const DateSerial first = from - 1;
    std::vector<double> offsetHours(static_cast<std::size_t>(days) + 2);
    const auto offsetOf = [&](DateSerial date) {
        return offsetHours[static_cast<std::size_t>(date - first)];
    };
    const auto readOffsets = [&](int block) {
        const DateSerial start = from + block * daysPerBlock;
        const DateSerial end = std::min<DateSerial>(start + daysPerBlock, from + days);
        // Each block also reads the day after its last, where that day's tides end; the next block's
        // first day is read there, once, before either block runs.
        for (DateSerial date = block == 0 ? first : start + 1; date <= end; ++date) {
            offsetHours[static_cast<std::size_t>(date - first)] = offsets.offsetHours(date);
        }
    };

    const int blocks = (days + daysPerBlock - 1) / daysPerBlock;
    // A year of high and low waters is computed once for the whole span, whichever block needs it.
    const auto tideYears = std::make_shared<TideYearStore>();
    const auto makeBlock = [&](int block) {
        const DateSerial start = from + block * daysPerBlock;
        const DateSerial end = std::min<DateSerial>(start + daysPerBlock, from + days);
        // Each block computes its days' moon events once, every date for itself and its neighbours.
        DayCache cache;
        cache.tideEvents().share(tideYears);
        std::string text;
        for (DateSerial date = start; date < end; ++date) {
            format(text, placedDayRecord(cache, place, offsetOf(date), date, offsetOf(date + 1)));
        }
        return text;
    };
    return runOrderedBlocks(blocks, jobs, makeBlock, take, readOffsets);
}

} // namespace biteclock
