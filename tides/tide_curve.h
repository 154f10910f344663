#pragma once

#include "tide_tables.h"

#include <vector>

namespace biteclock {

/// A reference station's tide over one year, as the tables give it for that year:
/// height(t) = datum offset + sum of f * H * cos(speed * (t - t0) + V - kappa), t0 = 1 January 00:00
/// UTC of the year, with f and V that year's node factor and equilibrium argument.
class YearCurve {
public:
    /// `station` must be a reference station and `year` one the tables cover.
    YearCurve(const TideTables& tables, const TideStation& station, int year);

    int year() const { return year_; }
    UtcSeconds start() const { return start_; }

    /// Height in metres above the station's datum at `utcSeconds` (any instant; the year's own
    /// coefficients are used even outside the year).
    double heightM(double utcSeconds) const;
    /// Rate of change of the height, metres per hour.
    double slopeMPerHour(double utcSeconds) const;

private:
    struct Term {
        double amplitudeM;      ///< f * H
        double speedRadPerHour; ///< omega
        double phaseRad;        ///< V - kappa
    };

    friend class YearCurveSampler;

    int year_;
    UtcSeconds start_;
    double datumOffsetM_;
    std::vector<Term> terms_;
};

/// Steps through a YearCurve at a fixed step, turning each term's phase by the step's angle
/// instead of calling cos and sin at every sample; the phases are set afresh every `kResync` steps
/// so rounding cannot build up.
class YearCurveSampler {
public:
    YearCurveSampler(const YearCurve& curve, double fromUtcSeconds, double stepSeconds);

    double time() const { return time_; }
    double slopeMPerHour() const;
    void advance();

private:
    static constexpr int kResync = 64;

    void resync();

    const YearCurve& curve_;
    double from_;
    double step_;
    double time_;
    long steps_ = 0;
    std::vector<double> cos_, sin_, stepCos_, stepSin_;
};

} // namespace biteclock
