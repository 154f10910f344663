#pragma once

#include "tide_events.h"
#include "tide_tables.h"

#include <optional>
#include <string_view>
#include <vector>

namespace biteclock {

/// Where the tide stands at an instant, as an angler groups trips by it.
enum class TideStage : std::uint8_t { Rising, Falling, NearHigh, NearLow };

/// Within this many seconds of a high or low water the tide counts as near it.
inline constexpr UtcSeconds kNearTideSeconds = 3600;

/// "rising", "falling", "near high", "near low"
std::string_view tideStageText(TideStage stage);

/// The tide at one instant: its height, whether it is rising, and the high and low waters around it.
struct TideAt {
    double heightM = 0;
    bool rising = false;
    TideStage stage = TideStage::Rising;
    TideEvent previous; ///< the last high or low water before the instant
    TideEvent next;     ///< the first one at or after it
    TideEvent nearestHigh;
    TideEvent nearestLow;
};

/// The tide at `utcSeconds`; none when the tables do not cover the days around it or the station
/// has no high and low water near it.
std::optional<TideAt> tideAt(const TideTables& tables, const TideStation& station, UtcSeconds utcSeconds,
                             TideEventCache& cache);

/// A point of a tide curve.
struct TidePoint {
    UtcSeconds utcSeconds = 0;
    double heightM = 0;
};

/// The station's curve from `fromUtc` to `toUtc` (both included) every `stepSeconds`. A reference
/// station's is its harmonic curve; a subordinate's follows its reference's shape between their
/// matching high and low waters, stretched to the subordinate's times and heights. Empty when the
/// tables do not cover the span.
std::vector<TidePoint> tideCurve(const TideTables& tables, const TideStation& station, UtcSeconds fromUtc,
                                 UtcSeconds toUtc, UtcSeconds stepSeconds, TideEventCache& cache);

} // namespace biteclock
