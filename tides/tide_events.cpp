/*
 * Finds a tide station's high and low waters. curveExtremes walks a reference station's curve year
 * by year, checking the slope's sign every 600 s and narrowing each sign change with slopeRoot.
 * appendJunctionExtreme recovers a turn lost where two years' tables meet. dropSmallPairs makes
 * the raw extremes alternate and removes wiggles. TideEventCache computes each reference year once
 * with two days of padding, keeps four years in rotating slots, and can share them through a
 * mutex-guarded TideYearStore. tideEvents gathers cached reference years, moves their events for
 * subordinate stations and clips them to the requested span.
 */
#include "tide_events.h"

#include "tide_curve.h"

#include <algorithm>
#include <cmath>

namespace biteclock {

namespace {

// The sign is compared only at the two ends of each step, so two turns within one 600 s step
// cancel out and neither is found.
constexpr double kSampleStepSeconds = 600;
// Two days of each neighbouring year let dropSmallPairs see the same context at a year's edges as
// in its middle.
constexpr UtcSeconds kYearPaddingSeconds = 2 * 86400;
// Subordinate time offsets can move an event across the span's edge, so reference events up to
// three days outside the span are considered.
constexpr UtcSeconds kSubordinatePaddingSeconds = 3 * 86400;
// How far before midnight on 1 January a turning point lost between two years' curves is looked for.
constexpr int kJunctionSearchSteps = 6;

// The instant in [a, b] where the slope changes sign, by the Illinois variant of regula falsi.
double slopeRoot(const YearCurve& curve, double a, double slopeA, double b, double slopeB) {
    // `side` records which end moved last. When the same end moves twice running, the other end's
    // slope is halved, which keeps false position from stalling on one side.
    int side = 0;
    // The loop stops once the bracket is under a quarter second, or after 60 rounds.
    for (int i = 0; i < 60 && b - a > 0.25; ++i) {
        // This is where the straight line through (a, slopeA) and (b, slopeB) crosses zero.
        double c = (a * slopeB - b * slopeA) / (slopeB - slopeA);
        // A point not strictly inside the bracket, including a NaN from equal slopes, falls back
        // to bisection.
        if (!(c > a && c < b)) {
            c = 0.5 * (a + b);
        }
        const double slopeC = curve.slopeMPerHour(c);
        // Whichever end shares c's sign is replaced, so the sign change stays inside [a, b].
        if ((slopeC > 0) == (slopeB > 0)) {
            b = c;
            slopeB = slopeC;
            if (side == -1) {
                slopeA *= 0.5;
            }
            side = -1;
        } else {
            a = c;
            slopeA = slopeC;
            if (side == 1) {
                slopeB *= 0.5;
            }
            side = 1;
        }
    }
    // The midpoint of the final bracket; callers round it to a whole second.
    return 0.5 * (a + b);
}

void appendYearExtremes(const YearCurve& curve, UtcSeconds from, UtcSeconds to, std::vector<TideEvent>& out) {
    // Sampling starts one step before `from`, so a turn just after `from` falls inside the first
    // interval.
    const auto start = static_cast<double>(from) - kSampleStepSeconds;
    YearCurveSampler sampler(curve, start, kSampleStepSeconds);
    double t0 = sampler.time();
    double s0 = sampler.slopeMPerHour();
    // The last interval may reach past `to`; the check below drops any turn found beyond it.
    while (t0 < static_cast<double>(to)) {
        sampler.advance();
        const double t1 = sampler.time();
        const double s1 = sampler.slopeMPerHour();
        // A change from rising to not rising is a high water, and the reverse is a low water.
        if ((s0 > 0) != (s1 > 0) && s0 != s1) {
            const auto at = static_cast<UtcSeconds>(std::llround(slopeRoot(curve, t0, s0, t1, s1)));
            // Half-open bounds mean a turn exactly at `to` belongs to the next year's call, so no
            // event is found twice.
            if (at >= from && at < to) {
                out.push_back(
                    {s0 > 0 ? TideKind::High : TideKind::Low, at, curve.heightM(static_cast<double>(at))});
            }
        }
        t0 = t1;
        s0 = s1;
    }
}

// Where one year's tables meet the next the two curves differ a little, and a turning point within
// minutes of midnight can fall after midnight on the old year's curve and before it on the new year's,
// so that neither year finds it. The old curve then still runs towards it at midnight while the new one
// already runs away; the new year's curve gives it, just before midnight, unless the old year has
// already found a high or low water of that kind there.
void appendJunctionExtreme(const YearCurve& before, const YearCurve& after, UtcSeconds fromUtc,
                           std::vector<TideEvent>& out) {
    // Both curves are compared at 00:00 UTC on 1 January of the new year.
    const auto midnight = static_cast<double>(after.start());
    const double oldSlope = before.slopeMPerHour(midnight);
    double b = midnight;
    double slopeB = after.slopeMPerHour(midnight);
    // Searches only when the two curves' slopes have opposite signs at midnight; a zero slope on
    // either curve gives up.
    if ((oldSlope > 0) == (slopeB > 0) || oldSlope == 0 || slopeB == 0) {
        return;
    }
    // Walks back at most six 600 s steps, one hour before midnight, on the new year's curve until
    // its slope changes sign.
    for (int step = 0; step < kJunctionSearchSteps; ++step) {
        const double a = b - kSampleStepSeconds;
        const double slopeA = after.slopeMPerHour(a);
        if ((slopeA > 0) != (slopeB > 0)) {
            const auto at = static_cast<UtcSeconds>(std::llround(slopeRoot(after, a, slopeA, b, slopeB)));
            // A rising slope before the turn makes it a high water.
            const TideKind kind = slopeA > 0 ? TideKind::High : TideKind::Low;
            // Adds nothing if the last event found lies at or after this turn or is of the same
            // kind, so an event the old year already found is not doubled and highs and lows keep
            // alternating.
            const bool afterLast = out.empty() || (out.back().utcSeconds < at && out.back().kind != kind);
            if (afterLast && at >= fromUtc && at < after.start()) {
                out.push_back({kind, at, after.heightM(static_cast<double>(at))});
            }
            // Returns after the first bracket whether or not an event was added.
            return;
        }
        b = a;
        slopeB = slopeA;
    }
}

bool moreExtreme(const TideEvent& a, const TideEvent& b) {
    // Ties count as more extreme, so in dropSmallPairs a later event of equal height replaces the
    // earlier one.
    return a.kind == TideKind::High ? a.heightM >= b.heightM : a.heightM <= b.heightM;
}

} // namespace

std::string noTideTablesText(int year) {
    return "no tide tables for " + std::to_string(year);
}

std::vector<TideEvent> curveExtremes(const TideTables& tables, const TideStation& reference,
                                     UtcSeconds fromUtc, UtcSeconds toUtc) {
    std::vector<TideEvent> out;
    // Starts at fromUtc's year and stops once a year begins at or after toUtc; an empty or
    // reversed span gives nothing.
    for (int year = utcYearOf(fromUtc); fromUtc < toUtc && utcYearStart(year) < toUtc; ++year) {
        if (!tables.coversYear(year)) {
            continue;
        }
        const YearCurve curve(tables, reference, year);
        // A junction is checked only where this year begins inside the span. Its event is appended
        // before this year's own, which keeps `out` in time order.
        if (utcYearStart(year) > fromUtc && tables.coversYear(year - 1)) {
            appendJunctionExtreme(YearCurve(tables, reference, year - 1), curve, fromUtc, out);
        }
        // Each year's search is clipped to that year, so every event comes from its own year's
        // tables.
        appendYearExtremes(curve, std::max(fromUtc, utcYearStart(year)),
                           std::min(toUtc, utcYearStart(year + 1)), out);
    }
    return out;
}

std::vector<TideEvent> dropSmallPairs(std::vector<TideEvent> events, double smallestM) {
    std::vector<TideEvent> alternating;
    alternating.reserve(events.size());
    for (const TideEvent& e : events) {
        // A run of the same kind collapses to its most extreme member: highs of 1.20 m then 1.25 m
        // keep 1.25 m.
        if (!alternating.empty() && alternating.back().kind == e.kind) {
            if (moreExtreme(e, alternating.back())) {
                alternating.back() = e;
            }
            continue;
        }
        alternating.push_back(e);
    }
    // Removing an adjacent high and low leaves a low next to a high, so the alternation holds. For
    // example, with H 1.00, L 0.98, H 1.50 and smallestM 0.03, the 0.02 m pair goes and H 1.50
    // stays.
    while (alternating.size() >= 2) {
        std::size_t smallest = 0;
        double smallestDifference = smallestM;
        // The strict comparison picks the earliest pair among equally small differences.
        for (std::size_t i = 0; i + 1 < alternating.size(); ++i) {
            const double difference = std::abs(alternating[i].heightM - alternating[i + 1].heightM);
            if (difference < smallestDifference) {
                smallestDifference = difference;
                smallest = i;
            }
        }
        // Stops when no adjacent pair differs by less than smallestM.
        if (smallestDifference >= smallestM) {
            break;
        }
        const auto at = alternating.begin() + static_cast<std::ptrdiff_t>(smallest);
        alternating.erase(at, at + 2);
    }
    return alternating;
}

TideEvent subordinateEvent(const SubordinateOffsets& offsets, const TideEvent& reference) {
    const bool high = reference.kind == TideKind::High;
    // Time offsets are in minutes: -90 moves the event 5400 s earlier.
    const int minutes = high ? offsets.highTimeMinutes : offsets.lowTimeMinutes;
    const double multiply = high ? offsets.highLevelMultiply : offsets.lowLevelMultiply;
    const double add = high ? offsets.highLevelAddM : offsets.lowLevelAddM;
    // The height is scaled, then raised: 2.0 m with multiply 0.9 and add 0.1 gives 1.9 m.
    return {reference.kind, reference.utcSeconds + static_cast<UtcSeconds>(minutes) * 60,
            reference.heightM * multiply + add};
}

std::shared_ptr<const std::vector<TideEvent>> TideYearStore::find(const TideTables& tables,
                                                                  std::size_t station, int year) const {
    const std::lock_guard lock(mutex_);
    // The key includes the tables' address, so years from different loaded files never mix.
    const auto found = years_.find(Key{&tables, station, year});
    return found == years_.end() ? nullptr : found->second;
}

void TideYearStore::put(const TideTables& tables, std::size_t station, int year,
                        std::shared_ptr<const std::vector<TideEvent>> events) {
    const std::lock_guard lock(mutex_);
    // emplace keeps the first events put for a key and ignores any later put of the same year.
    years_.emplace(Key{&tables, station, year}, std::move(events));
}

const std::vector<TideEvent>& TideEventCache::referenceYear(const TideTables& tables,
                                                            const TideStation& reference, int year) {
    for (const Entry& e : entries_) {
        if (e.tables == &tables && e.station == reference.index && e.year == year) {
            return *e.events;
        }
    }
    // On a miss, the next of the four slots is overwritten in turn, whatever it held.
    Entry& entry = entries_[next_];
    next_ = (next_ + 1) % entries_.size();
    // A year another cache has already put in the store is taken from there instead of being
    // computed.
    entry = {&tables, reference.index, year, store_ ? store_->find(tables, reference.index, year) : nullptr};
    if (entry.events) {
        return *entry.events;
    }
    // The year is computed with padding and then trimmed, so wiggles at its edges are judged with
    // the neighbouring years' events.
    const UtcSeconds start = utcYearStart(year);
    const UtcSeconds end = utcYearStart(year + 1);
    const std::vector<TideEvent> padded = dropSmallPairs(
        curveExtremes(tables, reference, start - kYearPaddingSeconds, end + kYearPaddingSeconds));
    auto events = std::make_shared<std::vector<TideEvent>>();
    for (const TideEvent& e : padded) {
        if (e.utcSeconds >= start && e.utcSeconds < end) {
            events->push_back(e);
        }
    }
    entry.events = events;
    if (store_) {
        store_->put(tables, reference.index, year, events);
    }
    return *entry.events;
}

TideEvents tideEvents(const TideTables& tables, const TideStation& station, UtcSeconds fromUtc,
                      UtcSeconds toUtc, TideEventCache& cache) {
    TideEvents result;
    // An empty or reversed span gives an ok result with no events.
    if (fromUtc >= toUtc) {
        return result;
    }
    // Every year of the requested span must be covered; otherwise the first uncovered year is
    // reported and no events are returned. toUtc - 1 is used because the end is exclusive.
    for (int year = utcYearOf(fromUtc); year <= utcYearOf(toUtc - 1); ++year) {
        if (!tables.coversYear(year)) {
            result.uncoveredYear = year;
            return result;
        }
    }
    const TideStation& reference = tables.referenceOf(station);
    // Years that only the padding reaches are skipped below when uncovered, not reported.
    const UtcSeconds padding = station.isSubordinate() ? kSubordinatePaddingSeconds : 0;
    const UtcSeconds from = fromUtc - padding;
    const UtcSeconds to = toUtc + padding;
    for (int year = utcYearOf(from); year <= utcYearOf(to - 1); ++year) {
        if (!tables.coversYear(year)) {
            continue;
        }
        // A year's events are in time order: only those within the padded span are looked at.
        const std::vector<TideEvent>& events = cache.referenceYear(tables, reference, year);
        const auto first =
            std::lower_bound(events.begin(), events.end(), from,
                             [](const TideEvent& e, UtcSeconds t) { return e.utcSeconds < t; });
        for (auto e = first; e != events.end() && e->utcSeconds < to; ++e) {
            // The moved event is kept only if it falls in the unpadded span.
            const TideEvent moved = station.isSubordinate() ? subordinateEvent(station.offsets, *e) : *e;
            if (moved.utcSeconds >= fromUtc && moved.utcSeconds < toUtc) {
                result.events.push_back(moved);
            }
        }
    }
    // Highs and lows can have different time offsets, so moved events may be out of order; the
    // stable sort restores time order and keeps ties as found.
    std::stable_sort(result.events.begin(), result.events.end(),
                     [](const TideEvent& a, const TideEvent& b) { return a.utcSeconds < b.utcSeconds; });
    return result;
}

} // namespace biteclock
