/*
 * A Qt widget that draws one day across minutes 0 to 1440. It shows night and daylight shading, a
 * three-hourly grid, major and minor fishing bands, a tide curve with high and low water markers,
 * a line for the current time, and labels. setData stores the day, refreshes the accessible
 * description and tooltip, and requests a new layout and repaint. Each paint asks DayTimelineScale
 * for the geometry afresh and draws back to front: shading, grid, bands, curve, now line, tides,
 * words. The size hints add room for hour labels and text lines to the margins laid out in a very
 * large widget.
 */
#include "day_timeline.h"

#include "colour_contrast.h"
#include "day_timeline_spans.h"
#include "day_timeline_text.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinutesPerDay = 1440;
constexpr int kGridMinutes = 180;

/// Lines and markers grow with the font, so that a large font or scale does not leave them thin.
double lineWidth(const QFontMetricsF& metrics) {
    // A line height of 20 gives round(2.5) = 3, and a line height of 12 gives 2, the least width
    // allowed.
    return std::max(2.0, std::round(metrics.height() / 8));
}

/// Text that reads on a see-through band, whether it lies over the day or the night.
QColor textOnBand(const QColor& text, const QColor& band, const DayTimelineColours& colours) {
    using colour_contrast::over;
    using colour_contrast::readableOn;
    // The text colour is passed through readableOn against the band over the day, and that result
    // again against the band over the night, so one pen serves a band lying on either background.
    const QColor onDay = readableOn(text, over(band, colours.day));
    return readableOn(onDay, over(band, colours.night));
}

QRectF minuteStripe(const DayTimelineScale& scale, const MinuteSpan& span) {
    // The stripe covers the plot's full height between the two minutes.
    const QRectF plot = scale.plot();
    return QRectF(QPointF(scale.xOfMinute(span.startMinute), plot.top()),
                  QPointF(scale.xOfMinute(span.endMinute), plot.bottom()));
}

/// Draws `text` centred on `x` with its top at `top`, kept inside the plot's width.
void drawTextAt(QPainter& painter, const QString& text, double x, double top, const QRectF& within) {
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(text);
    // The max keeps the upper bound from dropping below the left edge when the text is wider than
    // the plot. In a plot from 0 to 400, a 60-wide text at x = 390 starts at 340, and one at x =
    // 10 starts at 0.
    const double left =
        std::clamp(x - width / 2, within.left(), std::max(within.left(), within.right() - width));
    painter.drawText(QRectF(left, top, width + 1, metrics.height()), Qt::AlignLeft | Qt::AlignTop, text);
}

} // namespace

