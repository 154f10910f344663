/*
 * Evaluates a reference station's harmonic tide for one year and steps through it cheaply. The
 * YearCurve constructor folds each harmonic with that year's node factor and equilibrium argument
 * into a Term of amplitude, angular speed and phase. After that, heightM and slopeMPerHour only
 * sum cosines, or their derivatives, over the hours since the year's start. YearCurveSampler reads
 * those terms as a friend and holds each term's current cos and sin, and advance rotates them by a
 * fixed step angle; every kResync steps, resync recomputes them from the curve directly. The
 * sampler keeps a reference to the curve, so the curve must outlive it.
 */
#include "tide_curve.h"

#include <cmath>
#include <numbers>

namespace biteclock {

namespace {

constexpr double kRadPerDegree = std::numbers::pi / 180.0;

} // namespace

YearCurve::YearCurve(const TideTables& tables, const TideStation& station, int year)
    : year_(year)
    , start_(utcYearStart(year))
    , datumOffsetM_(station.datumOffsetM) {
    // Index into the per-year tables: with firstYear 1970, year 2025 gives 55. There is no range
    // check here, so this relies on the header's precondition that the tables cover `year`.
    const auto y = static_cast<std::size_t>(year - tables.firstYear);
    terms_.reserve(station.harmonics.size());
    for (const TideHarmonic& h : station.harmonics) {
        const TideConstituent& c = tables.constituents[h.constituent];
        // Degrees become radians once here, so the evaluators need no conversion; the epoch is
        // subtracted as the phase lag.
        terms_.push_back({c.nodeFactors[y] * h.amplitudeM, c.speedDegreesPerHour * kRadPerDegree,
                          (c.equilibriumDegrees[y] - h.epochDegrees) * kRadPerDegree});
    }
}

double YearCurve::heightM(double utcSeconds) const {
    // Hours can be negative or run past the year, because the same coefficients apply at any
    // instant.
    const double hours = (utcSeconds - static_cast<double>(start_)) / 3600.0;
    double sum = datumOffsetM_;
    for (const Term& t : terms_) {
        sum += t.amplitudeM * std::cos(t.speedRadPerHour * hours + t.phaseRad);
    }
    return sum;
}

double YearCurve::slopeMPerHour(double utcSeconds) const {
    const double hours = (utcSeconds - static_cast<double>(start_)) / 3600.0;
    double sum = 0;
    for (const Term& t : terms_) {
        // The derivative of A cos(wt + p) is -A w sin(wt + p); with w in radians per hour the sum
        // comes out in metres per hour.
        sum -= t.amplitudeM * t.speedRadPerHour * std::sin(t.speedRadPerHour * hours + t.phaseRad);
    }
    return sum;
}

YearCurveSampler::YearCurveSampler(const YearCurve& curve, double fromUtcSeconds, double stepSeconds)
    : curve_(curve)
    , from_(fromUtcSeconds)
    , step_(stepSeconds)
    , time_(fromUtcSeconds) {
    const std::size_t n = curve.terms_.size();
    cos_.resize(n);
    sin_.resize(n);
    stepCos_.resize(n);
    stepSin_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The turn each term makes in one step: a 600 s step gives a sixth of the term's hourly
        // speed.
        const double angle = curve.terms_[i].speedRadPerHour * stepSeconds / 3600.0;
        stepCos_[i] = std::cos(angle);
        stepSin_[i] = std::sin(angle);
    }
    // Seeds cos_ and sin_ at the starting instant so the first slopeMPerHour call is exact.
    resync();
}

void YearCurveSampler::resync() {
    const double hours = (time_ - static_cast<double>(curve_.start_)) / 3600.0;
    for (std::size_t i = 0; i < cos_.size(); ++i) {
        const YearCurve::Term& t = curve_.terms_[i];
        const double a = t.speedRadPerHour * hours + t.phaseRad;
        cos_[i] = std::cos(a);
        sin_[i] = std::sin(a);
    }
}

// Gives the same sum as YearCurve::slopeMPerHour at time_, but uses the rotated sines instead of
// calling sin.
double YearCurveSampler::slopeMPerHour() const {
    double sum = 0;
    for (std::size_t i = 0; i < cos_.size(); ++i) {
        const YearCurve::Term& t = curve_.terms_[i];
        sum -= t.amplitudeM * t.speedRadPerHour * sin_[i];
    }
    return sum;
}

void YearCurveSampler::advance() {
    ++steps_;
    // The time is computed from the step count rather than by adding step_ repeatedly, so it
    // carries no accumulated rounding.
    time_ = from_ + static_cast<double>(steps_) * step_;
    // On every 64th step the phases are recomputed exactly, and the rotation below is skipped.
    if (steps_ % kResync == 0) {
        resync();
        return;
    }
    for (std::size_t i = 0; i < cos_.size(); ++i) {
        // These are the angle-addition formulas. Both new values are computed before either is
        // stored, because each one uses the old cos and sin.
        const double c = cos_[i] * stepCos_[i] - sin_[i] * stepSin_[i];
        const double s = sin_[i] * stepCos_[i] + cos_[i] * stepSin_[i];
        cos_[i] = c;
        sin_[i] = s;
    }
}

} // namespace biteclock
