#pragma once

#include "day_timeline_data.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

/// The heights the tide curve's area spans, in metres, its margins included.
struct HeightRange {
    double lowM = 0;
    double highM = 1;
};

/// The lowest and highest point of a curve with a small margin (a twentieth of the range, half a
/// metre for a flat curve) above and below; none for an empty curve.
std::optional<HeightRange> shownHeightRange(const std::vector<QPointF>& curve);

/// A height the plot marks at its left edge.
struct HeightTick {
    double heightM = 0; ///< where, in metres
    QString text;       ///< the height in the shown unit with the unit, e.g. "1.5 m", "4 ft"
};

/// Two to five round heights (steps of 1, 2, 2.5 or 5 times a power of ten in the shown unit)
/// inside `range`. `heightScale` turns metres into the shown unit, `units` names it.
std::vector<HeightTick> heightTicks(const HeightRange& range, double heightScale, const QString& units);

class DayTimelineScale;

/// Every n-th of `ticks`, the fewest left out so that the kept ones lie at least `gap` apart in y
/// (the first is always kept).
std::vector<HeightTick> ticksApart(const std::vector<HeightTick>& ticks, const DayTimelineScale& scale,
                                   double gap);

/// Where the day timeline draws: the plot (the shaded day, midnight at its left edge and the next
/// midnight at its right) and, inside it, the area the tide curve is scaled to.
class DayTimelineScale {
public:
    DayTimelineScale(const QRectF& plot, const QRectF& curveArea, const HeightRange& heights);

    /// The places in a widget of `size` drawn in the font of `metrics`: the caption line above the
    /// plot (when there is a caption), the hour labels under it, the height labels left of it, and
    /// a line of room above the curve for the high waters' times and two under it for the low
    /// waters' times and the periods' names.
    static DayTimelineScale forWidget(QSizeF size, const QFontMetricsF& metrics, const DayTimelineData& data);

    /// The x of a minute of the day (0 at the plot's left edge, 1440 at its right); minutes outside
    /// the day fall outside the plot.
    double xOfMinute(double minute) const;
    /// The y of a height in metres: the range's top at the curve area's top, its bottom at its bottom.
    double yOfHeight(double heightM) const;

    QRectF plot() const { return plot_; }
    QRectF curveArea() const { return curveArea_; }
    HeightRange heights() const { return heights_; }

private:
    QRectF plot_;
    QRectF curveArea_;
    HeightRange heights_;
};
