#pragma once

#include "day_timeline_colours.h"
#include "day_timeline_data.h"
#include "day_timeline_scale.h"

#include <QSize>
#include <QWidget>
#include <vector>

class QFontMetricsF;
class QPainter;

/// The 24 hours of one day, midnight to midnight from left to right: night and day shading, the
/// major and minor fishing periods as bands, the tide curve with its high and low waters, the hour
/// grid and, on today, a line at the present minute.
///
/// A passive plot: it draws the numbers it is given and computes nothing else (no clock, no zones,
/// no astronomy, no tides). The same day is written out as its accessible description and tooltip.
class DayTimeline : public QWidget {
    Q_OBJECT
public:
    explicit DayTimeline(QWidget* parent = nullptr);

    /// Replaces everything shown.
    void setData(const DayTimelineData& data);
    const DayTimelineData& data() const { return data_; }

    /// Where the timeline draws minutes and heights at its present size and font.
    DayTimelineScale scale() const;
    /// The colours it draws in under its present palette.
    DayTimelineColours colours() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// The widget's size for a plot `plotInHourLabels` times as wide as the label "00" and a curve
    /// area `curveInLines` lines of text high.
    QSize sizeAround(double plotInHourLabels, double curveInLines) const;

    /// The height ticks that fit apart in the curve area, each label a line of text from the next.
    std::vector<HeightTick> shownTicks(const HeightRange& range, const DayTimelineScale& scale,
                                       const QFontMetricsF& metrics) const;

    void drawShading(QPainter& painter, const DayTimelineScale& scale,
                     const DayTimelineColours& colours) const;
    void drawBands(QPainter& painter, const DayTimelineScale& scale, const DayTimelineColours& colours) const;
    void drawGrid(QPainter& painter, const DayTimelineScale& scale, const DayTimelineColours& colours) const;
    void drawCurve(QPainter& painter, const DayTimelineScale& scale, const DayTimelineColours& colours) const;
    void drawTides(QPainter& painter, const DayTimelineScale& scale, const DayTimelineColours& colours) const;
    void drawWords(QPainter& painter, const DayTimelineScale& scale, const DayTimelineColours& colours) const;

    DayTimelineData data_;
};
