/*
 * Finds where an altitude function crosses a threshold within one hour by fitting a quadratic
 * through three samples, and classes a day with no crossing by the sign of its last value.
 * crossHorizon repeats scanHorizon's hour loop over a stored HorizonSamples and takes z off each
 * stored value, so one sampling serves several thresholds.
 */
#include "horizon_scan.h"

#include <cmath>

namespace biteclock {

std::optional<ClockTime> hourEvent(int c0, double v0, double v1, double v2) {
    // These are the coefficients of a*e*e + b*e + v0 through (0, v0), (0.5, v1) and (1, v2), where
    // e is the fraction of the hour.
    const double a = 2 * v2 - 4 * v1 + 2 * v0;
    const double b = 4 * v1 - 3 * v0 - v2;
    double e = 0;
    if (a == 0) {
        // The three values lie on a straight line: a*e*e vanishes and b*e + v0 = 0.
        if (b == 0) {
            return std::nullopt;
        }
        e = -v0 / b;
    } else {
        double d = b * b - 4 * a * v0;
        if (d < 0) {
            return std::nullopt;
        }
        d = std::sqrt(d);
        // The + root is tried first; if it falls outside 0 to 1, the other root is taken as it is.
        e = (-b + d) / (2 * a);
        if (e > 1 || e < 0) {
            e = (-b - d) / (2 * a);
        }
    }
    // Half a minute for rounding, held in single precision as the published tables were.
    const double halfMinute = static_cast<double>(1.0f / 120.0f);
    // Worked example: c0 = 5 and e = 0.75 give t3 = 5.7583, which makes 05:45.
    const double t3 = c0 + e + halfMinute;
    int h3 = static_cast<int>(std::floor(t3));
    int m3 = static_cast<int>(std::floor((t3 - h3) * 60));
    // A root at the very end of hour 23 reaches 24 and is shown as hour 0.
    if (h3 == 24) {
        h3 = 0;
    }
    if (m3 == 60) {
        m3 = 0;
    }
    return ClockTime{h3, m3};
}

DayOutcome outcomeOf(bool anyEvent, double endValue) {
    if (anyEvent) {
        return DayOutcome::Events;
    }
    if (endValue < 0) {
        return DayOutcome::StaysDown;
    }
    if (endValue > 0) {
        return DayOutcome::StaysUp;
    }
    return DayOutcome::Undetermined;
}

HorizonDay crossHorizon(const HorizonSamples& samples, double z) {
    HorizonDay day;
    double v2 = 0;
    for (int c0 = 0; c0 < 24; ++c0) {
        // v2 is kept outside the loop so that the last hour's end value is still there after the
        // loop.
        const double v0 = samples.atHourStart[c0] - z;
        v2 = samples.atHourStart[c0 + 1] - z;
        // The middle value is evaluated only when v0 and v2 differ in sign, as it is in
        // scanHorizon.
        noteCrossing(day, c0, v0, v2, [&] {
            const double dec1 = samples.middleDeclination[c0];
            const double h1 = samples.middleHourAngle[c0];
            return samples.sinLat * std::sin(dec1) + samples.cosLat * std::cos(dec1) * std::cos(h1) - z;
        });
    }
    day.endValue = v2;
    day.outcome = outcomeOf(day.rise || day.set, v2);
    return day;
}

} // namespace biteclock
