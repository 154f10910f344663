#include "day_timeline_colours.h"

#include "chart_palette.h"
#include "colour_contrast.h"

namespace {

/// `preferred` lifted until it reaches `minimum` against both shades.
QColor readableOnBoth(const QColor& preferred, const QColor& day, const QColor& night, double minimum) {
    using namespace colour_contrast;
    QColor colour = readableOn(preferred, day, minimum);
    if (ratio(colour, night) < minimum) {
        colour = readableOn(colour, night, minimum);
    }
    return colour;
}

} // namespace

DayTimelineColours DayTimelineColours::of(const QPalette& palette) {
    using namespace colour_contrast;
    const ChartPalette chart = ChartPalette::of(palette);
    DayTimelineColours colours;
    colours.background = chart.background;
    colours.text = chart.text;
    colours.frame = chart.line;
    colours.grid = chart.grid;

    // The day a little lighter than the window, the night a dusky blue below it: on a light window
    // the night is a clear grey-blue, on a dark one a deeper shade of it.
    const bool lightWindow = luminance(chart.background) > 0.25;
    colours.day = mixed(chart.background, QColor(Qt::white), lightWindow ? 0.6 : 0.08);
    colours.night = mixed(chart.background, QColor(20, 28, 60), lightWindow ? 0.25 : 0.45);

    // Amber for the major periods and green for the minor ones: hues that neither shade has, laid
    // over it at a strength that shows on white and on near-black.
    colours.major = QColor(240, 150, 20, lightWindow ? 120 : 140);
    colours.minor = QColor(40, 175, 110, lightWindow ? 70 : 90);

    const QColor hint = palette.color(QPalette::Active, QPalette::PlaceholderText);
    colours.muted = readableOnBoth(hint, colours.day, colours.night, kText);
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    colours.curve = readableOnBoth(highlight, colours.day, colours.night, kGraphics);
    colours.now = readableOnBoth(QColor(220, 40, 40), colours.day, colours.night, kGraphics);
    return colours;
}
