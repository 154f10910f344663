#pragma once

#include "tide_dump.h"

#include <cstdint>
#include <vector>

namespace tidetest {

/// A high or low water found by brute force from the dump's numbers.
struct PlainExtreme {
    bool high = false;
    std::int64_t utcSeconds = 0;
    double heightM = 0;
};

/// Seconds since 1970 of 1 January 00:00 UTC of `year`, counted year by year.
std::int64_t januaryFirstSeconds(int year);

/// The station's height in metres at `utcSeconds` with the tables of `year`:
/// datum + sum of f * H * cos(speed * hours since 1 January of `year` + V - kappa).
double plainHeightM(const TideDump& dump, const DumpStation& station, int year, double utcSeconds);

/// The local maxima and minima of the curve with instants in [fromUtc, toUtc), each year's part
/// from that year's tables: sampled every minute, refined by golden section to under half a second.
/// A turning point that falls after midnight on 1 January on the old year's curve and before it on the
/// new year's is taken from the new year's curve.
std::vector<PlainExtreme> plainExtremes(const TideDump& dump, const DumpStation& station,
                                        std::int64_t fromUtc, std::int64_t toUtc);

/// Makes highs and lows alternate (keeping the higher high, the lower low) and removes, smallest
/// first, adjacent pairs less than `smallestM` apart in height.
std::vector<PlainExtreme> withoutSmallPairs(std::vector<PlainExtreme> extremes, double smallestM);

} // namespace tidetest
