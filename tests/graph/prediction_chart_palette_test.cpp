// The prediction chart under a dark desktop palette: what lies around the plot follows the palette
// and its words read; the plot keeps the user's colour with words that read on it; the keyboard
// focus shows.
#include "chart_above_field.h"
#include "colour_contrast.h"
#include "dark_palette.h"
#include "gui_test_application.h"
#include "prediction_chart.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using colour_contrast::kText;
using colour_contrast::ratio;

// Ten rows labelled "1/3" to "10/3", with values (i*33)%132 cycling 0, 33, 66, 99. For example,
// i=4 gives 132%132 = 0, so the values stay within 0 to 99.
QList<PredictionChart::Row> someRows() {
    QList<PredictionChart::Row> rows;
    for (int i = 0; i < 10; ++i) {
        rows.append({QStringLiteral("%1/3").arg(i + 1), (i * 33) % 132});
    }
    return rows;
}

/// The best contrast against `background` among the pixels of `area`.
double bestContrastIn(const QImage& image, const QRect& area, const QColor& background) {
    // Starting at 1 means an area with no pixels returns 1. QRect's bottom() and right() are
    // inclusive, so the loops visit every pixel of the area, and one readable pixel is enough to
    // lift the result.
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            best = std::max(best, ratio(image.pixelColor(x, y), background));
        }
    }
    return best;
}

// Members are built in declaration order, so guiTestApplication() runs before the dark palette
// object is made from breezeDark().
class PredictionChartPaletteTest : public testing::Test {
protected:
    QApplication& app = guiTestApplication();
    test_palette::ApplicationPalette dark{test_palette::breezeDark()};
};

TEST_F(PredictionChartPaletteTest, TheWordsAroundThePlotReadOnTheDarkWindow) {
    PredictionChart chart;
    chart.resize(640, 400);
    chart.setRows(someRows());
    chart.show();
    // Lets the show and layout events run before brushes and geometry are read.
    QCoreApplication::processEvents();

    const QColor background = chart.chart()->backgroundBrush().color();
    // The message names this colour as the dark window's, so the chart must take its background
    // from the palette rather than a theme of its own.
    EXPECT_EQ(background, QColor(0x2a, 0x2e, 0x32)) << "the window's colour, not a light theme's";
    EXPECT_GE(ratio(chart.chart()->titleBrush().color(), background), kText);
    // The casts give the braced list one element type, since the two axes have different classes.
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(chart.categoryAxis()),
                                static_cast<QAbstractAxis*>(chart.valueAxis())}) {
        EXPECT_GE(ratio(axis->titleBrush().color(), background), kText) << axis->titleText().toStdString();
    }
    EXPECT_GE(ratio(chart.valueAxis()->labelsBrush().color(), background), kText);
    EXPECT_GE(ratio(chart.rowLabelColour(), background), kText);

    // As drawn: the corner is the window's colour, and the value labels left of the plot and the
    // date labels under it are drawn in a colour that reads on it.
    const QImage image = chart.grab().toImage();
    // plotArea() is in widget coordinates; toAlignedRect() rounds it outward to whole pixels for
    // the strips below.
    const QRect plot = chart.geometry().plotArea().toAlignedRect();
    // Near the bottom-left corner, outside the plot and its labels.
    EXPECT_EQ(image.pixelColor(4, image.height() - 4), background);
    // The strip runs from the widget's left edge to two pixels short of the plot and spans the
    // plot's height, where the value labels are drawn.
    EXPECT_GE(bestContrastIn(image, QRect(0, plot.top(), plot.left() - 2, plot.height()), background), kText);
    // A band 20 pixels high, starting 3 below the plot's bottom and as wide as the plot, where the
    // date labels are drawn.
    EXPECT_GE(bestContrastIn(image, QRect(plot.left(), plot.bottom() + 3, plot.width(), 20), background),
              kText);
}

TEST_F(PredictionChartPaletteTest, TheSelectedDateReadsOnEveryBackdropColour) {
    PredictionChart chart;
    chart.setRows(someRows());
    // The default blue, a dark navy, white, pale yellow, the dark window's own grey.
    for (const QColor& backdrop : {QColor(0, 128, 192), QColor(0, 0, 80), QColor(Qt::white),
                                   QColor(255, 255, 128), QColor(0x2a, 0x2e, 0x32)}) {
        // The plot and both overlay boxes must take each backdrop exactly. The boxes' text must
        // then reach kText on it, so the text colour has to change between light and dark
        // backdrops.
        chart.setBackdropColour(backdrop);
        EXPECT_EQ(chart.chart()->plotAreaBackgroundBrush().color(), backdrop);
        for (QLineEdit* box : {chart.Text18, chart.Text3}) {
            EXPECT_EQ(box->palette().color(QPalette::Base), backdrop);
            EXPECT_GE(ratio(box->palette().color(QPalette::Text), backdrop), kText)
                << backdrop.name().toStdString();
        }
    }
}

