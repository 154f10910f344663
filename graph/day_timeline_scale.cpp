/*
 * Turns one day's data into drawing positions. forWidget measures the font and the widest height
 * label to lay out the plot and, inside it, the curve area; the resulting scale maps minutes to x
 * and metres to y. shownHeightRange pads the curve's extremes, heightTicks picks round values in
 * the shown unit inside that range, and ticksApart thins them once a scale exists to measure their
 * spacing. forWidget uses the ticks' text only to size the left margin.
 */
#include "day_timeline_scale.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMinutesPerDay = 1440;

/// The fewest decimals that write `step` exactly (0.25 -> 2, 5 -> 0).
int decimalsOf(double step) {
    // Example: 0.25 scales to 0.25, 2.5 and 25, so the answer is 2. The 1e-6 tolerance absorbs
    // float error such as 0.1 times 10; a step that needs more than three decimals gets 4.
    for (int decimals = 0; decimals < 4; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-6) {
            return decimals;
        }
    }
    return 4;
}

/// The least round step of at least a quarter of `span`: two to five ticks fit in it.
double roundStep(double span) {
    const double rough = span / 4;
    // Example: a span of 6 gives rough 1.5 and power 1, so the first multiple at least 1.5 is 2. A
    // step of at least a quarter of the span leaves room for at most five ticks.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double multiple : {1.0, 2.0, 2.5, 5.0}) {
        if (multiple * power >= rough) {
            return multiple * power;
        }
    }
    // Reached when rough is above five times its power: a span of 3.3 gives rough 0.825 and power
    // 0.1, and every multiple up to 0.5 is too small, so the step is 1.
    return 10 * power;
}

} // namespace

std::optional<HeightRange> shownHeightRange(const std::vector<QPointF>& curve) {
    if (curve.empty()) {
        return std::nullopt;
    }
    const auto [lowest, highest] = std::minmax_element(
        curve.begin(), curve.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    const double span = highest->y() - lowest->y();
    // Example: lowest 0.2, highest 2.2 gives a margin of 0.1 and a range of 0.1 to 2.3. A flat
    // curve gets half a metre each way so the range never has zero span.
    const double margin = span > 0 ? span / 20 : 0.5;
    return HeightRange{lowest->y() - margin, highest->y() + margin};
}

std::vector<HeightTick> heightTicks(const HeightRange& range, double heightScale, const QString& units) {
    const double low = range.lowM * heightScale;
    const double high = range.highM * heightScale;
    std::vector<HeightTick> ticks;
    // Written as a negated comparison so that NaN bounds are rejected too; a zero or negative
    // heightScale also gives no ticks.
    if (!(high > low) || !std::isfinite(low) || !std::isfinite(high)) {
        return ticks;
    }
    const double step = roundStep(high - low);
    const int decimals = decimalsOf(step);
    // Counted in whole steps, so that no sum of rounded steps drifts off the round values.
    for (double n = std::ceil(low / step - 1e-9); n * step <= high + step * 1e-9; ++n) {
        // ceil of a small negative number yields -0.0, and -0.0 times step would print as "-0";
        // comparing equal to 0 turns it into a plain zero.
        const double value = n == 0 ? 0.0 : n * step;
        ticks.push_back(
            {value / heightScale, QString::number(value, 'f', decimals) + QLatin1Char(' ') + units});
    }
    return ticks;
}

std::vector<HeightTick> ticksApart(const std::vector<HeightTick>& ticks, const DayTimelineScale& scale,
                                   double gap) {
    if (ticks.size() < 2) {
        return ticks;
    }
    // The ticks are evenly spaced, so one stride serves them all.
    const double apart = std::abs(scale.yOfHeight(ticks[1].heightM) - scale.yOfHeight(ticks[0].heightM));
    // Example: a gap of 20 px with ticks 8 px apart gives a stride of ceil(2.5) = 3, keeping every
    // third. Ticks at the same y keep only the first.
    const std::size_t stride =
        apart > 0 ? static_cast<std::size_t>(std::max(1.0, std::ceil(gap / apart))) : ticks.size();
    std::vector<HeightTick> kept;
    for (std::size_t i = 0; i < ticks.size(); i += stride) {
        kept.push_back(ticks[i]);
    }
    return kept;
}

DayTimelineScale::DayTimelineScale(const QRectF& plot, const QRectF& curveArea, const HeightRange& heights)
    : plot_(plot)
    , curveArea_(curveArea)
    , heights_(heights) {}

DayTimelineScale DayTimelineScale::forWidget(QSizeF size, const QFontMetricsF& metrics,
                                             const DayTimelineData& data) {
    const double line = metrics.height();
    // The padding is a quarter line, rounded up to whole pixels like the margins built from it.
    const double pad = std::ceil(line / 4);
    const std::optional<HeightRange> range = shownHeightRange(data.tideCurve);
    // The hour labels are centred on their ticks: half of "00" hangs out left of the plot and half
    // of "24" right of it.
    double labelWidth = metrics.horizontalAdvance(QStringLiteral("00")) / 2;
    if (range) {
        for (const HeightTick& tick : heightTicks(*range, data.heightScale, data.unitsText)) {
            labelWidth = std::max(labelWidth, metrics.horizontalAdvance(tick.text));
        }
    }
    // The left margin fits the widest label, whether the half "00" or a height label, with padding
    // on both sides.
    const double left = std::ceil(labelWidth + 2 * pad);
    const double right = std::ceil(metrics.horizontalAdvance(QStringLiteral("24")) / 2 + pad);
    const double top = data.caption.isEmpty() ? pad : std::ceil(line + pad);
    const double bottom = std::ceil(line + pad);
    const QRectF plot(left, top, std::max(0.0, size.width() - left - right),
                      std::max(0.0, size.height() - top - bottom));
    // One line and padding above the curve for the high waters' times, two lines and padding below
    // for the low waters' times and the periods' names. When that leaves less than a third of the
    // plot, the curve takes its middle two thirds instead.
    QRectF curve = plot.adjusted(0, line + pad, 0, -(2 * line + pad));
    if (curve.height() < plot.height() / 3) {
        curve = plot.adjusted(0, plot.height() / 6, 0, -plot.height() / 6);
    }
    // Without a curve the default range of 0 to 1 m stands in, so yOfHeight still has a non-zero
    // span.
    return DayTimelineScale(plot, curve, range.value_or(HeightRange{}));
}

double DayTimelineScale::xOfMinute(double minute) const {
    return plot_.left() + plot_.width() * minute / kMinutesPerDay;
}

double DayTimelineScale::yOfHeight(double heightM) const {
    const double span = heights_.highM - heights_.lowM;
    // A zero or negative span puts every height halfway up. Since y grows downward, the share is
    // taken off the bottom.
    const double share = span > 0 ? (heightM - heights_.lowM) / span : 0.5;
    return curveArea_.bottom() - share * curveArea_.height();
}