DayTimeline::DayTimeline(QWidget* parent)
    : QWidget(parent) {
    setAccessibleName(tr("Tide and fishing times"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void DayTimeline::setData(const DayTimelineData& data) {
    data_ = data;
    const QString described = day_timeline_text::description(data_);
    setAccessibleDescription(described);
    setToolTip(described);
    // The size hints depend on data_ through sizeAround, so the layout is asked again.
    updateGeometry();
    update();
}

DayTimelineScale DayTimeline::scale() const {
    // The scale is rebuilt from the current size, font and data on each call; it is not cached.
    return DayTimelineScale::forWidget(QSizeF(size()), QFontMetricsF(font()), data_);
}

DayTimelineColours DayTimeline::colours() const {
    return DayTimelineColours::of(palette());
}

QSize DayTimeline::sizeHint() const {
    // The hint is 480 by 160, grown where the font needs 24 hour labels across the plot and 4
    // lines down the curve.
    return QSize(480, 160).expandedTo(sizeAround(24, 4));
}

QSize DayTimeline::minimumSizeHint() const {
    // The nine hour labels apart by half a label, and a curve that still shows its shape.
    return sizeAround(12, 2);
}

QSize DayTimeline::sizeAround(double plotInHourLabels, double curveInLines) const {
    // The margins as laid out in a roomy widget: they depend on the font and the labels only.
    const QFontMetricsF metrics(font());
    // In a 10000 square the margins are laid out in full, so whatever is not plot or curve area is
    // margin. For example, a plot 9900 wide gives 100 across; adding 12 labels of "00" at 14 each
    // gives a width of 268.
    const QSizeF roomy(10000, 10000);
    const DayTimelineScale laidOut = DayTimelineScale::forWidget(roomy, metrics, data_);
    const double across = roomy.width() - laidOut.plot().width();
    const double down = roomy.height() - laidOut.curveArea().height();
    return QSize(static_cast<int>(
                     std::ceil(across + plotInHourLabels * metrics.horizontalAdvance(QStringLiteral("00")))),
                 static_cast<int>(std::ceil(down + curveInLines * metrics.height())));
}

void DayTimeline::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new font changes the margins, the size hints and the line widths.
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        update();
    }
}

void DayTimeline::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const DayTimelineScale where = scale();
    const DayTimelineColours shades = colours();
    painter.fillRect(rect(), shades.background);
    // A widget too small for a plot shows only the background.
    if (where.plot().isEmpty()) {
        return;
    }
    drawShading(painter, where, shades);
    drawGrid(painter, where, shades);
    drawBands(painter, where, shades);
    drawCurve(painter, where, shades);
    // The now line is drawn after the curve and before the tides, so the markers and their times
    // sit above it. Minutes outside 0 to 1440 are not drawn.
    if (data_.nowMinute && *data_.nowMinute >= 0 && *data_.nowMinute <= kMinutesPerDay) {
        const double x = where.xOfMinute(*data_.nowMinute);
        painter.setPen(QPen(shades.now, lineWidth(QFontMetricsF(font())), Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(x, where.plot().top()), QPointF(x, where.plot().bottom()));
    }
    drawTides(painter, where, shades);
    drawWords(painter, where, shades);
}

std::vector<HeightTick> DayTimeline::shownTicks(const HeightRange& range, const DayTimelineScale& scale,
                                                const QFontMetricsF& metrics) const {
    // The grid and the labels both call this, so every height line gets a label.
    return ticksApart(heightTicks(range, data_.heightScale, data_.unitsText), scale, metrics.height());
}

void DayTimeline::drawShading(QPainter& painter, const DayTimelineScale& scale,
                              const DayTimelineColours& colours) const {
    // The whole plot starts as night, and daylight spans are painted over it.
    painter.fillRect(scale.plot(), colours.night);
    for (const MinuteSpan& span : daylightSpans(data_)) {
        painter.fillRect(minuteStripe(scale, span), colours.day);
    }
}

void DayTimeline::drawGrid(QPainter& painter, const DayTimelineScale& scale,
                           const DayTimelineColours& colours) const {
    const QRectF plot = scale.plot();
    painter.setPen(QPen(colours.grid, 1));
    // Lines fall at 180, 360 and so on up to 1260, seven in all; the frame covers the plot's two
    // edges.
    for (int minute = kGridMinutes; minute < kMinutesPerDay; minute += kGridMinutes) {
        const double x = scale.xOfMinute(minute);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    // Height lines appear only when shownHeightRange finds a range for the curve.
    if (const std::optional<HeightRange> range = shownHeightRange(data_.tideCurve)) {
        for (const HeightTick& tick : shownTicks(*range, scale, QFontMetricsF(font()))) {
            const double y = scale.yOfHeight(tick.heightM);
            painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
    }
}

void DayTimeline::drawBands(QPainter& painter, const DayTimelineScale& scale,
                            const DayTimelineColours& colours) const {
    const QFontMetricsF metrics(font());
    // The pad is a quarter of a line height, rounded up.
    const double pad = std::ceil(metrics.height() / 4);
    const QRectF plot = scale.plot();
    const auto drawKind = [&](const std::array<std::optional<DayTimelineBand>, 2>& periods,
                              const QColor& fill, const QString& name) {
        for (const std::optional<DayTimelineBand>& period : periods) {
            // A missing period, or one that clippedToDay leaves with no span, draws nothing.
            const std::optional<MinuteSpan> span = period ? clippedToDay(*period) : std::nullopt;
            if (!span) {
                continue;
            }
            const QRectF stripe = minuteStripe(scale, *span);
            painter.fillRect(stripe, fill);
            // Named only where the name fits inside the band.
            if (metrics.horizontalAdvance(name) + pad <= stripe.width()) {
                painter.setPen(textOnBand(colours.text, fill, colours));
                // The name sits along the bottom of the plot, half a pad above the frame.
                const QRectF line(stripe.left(), plot.bottom() - metrics.height() - pad / 2, stripe.width(),
                                  metrics.height());
                painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop, name);
            }
        }
    };
    drawKind(data_.majorPeriods, colours.major, tr("Major"));
    drawKind(data_.minorPeriods, colours.minor, tr("Minor"));
    // The frame is drawn after the bands so their fills do not cover it.
    painter.setPen(QPen(colours.frame, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
}

void DayTimeline::drawCurve(QPainter& painter, const DayTimelineScale& scale,
                            const DayTimelineColours& colours) const {
    if (data_.tideCurve.empty()) {
        return;
    }
    QPainterPath path;
    path.moveTo(scale.xOfMinute(data_.tideCurve.front().x()), scale.yOfHeight(data_.tideCurve.front().y()));
    for (const QPointF& point : data_.tideCurve) {
        path.lineTo(scale.xOfMinute(point.x()), scale.yOfHeight(point.y()));
    }
    painter.save();
    // Clipping keeps any part of the curve beyond the plot out of the margins and labels.
    painter.setClipRect(scale.plot());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(colours.curve, lineWidth(QFontMetricsF(font())), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

void DayTimeline::drawTides(QPainter& painter, const DayTimelineScale& scale,
                            const DayTimelineColours& colours) const {
    if (data_.tideCurve.empty()) {
        return;
    }
    const QFontMetricsF metrics(font());
    // The marker size is a third of a line height, and at least 3.
    const double size = std::max(3.0, metrics.height() / 3);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const DayTimelineTide& tide : data_.tideEvents) {
        if (tide.minute < 0 || tide.minute > kMinutesPerDay) {
            continue;
        }
        const double x = scale.xOfMinute(tide.minute);
        const double y = scale.yOfHeight(tide.heightM);
        // A triangle pointing up at a high water and down at a low one, its time beyond its tip.
        const double tip = tide.isHigh ? -size : size;
        const QPolygonF marker{QPointF(x, y + tip), QPointF(x - size * 0.8, y - tip * 0.5),
                               QPointF(x + size * 0.8, y - tip * 0.5)};
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.curve);
        painter.drawPolygon(marker);
        painter.setPen(colours.text);
        // A high water's time goes above its tip and a low water's below it.
        const double top = tide.isHigh ? y - size - metrics.height() : y + size;
        drawTextAt(painter, day_timeline_text::tideTimeText(tide), x, top, scale.plot());
    }
    painter.restore();
}

void DayTimeline::drawWords(QPainter& painter, const DayTimelineScale& scale,
                            const DayTimelineColours& colours) const {
    const QFontMetricsF metrics(font());
    const QRectF plot = scale.plot();
    const double pad = std::ceil(metrics.height() / 4);
    painter.setPen(colours.text);
    if (!data_.caption.isEmpty()) {
        // The caption runs along the top line from the plot's left edge, elided to the width left
        // after one pad.
        const QString shown = metrics.elidedText(data_.caption, Qt::ElideRight, width() - plot.left() - pad);
        painter.drawText(QRectF(plot.left(), 0, width() - plot.left(), metrics.height()),
                         Qt::AlignLeft | Qt::AlignTop, shown);
    }
    // This gives nine ticks and labels at hours 00, 03, …, 24, each centred on its minute below
    // the plot.
    for (int minute = 0; minute <= kMinutesPerDay; minute += kGridMinutes) {
        const double x = scale.xOfMinute(minute);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + pad / 2));
        const QString hour = QStringLiteral("%1").arg(minute / 60, 2, 10, QLatin1Char('0'));
        const double labelWidth = metrics.horizontalAdvance(hour);
        painter.drawText(
            QRectF(x - labelWidth / 2, plot.bottom() + pad / 2, labelWidth + 1, metrics.height()),
            Qt::AlignLeft | Qt::AlignTop, hour);
    }
    // Height labels are right-aligned in the left margin, ending one pad before the plot. Without
    // a curve range, noCurveText is shown centred in the muted colour instead.
    if (const std::optional<HeightRange> range = shownHeightRange(data_.tideCurve)) {
        for (const HeightTick& tick : shownTicks(*range, scale, metrics)) {
            const QRectF label(0, scale.yOfHeight(tick.heightM) - metrics.height() / 2, plot.left() - pad,
                               metrics.height());
            painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, tick.text);
        }
    } else if (!data_.noCurveText.isEmpty()) {
        painter.setPen(colours.muted);
        const QString shown = metrics.elidedText(data_.noCurveText, Qt::ElideRight, plot.width() - 2 * pad);
        painter.drawText(plot, Qt::AlignCenter, shown);
    }
}
