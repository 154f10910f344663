#pragma once

#include <QColor>
#include <QPalette>

class QChart;

/// The colours a chart takes from the window it sits in, so that it reads under a light or a dark
/// desktop palette alike. The plot area's own fill stays the caller's.
struct ChartPalette {
    QColor background; ///< behind the titles and the axes: the window's colour
    QColor text;       ///< titles, axis labels and the legend, 4.5:1 against the background
    QColor line;       ///< the axes' lines, 3:1 against the background
    QColor grid;       ///< grid lines drawn on the background, softer than the axes
    QColor focus;      ///< the keyboard focus, 3:1 against the background

    /// The colours of a widget palette's active group.
    static ChartPalette of(const QPalette& palette);
};

/// Gives the chart's background, title, axes (labels, titles, lines, grid) and legend the palette's
/// colours.
void applyChartPalette(QChart* chart, const ChartPalette& colours);
