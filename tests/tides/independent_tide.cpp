/*
 * Computes tide heights and high and low waters by brute force from the dump's numbers, to check
 * the library against. plainHeightM sums the harmonic terms with one year's node factors and
 * equilibrium arguments. plainExtremes walks each dumped year that the span touches. For each year
 * it samples that year's part every minute in appendYear and sharpens each turn with
 * goldenExtreme. At each 1 January strictly inside the span it first calls appendLostTurn, so the
 * output vector stays in time order. withoutSmallPairs then post-processes such a list on its own.
 */
#include "independent_tide.h"

#include <cmath>
#include <limits>

namespace tidetest {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Sampling step, and also the padding added before and after each year's part so a turn in its
// first or last minute still has two neighbours.
constexpr double kSampleSeconds = 60;
// The search stops once its bracket is narrower than this, so the returned midpoint lies within a
// quarter second of every point still bracketed.
constexpr double kGoldenSeconds = 0.5;

// Gregorian rule: 2000 is a leap year, 1900 is not.
bool leapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Walks one year at a time from 1970 down or up, and returns the year whose 1 January is at or
// before utcSeconds and whose next 1 January is after it.
int yearOf(std::int64_t utcSeconds) {
    int year = 1970;
    while (januaryFirstSeconds(year) > utcSeconds) {
        --year;
    }
    while (januaryFirstSeconds(year + 1) <= utcSeconds) {
        ++year;
    }
    return year;
}

// The instant of the curve's maximum (or minimum) inside [a, b], by golden-section search.
double goldenExtreme(const TideDump& dump, const DumpStation& station, int year, double a, double b,
                     bool high) {
    // With c and d at the golden points, each narrowing reuses one of the two heights, so each
    // pass evaluates the curve once. For a=0, b=120 the points are c≈45.84 and d≈74.16.
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    // Negating the heights turns a minimum into a maximum, so one loop serves both kinds.
    const double sign = high ? 1.0 : -1.0;
    double c = b - ratio * (b - a);
    double d = a + ratio * (b - a);
    double fc = sign * plainHeightM(dump, station, year, c);
    double fd = sign * plainHeightM(dump, station, year, d);
    while (b - a > kGoldenSeconds) {
        // The larger value at c means the maximum lies in [a, d], so the old c becomes the new d;
        // otherwise the range keeps [c, b].
        if (fc > fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - ratio * (b - a);
            fc = sign * plainHeightM(dump, station, year, c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + ratio * (b - a);
            fd = sign * plainHeightM(dump, station, year, d);
        }
    }
    return 0.5 * (a + b);
}

void appendYear(const TideDump& dump, const DumpStation& station, int year, std::int64_t from,
                std::int64_t to, std::vector<PlainExtreme>& out) {
    const auto first = static_cast<double>(from) - kSampleSeconds;
    std::vector<double> heights;
    // The samples run from a minute before `from` to a minute after `to`.
    for (double t = first; t <= static_cast<double>(to) + kSampleSeconds; t += kSampleSeconds) {
        heights.push_back(plainHeightM(dump, station, year, t));
    }
    for (std::size_t i = 1; i + 1 < heights.size(); ++i) {
        // Strict on the left and non-strict on the right, so a flat top of two equal samples
        // counts once, at the first of them.
        const bool high = heights[i] > heights[i - 1] && heights[i] >= heights[i + 1];
        const bool low = heights[i] < heights[i - 1] && heights[i] <= heights[i + 1];
        if (!high && !low) {
            continue;
        }
        const double centre = first + static_cast<double>(i) * kSampleSeconds;
        const double at =
            goldenExtreme(dump, station, year, centre - kSampleSeconds, centre + kSampleSeconds, high);
        // Rounded to a whole second and kept only inside [from, to), so turns found in the padding
        // never leak into a neighbouring year's part. The height is taken again at the rounded
        // instant.
        const auto whole = static_cast<std::int64_t>(std::llround(at));
        if (whole >= from && whole < to) {
            out.push_back({high, whole, plainHeightM(dump, station, year, static_cast<double>(whole))});
        }
    }
}

// At midnight on 1 January the old year's curve may still run towards a turning point that the new
// year's curve has already passed: neither year's part holds it, and it is taken from the new year's
// curve, before midnight, unless the old year's part ends with one of that kind.
void appendLostTurn(const TideDump& dump, const DumpStation& station, int year, std::int64_t from,
                    std::vector<PlainExtreme>& out) {
    // Compares the old curve's slope in the second before midnight with the new curve's slope in
    // the second after it; equal directions mean no turn fell between the two curves.
    const auto midnight = static_cast<double>(januaryFirstSeconds(year));
    const bool oldRising =
        plainHeightM(dump, station, year - 1, midnight) > plainHeightM(dump, station, year - 1, midnight - 1);
    const bool newRising =
        plainHeightM(dump, station, year, midnight + 1) > plainHeightM(dump, station, year, midnight);
    if (oldRising == newRising) {
        return;
    }
    std::vector<double> h;
    // From a minute after midnight back to an hour before it, so a turn in the last minute is seen.
    for (int k = -1; k <= 61; ++k) {
        // h[k] holds the new year's curve at midnight − (k−1)·60 s, so the index runs backwards in
        // time: h[0] is a minute after midnight and h[1] is midnight.
        h.push_back(plainHeightM(dump, station, year, midnight - k * kSampleSeconds));
    }
    for (std::size_t k = 1; k + 1 < h.size(); ++k) {
        const bool high = h[k] > h[k - 1] && h[k] >= h[k + 1];
        const bool low = h[k] < h[k - 1] && h[k] <= h[k + 1];
        if (!high && !low) {
            continue;
        }
        // For k = 1 the centre is midnight itself. The bracket is capped at midnight so the search
        // stays on the new curve's part before 1 January.
        const double centre = midnight - (static_cast<double>(k) - 1) * kSampleSeconds;
        const auto whole = static_cast<std::int64_t>(
            std::llround(goldenExtreme(dump, station, year, centre - kSampleSeconds,
                                       std::min(midnight, centre + kSampleSeconds), high)));
        // Only the turn nearest midnight is tried. It is kept only if it follows the last extreme
        // in time and is of the other kind, which keeps the list in time order without a repeated
        // kind. It must also lie at or after `from` and before midnight.
        const bool afterLast = out.empty() || (out.back().utcSeconds < whole && out.back().high != high);
        if (afterLast && whole >= from && static_cast<double>(whole) < midnight) {
            out.push_back({high, whole, plainHeightM(dump, station, year, static_cast<double>(whole))});
        }
        return;
    }
}

} // namespace

// Years before 1970 give negative seconds, e.g. 1969 → −365·86400. 1972 gives (365+365)·86400 =
// 63072000.
std::int64_t januaryFirstSeconds(int year) {
    std::int64_t days = 0;
    for (int y = 1970; y < year; ++y) {
        days += leapYear(y) ? 366 : 365;
    }
    for (int y = year; y < 1970; ++y) {
        days -= leapYear(y) ? 366 : 365;
    }
    return days * 86400;
}

double plainHeightM(const TideDump& dump, const DumpStation& station, int year, double utcSeconds) {
    // Precondition: `year` lies in [startYear, startYear + yearCount), because it indexes the
    // per-year tables. Hours run from 1 January of `year`, so they are negative when
    // appendLostTurn evaluates a year's tables before its midnight.
    const auto y = static_cast<std::size_t>(year - dump.startYear);
    const double hours = (utcSeconds - static_cast<double>(januaryFirstSeconds(year))) / 3600.0;
    double height = station.datumOffsetM;
    for (std::size_t c = 0; c < dump.constituents.size(); ++c) {
        if (station.amplitudeM[c] == 0) {
            continue;
        }
        const DumpConstituent& k = dump.constituents[c];
        const double degrees =
            k.speedDegreesPerHour * hours + k.equilibriumDegrees[y] - station.epochDegrees[c];
        height += k.nodeFactors[y] * station.amplitudeM[c] * std::cos(degrees * kPi / 180.0);
    }
    return height;
}

std::vector<PlainExtreme> plainExtremes(const TideDump& dump, const DumpStation& station,
                                        std::int64_t fromUtc, std::int64_t toUtc) {
    std::vector<PlainExtreme> out;
    // Years outside the dump are skipped, so parts of the span they would cover yield no extremes.
    for (int year = yearOf(fromUtc); januaryFirstSeconds(year) < toUtc; ++year) {
        if (year < dump.startYear || year >= dump.startYear + dump.yearCount) {
            continue;
        }
        // A lost turn is looked for only at a 1 January strictly inside the span where the
        // previous year's tables exist. It runs before appendYear so it lands ahead of the new
        // year's extremes.
        if (januaryFirstSeconds(year) > fromUtc && year > dump.startYear) {
            appendLostTurn(dump, station, year, fromUtc, out);
        }
        const std::int64_t from = std::max(fromUtc, januaryFirstSeconds(year));
        const std::int64_t to = std::min(toUtc, januaryFirstSeconds(year + 1));
        appendYear(dump, station, year, from, to, out);
    }
    return out;
}

// The first pass merges runs of one kind, and a tie keeps the earlier one. The loop then removes
// the adjacent pair with the smallest gap below smallestM, taking the first on ties, and rescans
// because the removal creates new neighbours. For H1.0 L0.0 H0.50 L0.48 H0.49 L0.0 with a limit of
// 0.03, the 0.01 gap (0.48, 0.49) goes first, leaving 1.0 0.0 0.50 0.0. A gap exactly equal to
// smallestM stays.
std::vector<PlainExtreme> withoutSmallPairs(std::vector<PlainExtreme> extremes, double smallestM) {
    std::vector<PlainExtreme> kept;
    for (const PlainExtreme& e : extremes) {
        if (kept.empty() || kept.back().high != e.high) {
            kept.push_back(e);
        } else if (e.high ? e.heightM > kept.back().heightM : e.heightM < kept.back().heightM) {
            kept.back() = e;
        }
    }
    for (;;) {
        double smallest = std::numeric_limits<double>::infinity();
        std::size_t at = kept.size();
        for (std::size_t i = 0; i + 1 < kept.size(); ++i) {
            const double gap = std::fabs(kept[i].heightM - kept[i + 1].heightM);
            if (gap < smallestM && gap < smallest) {
                smallest = gap;
                at = i;
            }
        }
        if (at == kept.size()) {
            return kept;
        }
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(at),
                   kept.begin() + static_cast<std::ptrdiff_t>(at) + 2);
    }
}

} // namespace tidetest
