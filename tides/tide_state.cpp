/*
 * Answers what the tide is doing at an instant and samples a height curve. Both work from high and
 * low waters: eventPairs takes the reference station's events from tideEvents and pairs each with
 * the station's own event moved from it. A reference station's height comes straight from its
 * YearCurve. A subordinate's height comes from followedHeightM, which maps the instant onto the
 * reference's time between matching events and carries the fraction of rise or fall onto the
 * subordinate's heights. Both functions return nothing when the tables lack the years two days
 * either side.
 */
#include "tide_state.h"

#include "tide_curve.h"

#include <algorithm>
#include <cstdlib>

namespace biteclock {

namespace {

// Two days either side is the window searched for the previous and next events and the nearest
// high and low.
constexpr UtcSeconds kSearchSeconds = 2 * 86400;

// A subordinate's high or low water beside the reference one it was moved from.
struct EventPair {
    TideEvent own;
    TideEvent reference;
};

std::vector<EventPair> eventPairs(const TideTables& tables, const TideStation& station, UtcSeconds from,
                                  UtcSeconds to, TideEventCache& cache) {
    const TideStation& reference = tables.referenceOf(station);
    std::vector<EventPair> pairs;
    // The reference's own events are asked for, so each moved event keeps the reference event it
    // came from.
    const TideEvents refEvents = tideEvents(tables, reference, from, to, cache);
    for (const TideEvent& e : refEvents.events) {
        pairs.push_back({station.isSubordinate() ? subordinateEvent(station.offsets, e) : e, e});
    }
    // Highs and lows can move by different offsets, so pairs are re-sorted by the station's own
    // times.
    std::stable_sort(pairs.begin(), pairs.end(), [](const EventPair& a, const EventPair& b) {
        return a.own.utcSeconds < b.own.utcSeconds;
    });
    return pairs;
}

bool yearsCovered(const TideTables& tables, UtcSeconds from, UtcSeconds to) {
    // Only the years of the two ends are checked.
    return tables.coversYear(utcYearOf(from)) && tables.coversYear(utcYearOf(to));
}

const TideEvent* nearestOfKind(const std::vector<EventPair>& pairs, TideKind kind, UtcSeconds t) {
    const TideEvent* best = nullptr;
    for (const EventPair& p : pairs) {
        // The strict comparison keeps the earlier-listed of two equally near events.
        if (p.own.kind == kind &&
            (!best || std::llabs(p.own.utcSeconds - t) < std::llabs(best->utcSeconds - t))) {
            best = &p.own;
        }
    }
    return best;
}

// The height of a subordinate station between two of its high and low waters, from its reference's
// curve between the matching reference ones.
double followedHeightM(const TideTables& tables, const TideStation& reference, const EventPair& before,
                       const EventPair& after, double t) {
    const double span = static_cast<double>(after.own.utcSeconds - before.own.utcSeconds);
    // For example, own events at 0 h and 6 h with t at 1.5 h give u = 0.25; reference events at 1
    // h and 7 h then give refTime = 2.5 h.
    const double u = span > 0 ? (t - static_cast<double>(before.own.utcSeconds)) / span : 0;
    const double refTime = static_cast<double>(before.reference.utcSeconds) +
                           u * static_cast<double>(after.reference.utcSeconds - before.reference.utcSeconds);
    // The curve is built for the year of the mapped reference time, not of t.
    const YearCurve curve(tables, reference, utcYearOf(static_cast<UtcSeconds>(refTime)));
    const double refRange = after.reference.heightM - before.reference.heightM;
    // v is the fraction of the reference's rise or fall reached at refTime, falling back to u when
    // the reference heights are equal. For example, a rise from 0.2 m to 1.8 m with a curve height
    // of 0.6 m gives v = 0.25, which maps an own rise from 0.5 m to 2.1 m to 0.9 m.
    const double v = refRange != 0 ? (curve.heightM(refTime) - before.reference.heightM) / refRange : u;
    return before.own.heightM + v * (after.own.heightM - before.own.heightM);
}

} // namespace

std::string_view tideStageText(TideStage stage) {
    switch (stage) {
    case TideStage::Rising:
        return "rising";
    case TideStage::Falling:
        return "falling";
    case TideStage::NearHigh:
        return "near high";
    case TideStage::NearLow:
        return "near low";
    }
    // Reached only for a value outside the four named stages.
    return "rising";
}

std::optional<TideAt> tideAt(const TideTables& tables, const TideStation& station, UtcSeconds utcSeconds,
                             TideEventCache& cache) {
    const UtcSeconds from = utcSeconds - kSearchSeconds;
    const UtcSeconds to = utcSeconds + kSearchSeconds;
    // Returns nothing when the tables lack the year of either end of the four-day window.
    if (!yearsCovered(tables, from, to)) {
        return std::nullopt;
    }
    const std::vector<EventPair> pairs = eventPairs(tables, station, from, to, cache);
    const auto next = std::find_if(pairs.begin(), pairs.end(),
                                   [&](const EventPair& p) { return p.own.utcSeconds >= utcSeconds; });
    // An event before the instant and one at or after it are both needed; otherwise the result is
    // empty.
    if (next == pairs.begin() || next == pairs.end()) {
        return std::nullopt;
    }
    const EventPair& before = *(next - 1);
    TideAt at;
    at.previous = before.own;
    at.next = next->own;
    // The tide is rising when the next event is a high water.
    at.rising = next->own.kind == TideKind::High;
    at.nearestHigh = *nearestOfKind(pairs, TideKind::High, utcSeconds);
    at.nearestLow = *nearestOfKind(pairs, TideKind::Low, utcSeconds);
    const TideStation& reference = tables.referenceOf(station);
    at.heightM =
        station.isSubordinate()
            ? followedHeightM(tables, reference, before, *next, static_cast<double>(utcSeconds))
            : YearCurve(tables, reference, utcYearOf(utcSeconds)).heightM(static_cast<double>(utcSeconds));
    // Near high is tested first, so it wins when both a high and a low are within
    // kNearTideSeconds.
    if (std::llabs(at.nearestHigh.utcSeconds - utcSeconds) <= kNearTideSeconds) {
        at.stage = TideStage::NearHigh;
    } else if (std::llabs(at.nearestLow.utcSeconds - utcSeconds) <= kNearTideSeconds) {
        at.stage = TideStage::NearLow;
    } else {
        at.stage = at.rising ? TideStage::Rising : TideStage::Falling;
    }
    return at;
}

std::vector<TidePoint> tideCurve(const TideTables& tables, const TideStation& station, UtcSeconds fromUtc,
                                 UtcSeconds toUtc, UtcSeconds stepSeconds, TideEventCache& cache) {
    std::vector<TidePoint> points;
    // A non-positive step, a reversed span or uncovered years give no points; otherwise the points
    // run from fromUtc in whole steps up to and including toUtc.
    if (stepSeconds <= 0 || toUtc < fromUtc ||
        !yearsCovered(tables, fromUtc - kSearchSeconds, toUtc + kSearchSeconds)) {
        return points;
    }
    const TideStation& reference = tables.referenceOf(station);
    if (!station.isSubordinate()) {
        for (UtcSeconds t = fromUtc; t <= toUtc; t += stepSeconds) {
            // The curve is rebuilt for each point's own year, so points across New Year use each
            // year's tables.
            const YearCurve curve(tables, reference, utcYearOf(t));
            points.push_back({t, curve.heightM(static_cast<double>(t))});
        }
        return points;
    }
    const std::vector<EventPair> pairs =
        eventPairs(tables, station, fromUtc - kSearchSeconds, toUtc + kSearchSeconds, cache);
    std::size_t i = 0;
    for (UtcSeconds t = fromUtc; t <= toUtc; t += stepSeconds) {
        // Moves i to the last event at or before t; since t only grows, i only moves forward.
        while (i + 1 < pairs.size() && pairs[i + 1].own.utcSeconds <= t) {
            ++i;
        }
        // If any t is not bracketed by two events, the whole curve is discarded and an empty
        // result is returned.
        if (i + 1 >= pairs.size() || pairs[i].own.utcSeconds > t) {
            return {};
        }
        points.push_back(
            {t, followedHeightM(tables, reference, pairs[i], pairs[i + 1], static_cast<double>(t))});
    }
    return points;
}

} // namespace biteclock
