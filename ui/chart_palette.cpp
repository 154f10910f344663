/*
 * Derives chart colours from a widget palette's active group and paints a QChart with them. of()
 * first makes the window colour opaque over white, then fits the text, axis line and focus colours
 * to a readable contrast against it through colour_contrast. applyChartPalette then spreads the
 * result over the chart, its legend and every axis attached at that moment.
 */
#include "chart_palette.h"

#include "colour_contrast.h"

#include <QAbstractAxis>
#include <QChart>
#include <QLegend>
#include <QPen>

ChartPalette ChartPalette::of(const QPalette& palette) {
    using namespace colour_contrast;
    ChartPalette colours;
    // Flattened over white so that all later contrast ratios are taken against an opaque colour.
    colours.background = over(palette.color(QPalette::Active, QPalette::Window), QColor(Qt::white));
    colours.text = readableOn(palette.color(QPalette::Active, QPalette::WindowText), colours.background);
    // Starts 60% of the way from the background towards the text colour, and is pushed further
    // only if that mix falls short of 3:1.
    colours.line = readableOn(mixed(colours.background, colours.text, 0.6), colours.background, kGraphics);
    // A quarter-way mix with no contrast check, so the grid stays softer than the axis lines.
    colours.grid = mixed(colours.background, colours.text, 0.25);
    colours.focus =
        readableOn(palette.color(QPalette::Active, QPalette::Highlight), colours.background, kGraphics);
    return colours;
}

void applyChartPalette(QChart* chart, const ChartPalette& colours) {
    chart->setBackgroundBrush(colours.background);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setTitleBrush(colours.text);
    chart->legend()->setLabelColor(colours.text);
    chart->legend()->setBrush(Qt::NoBrush);
    chart->legend()->setPen(Qt::NoPen);
    // Only the axes attached now are styled; an axis added later keeps its own colours.
    const QList<QAbstractAxis*> axes = chart->axes();
    for (QAbstractAxis* axis : axes) {
        axis->setLabelsBrush(colours.text);
        axis->setTitleBrush(colours.text);
        axis->setLinePen(QPen(colours.line, 1));
        axis->setGridLineColor(colours.grid);
        axis->setMinorGridLineColor(colours.grid);
        axis->setShadesVisible(false);
    }
}