TEST_F(PredictionChartPaletteTest, AChartMadeUnderALightPaletteFollowsASwitchToADarkOne) {
    test_palette::setApplicationPalette(QApplication::style()->standardPalette());
    PredictionChart chart;
    chart.setRows(someRows());
    const QColor lightBackground = chart.chart()->backgroundBrush().color();
    // Lightness above 200 of 255 confirms that the first palette really was light before the
    // switch.
    EXPECT_GT(lightBackground.lightness(), 200);

    test_palette::setApplicationPalette(test_palette::breezeDark());
    // Read again without rebuilding the chart, so the chart must react to the palette change on
    // its own.
    const QColor background = chart.chart()->backgroundBrush().color();
    EXPECT_EQ(background, QColor(0x2a, 0x2e, 0x32));
    EXPECT_GE(ratio(chart.valueAxis()->labelsBrush().color(), background), kText);
    EXPECT_GE(ratio(chart.rowLabelColour(), background), kText);
    EXPECT_EQ(chart.chart()->plotAreaBackgroundBrush().color(), chart.backdropColour())
        << "the user's colour stays";
}

// ChartAboveField supplies a second field, `other`, so focus can be moved off the chart and back.
TEST_F(PredictionChartPaletteTest, TheKeyboardFocusShowsAroundTheChartAndItsChosenDay) {
    ChartAboveField shown;
    PredictionChart* chart = shown.chart;
    QLineEdit* other = shown.other;
    chart->setRows(someRows());
    shown.show();

    const QColor background = chart->chart()->backgroundBrush().color();
    const QPoint leftEdge(0, 200);
    other->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // Without focus, the left edge shows plain background, so no focus frame is drawn.
    EXPECT_EQ(chart->grab().toImage().pixelColor(leftEdge), background);

    chart->setFocus(Qt::TabFocusReason);
    QTest::keyClick(chart, Qt::Key_Right);
    QTest::keyClick(chart, Qt::Key_Right);
    QCoreApplication::processEvents();
    const QImage focused = chart->grab().toImage();
    const QColor edge = focused.pixelColor(leftEdge);
    EXPECT_NE(edge, background);
    // With focus, the edge must both change and reach the kGraphics contrast against the
    // background.
    EXPECT_GE(ratio(edge, background), colour_contrast::kGraphics);
    // The chosen day's column is marked inside the plot, in a colour that reads on the user's.
    const ChartGeometry geometry = chart->geometry();
    // The marker is looked for at column 1's left edge, rounded and moved one pixel right. For
    // example, leftX(1)=100.4 gives left=101 and a 3-pixel-wide strip x=100..102, inset 2 pixels
    // from the plot's top and bottom.
    const int left = static_cast<int>(std::round(geometry.leftX(1))) + 1;
    const QRect marker(left - 1, static_cast<int>(geometry.plotArea().top()) + 2, 3,
                       static_cast<int>(geometry.plotArea().height()) - 4);
    int marked = 0;
    for (int y = marker.top(); y <= marker.bottom(); ++y) {
        for (int x = marker.left(); x <= marker.right(); ++x) {
            marked += ratio(focused.pixelColor(x, y), chart->backdropColour()) >= colour_contrast::kGraphics
                          ? 1
                          : 0;
        }
    }
    // More than a quarter of the strip's height in pixels must contrast. The strip holds three
    // times that many pixels, so the line need only be partly inside it.
    EXPECT_GT(marked, marker.height() / 4);
    // Nothing of the kind without the focus.
    other->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QImage unfocused = chart->grab().toImage();
    int markedWithoutFocus = 0;
    for (int y = marker.top(); y <= marker.bottom(); ++y) {
        // Only the column x=left is compared, counting rows whose pixel changed once focus left.
        // More than a quarter must differ, so the marker goes away with the focus.
        markedWithoutFocus += unfocused.pixelColor(left, y) != focused.pixelColor(left, y) ? 1 : 0;
    }
    EXPECT_GT(markedWithoutFocus, marker.height() / 4);
}

} // namespace
