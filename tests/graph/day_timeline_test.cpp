// The day timeline as drawn: each thing it is given shows at the minutes (and heights) it belongs to,
// found in the rendered pixels through the timeline's own minute-to-x and height-to-y mapping.
#include "colour_contrast.h"
#include "dark_palette.h"
#include "day_timeline.h"
#include "gui_test_application.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QStyle>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// The widget size set before each test; positions are read back through the timeline's own scale
// rather than from these numbers.
constexpr QSize kSize(600, 200);

/// The rendered widget, read in the widget's own coordinates whatever the device pixel ratio.
class Rendered {
public:
    // The widget is grabbed once, here, so later changes to the timeline do not alter this
    // picture; the ratio is taken from the grabbed image itself.
    explicit Rendered(DayTimeline& timeline)
        : image_(timeline.grab().toImage())
        , ratio_(image_.devicePixelRatio()) {}

    // Scales widget coordinates to device pixels and floors them: at a ratio of 2 the point (10.4,
    // 3.2) reads pixel (20, 6).
    QColor at(double x, double y) const {
        return image_.pixelColor(static_cast<int>(std::floor(x * ratio_)),
                                 static_cast<int>(std::floor(y * ratio_)));
    }
    const QImage& image() const { return image_; }
    double ratio() const { return ratio_; }

private:
    QImage image_;
    double ratio_;
};

// The summed absolute differences of the three channels, from 0 for equal colours up to 765; alpha
// is not compared.
int distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

/// The y (in widget coordinates) of the pixel in column `x` of the plot closest to `colour`, and how
/// close it is.
std::pair<double, int> closestInColumn(const Rendered& shot, const DayTimelineScale& scale, double x,
                                       const QColor& colour) {
    // The starting distance of 1000 is above the largest possible 765, so any scanned pixel
    // replaces it, and a result still at 1000 means no row was scanned. The scan steps by one
    // device pixel, stays one widget pixel inside the plot's top and bottom, and on ties keeps the
    // uppermost row.
    std::pair<double, int> best{0, 1000};
    for (double y = scale.plot().top() + 1; y < scale.plot().bottom() - 1; y += 1 / shot.ratio()) {
        const int d = distance(shot.at(x, y), colour);
        if (d < best.second) {
            best = {y, d};
        }
    }
    return best;
}

/// A semi-diurnal tide: highs of 1.8 m at 03:20 and 15:20, lows of 0.2 m at 09:20 and 21:20.
std::vector<QPointF> tideCurve() {
    // Height 1 + 0.8·cos(2π(m − 200)/720): a 720-minute period peaking at 1.8 m at minutes 200 and
    // 920 and falling to 0.2 m at 560 and 1280; at 380 the cosine is 0, so the height is 1.0.
    // Points every 5 minutes from 0 to 1440 inclusive, 289 of them.
    std::vector<QPointF> points;
    for (int minute = 0; minute <= 1440; minute += 5) {
        points.emplace_back(minute, 1.0 + 0.8 * std::cos(2 * std::numbers::pi * (minute - 200) / 720.0));
    }
    return points;
}

// Only the sun times are set; everything else keeps DayTimelineData's defaults.
DayTimelineData sunUpFrom(int sunrise, int sunset) {
    DayTimelineData data;
    data.sunriseMinute = sunrise;
    data.sunsetMinute = sunset;
    return data;
}

// `app` is declared before `timeline`, so the application exists before the widget is built; each
// test gets a fresh timeline.
class DayTimelineTest : public testing::Test {
protected:
    QApplication& app = guiTestApplication();
    DayTimeline timeline;

    void SetUp() override {
        // The style's standard palette keeps the shades apart from whatever palette the desktop
        // has; tests that need the dark one set it themselves.
        timeline.setPalette(QApplication::style()->standardPalette());
        timeline.resize(kSize);
    }

    // Sets the data and grabs at the current size, so two renders compared pixel by pixel must be
    // taken without a resize between them.
    Rendered render(const DayTimelineData& data) {
        timeline.setData(data);
        return Rendered(timeline);
    }

    /// A row near the plot's top, clear of the curve, the band names and the hour labels.
    double clearRow() const { return timeline.scale().plot().top() + 3; }
};

// Renders with and without the bands are compared on one row near the plot's top. Minutes 470 and
// 620 lie ten minutes outside the major band, so a band may not spill that far; the scan from 420
// to 700 then finds the band's first and last changed columns, within a pixel of minute 480 and a
// pixel and a half of minute 600.
TEST_F(DayTimelineTest, EachBandCoversItsOwnMinutesAndTheMajorOneStandsOutMore) {
    DayTimelineData plain = sunUpFrom(400, 1150);
    const Rendered before = render(plain);
    DayTimelineData banded = plain;
    banded.majorPeriods[0] = DayTimelineBand{480, 600, {}};
    banded.minorPeriods[1] = DayTimelineBand{840, 890, {}};
    const Rendered after = render(banded);
    const DayTimelineScale scale = timeline.scale();
    const double y = clearRow();

    const auto changed = [&](double minute) {
        return after.at(scale.xOfMinute(minute), y) != before.at(scale.xOfMinute(minute), y);
    };
    EXPECT_TRUE(changed(500)) << "inside the major period";
    EXPECT_TRUE(changed(860)) << "inside the minor period";
    for (const double outside : {100.0, 470.0, 620.0, 700.0, 830.0, 900.0, 1300.0}) {
        EXPECT_FALSE(changed(outside)) << "minute " << outside;
    }

    // The major band's edges lie at its minutes, to the pixel.
    double first = -1;
    double last = -1;
    for (double x = std::floor(scale.xOfMinute(420)); x < scale.xOfMinute(700); x += 1) {
        if (after.at(x, y) != before.at(x, y)) {
            last = x;
            first = first < 0 ? x : first;
        }
    }
    EXPECT_NEAR(first, scale.xOfMinute(480), 1.0);
    EXPECT_NEAR(last, scale.xOfMinute(600), 1.5);

    const QColor day = before.at(scale.xOfMinute(700), y);
    const QColor major = after.at(scale.xOfMinute(500), y);
    const QColor minor = after.at(scale.xOfMinute(860), y);
    EXPECT_NE(major, minor);
    // Strength is the colour distance from the plain day shade at minute 700.
    EXPECT_GT(distance(major, day), distance(minor, day)) << "the major band is the stronger";
}

// Sunrise at 400 and sunset at 1150; shades are sampled two pixels either side of each, so the
// change must happen within that span.
TEST_F(DayTimelineTest, TheNightIsShadedBeforeSunriseAndAfterSunset) {
    const Rendered shot = render(sunUpFrom(400, 1150));
    const DayTimelineScale scale = timeline.scale();
    const double y = clearRow();
    const QColor night = shot.at(scale.xOfMinute(100), y);
    const QColor day = shot.at(scale.xOfMinute(700), y);
    EXPECT_EQ(shot.at(scale.xOfMinute(1300), y), night);
    EXPECT_NE(night, day);
    EXPECT_LT(night.lightness(), day.lightness());

    // The shade changes at sunrise and at sunset.
    EXPECT_EQ(shot.at(scale.xOfMinute(400) - 2, y), night);
    EXPECT_EQ(shot.at(scale.xOfMinute(400) + 2, y), day);
    EXPECT_EQ(shot.at(scale.xOfMinute(1150) - 2, y), day);
    EXPECT_EQ(shot.at(scale.xOfMinute(1150) + 2, y), night);

    // A sunset before the sunrise: day at both ends, night between.
    const Rendered polarEdge = render(sunUpFrom(1300, 60));
    EXPECT_EQ(polarEdge.at(scale.xOfMinute(30), y), day);
    EXPECT_EQ(polarEdge.at(scale.xOfMinute(700), y), night);
    EXPECT_EQ(polarEdge.at(scale.xOfMinute(1400), y), day);
}

// With neither time set, sunUpAllDay alone decides, and every sampled minute takes the one shade.
TEST_F(DayTimelineTest, WithoutSunriseOrSunsetTheWholeDayIsDayOrNight) {
    DayTimelineData midnightSun;
    midnightSun.sunUpAllDay = true;
    const Rendered up = render(midnightSun);
    DayTimelineData polarNight;
    polarNight.sunUpAllDay = false;
    const Rendered down = render(polarNight);
    const DayTimelineScale scale = timeline.scale();
    const double y = clearRow();

    const QColor day = up.at(scale.xOfMinute(700), y);
    const QColor night = down.at(scale.xOfMinute(700), y);
    EXPECT_LT(night.lightness(), day.lightness());
    for (const double minute : {10.0, 300.0, 1000.0, 1430.0}) {
        EXPECT_EQ(up.at(scale.xOfMinute(minute), y), day) << minute;
        EXPECT_EQ(down.at(scale.xOfMinute(minute), y), night) << minute;
    }
}

TEST_F(DayTimelineTest, TheCurveIsNearTheTopAtHighWaterAndNearTheBottomAtLowWater) {
    DayTimelineData data = sunUpFrom(400, 1150);
    data.tideCurve = tideCurve();
    const Rendered shot = render(data);
    const DayTimelineScale scale = timeline.scale();
    const QRectF area = scale.curveArea();
    const QColor curve = timeline.colours().curve;

    // A match distance under 60 shows the curve's colour is really drawn in that column; its row
    // must then lie within 3 pixels of the scale's 1.8 m and in the top 15% of the curve area.
    for (const double high : {200.0, 920.0}) {
        const auto [y, off] = closestInColumn(shot, scale, scale.xOfMinute(high), curve);
        EXPECT_LT(off, 60) << "the curve is drawn at minute " << high;
        EXPECT_NEAR(y, scale.yOfHeight(1.8), 3.0);
        EXPECT_LT(y, area.top() + area.height() * 0.15) << "high water at " << high;
    }
    // At the lows of 0.2 m the row must be within 3 pixels of that height and in the bottom 15% of
    // the curve area.
    for (const double low : {560.0, 1280.0}) {
        const auto [y, off] = closestInColumn(shot, scale, scale.xOfMinute(low), curve);
        EXPECT_LT(off, 60) << "the curve is drawn at minute " << low;
        EXPECT_NEAR(y, scale.yOfHeight(0.2), 3.0);
        EXPECT_GT(y, area.bottom() - area.height() * 0.15) << "low water at " << low;
    }
    // Mid-tide, half way up.
    const auto [y, off] = closestInColumn(shot, scale, scale.xOfMinute(380), curve);
    EXPECT_LT(off, 60);
    EXPECT_NEAR(y, area.center().y(), area.height() * 0.1);
}

// The two renders differ only in nowMinute. Every changed pixel, turned back into widget x, must
// lie within 3 of minute 700's x, and more pixels must change than the plot is tall.
TEST_F(DayTimelineTest, TheNowLineStandsAtItsMinuteAndOnlyThere) {
    DayTimelineData data = sunUpFrom(400, 1150);
    data.tideCurve = tideCurve();
    const Rendered without = render(data);
    data.nowMinute = 700;
    const Rendered with = render(data);
    const DayTimelineScale scale = timeline.scale();
    const double x = scale.xOfMinute(700);

    // Both images are read with the same loop bounds.
    ASSERT_EQ(with.image().size(), without.image().size());
    int changedPixels = 0;
    for (int row = 0; row < with.image().height(); ++row) {
        for (int column = 0; column < with.image().width(); ++column) {
            if (with.image().pixel(column, row) != without.image().pixel(column, row)) {
                ++changedPixels;
                EXPECT_NEAR(column / with.ratio(), x, 3.0) << "a change away from the line, row " << row;
            }
        }
    }
    EXPECT_GT(changedPixels, scale.plot().height()) << "a line the plot's height";
    // Near the plot's top the line is drawn in the exact now colour.
    EXPECT_EQ(with.at(x, clearRow()), timeline.colours().now);
}

TEST_F(DayTimelineTest, APeriodAcrossMidnightIsCutAtItNotCarriedRound) {
    const DayTimelineData plain = sunUpFrom(400, 1150);
    const Rendered none = render(plain);
    const DayTimelineScale scale = timeline.scale();
    const double y = clearRow();
    // Minute 1410 is 23:30 and minute 30 is 00:30.
    const double lateEvening = scale.xOfMinute(1410);
    const double earlyMorning = scale.xOfMinute(30);

    // Ends at 01:00 the next day, written past the day's end or as the next day's minute.
    for (const int end : {1500, 60}) {
        DayTimelineData late = plain;
        late.majorPeriods[0] = DayTimelineBand{1380, end, {}};
        const Rendered shot = render(late);
        EXPECT_NE(shot.at(lateEvening, y), none.at(lateEvening, y)) << end;
        EXPECT_EQ(shot.at(earlyMorning, y), none.at(earlyMorning, y)) << end;
        EXPECT_EQ(shot.at(scale.plot().right() + 2, y), none.at(scale.plot().right() + 2, y))
            << "nothing beyond the day's end";
    }

    // Began at 23:00 the day before.
    DayTimelineData early = plain;
    // The morning is shaded, while the late evening and the column two pixels left of the plot are
    // not.
    early.minorPeriods[0] = DayTimelineBand{-60, 90, {}};
    const Rendered shot = render(early);
    EXPECT_NE(shot.at(earlyMorning, y), none.at(earlyMorning, y));
    EXPECT_EQ(shot.at(lateEvening, y), none.at(lateEvening, y));
    EXPECT_EQ(shot.at(scale.plot().left() - 2, y), none.at(scale.plot().left() - 2, y));
}

// A tide event is given but no curve. The highest contrast of any pixel the words change, against
// the day shade, must reach colour_contrast::kText.
TEST_F(DayTimelineTest, WithoutACurveTheDayStillDrawsAndTheMutedWordsShow) {
    DayTimelineData data = sunUpFrom(400, 1150);
    data.majorPeriods[0] = DayTimelineBand{600, 720, {}};
    DayTimelineTide high;
    high.minute = 200;
    high.heightM = 1.8;
    high.isHigh = true;
    data.tideEvents = {high};
    const Rendered silent = render(data);
    data.noCurveText = QStringLiteral("No tide station within 50 km");
    const Rendered worded = render(data);
    const DayTimelineScale scale = timeline.scale();
    const QRectF plot = scale.plot();

    EXPECT_TRUE(timeline.accessibleDescription().contains(data.noCurveText))
        << timeline.accessibleDescription().toStdString();
    // The words show in the middle of the plot, and read.
    const QColor day = silent.at(scale.xOfMinute(800), clearRow());
    double best = 1;
    for (double x = plot.center().x() - 60; x < plot.center().x() + 60; x += 1) {
        for (double y = plot.center().y() - 10; y < plot.center().y() + 10; y += 1) {
            if (worded.at(x, y) != silent.at(x, y)) {
                best = std::max(best, colour_contrast::ratio(worded.at(x, y), day));
            }
        }
    }
    EXPECT_GE(best, colour_contrast::kText);

    // The band still draws; nothing in the curve's colour anywhere in the plot, markers included.
    EXPECT_NE(silent.at(scale.xOfMinute(660), clearRow()), day);
    const QColor curve = timeline.colours().curve;
    // Every column sampled every 5 minutes must stay more than 40 from the curve colour, leaving
    // out the plot's outermost rows that closestInColumn skips.
    for (double minute = 5; minute < 1440; minute += 5) {
        EXPECT_GT(closestInColumn(worded, scale, scale.xOfMinute(minute), curve).second, 40) << minute;
    }
}

// Heights are multiplied by heightScale and written to one decimal in the given units: 0.2 ×
// 3.28084 gives 0.7 ft and 1.8 × 3.28084 gives 5.9 ft. The earlier low water comes first and,
// having no text, reads 09:20; the high water and the major band keep their own texts; the minor
// band from -30 to 30 reads 23:30-00:30.
TEST_F(DayTimelineTest, TheDayIsWrittenOutForScreenReadersAndTheTooltip) {
    DayTimelineData data = sunUpFrom(400, 1150);
    data.tideCurve = tideCurve();
    data.caption = QStringLiteral("Battery Park, 3 km");
    data.unitsText = QStringLiteral("ft");
    data.heightScale = 3.28084;
    data.tideEvents = {{920, 1.8, true, QStringLiteral("3:20 PM")}, {560, 0.2, false, {}}};
    data.majorPeriods[0] = DayTimelineBand{480, 600, QStringLiteral("8:00 AM - 10:00 AM")};
    data.minorPeriods[1] = DayTimelineBand{-30, 30, {}};
    timeline.setData(data);
    // The palette and size change after setData, and the description is checked after them, so it
    // must survive both.
    timeline.setPalette(test_palette::breezeDark());
    timeline.resize(timeline.minimumSizeHint());

    EXPECT_EQ(timeline.accessibleName(), QStringLiteral("Tide and fishing times"));
    EXPECT_EQ(timeline.accessibleDescription(), QStringLiteral("Battery Park, 3 km\n"
                                                               "Low water 09:20, 0.7 ft\n"
                                                               "High water 3:20 PM, 5.9 ft\n"
                                                               "Major period 8:00 AM - 10:00 AM\n"
                                                               "Minor period 23:30-00:30"));
    EXPECT_EQ(timeline.toolTip(), timeline.accessibleDescription());

    // Empty data leaves an empty description.
    timeline.setData(DayTimelineData{});
    EXPECT_TRUE(timeline.accessibleDescription().isEmpty()) << "nothing left of the day before";
}

// At each high and low water the curve's contrast against the shade at the plot's top must reach
// kGraphics; the now line at 700 must stand out the same way against the day at 800, and the night
// stay darker.
TEST_F(DayTimelineTest, UnderADarkPaletteTheCurveAndTheLabelsRead) {
    timeline.setPalette(test_palette::breezeDark());
    DayTimelineData data = sunUpFrom(400, 1150);
    data.tideCurve = tideCurve();
    data.nowMinute = 700;
    const Rendered shot = render(data);
    const DayTimelineScale scale = timeline.scale();

    for (const double minute : {200.0, 560.0, 920.0, 1280.0}) {
        const double x = scale.xOfMinute(minute);
        const QColor shade = shot.at(x, clearRow());
        const auto [y, off] = closestInColumn(shot, scale, x, timeline.colours().curve);
        // The line's middle pixel, whichever side of it the column's closest match fell.
        double best = 1;
        for (double dy = -1; dy <= 1; dy += 1) {
            best = std::max(best, colour_contrast::ratio(shot.at(x, y + dy), shade));
        }
        EXPECT_GE(best, colour_contrast::kGraphics) << "minute " << minute << ", " << off;
    }
    EXPECT_GE(colour_contrast::ratio(shot.at(scale.xOfMinute(700), clearRow()),
                                     shot.at(scale.xOfMinute(800), clearRow())),
              colour_contrast::kGraphics)
        << "the now line";
    EXPECT_LT(shot.at(scale.xOfMinute(100), clearRow()).lightness(),
              shot.at(scale.xOfMinute(800), clearRow()).lightness())
        << "the night darker than the day";

    // The hour labels under the plot read on the window.
    const QColor window = shot.at(1, 1);
    // The window colour comes from widget point (1, 1); the highest contrast anywhere from three
    // pixels under the plot down to the widget's bottom must reach kText.
    double best = 1;
    for (double x = scale.plot().left(); x < scale.plot().right(); x += 1) {
        for (double y = scale.plot().bottom() + 3; y < timeline.height(); y += 1) {
            best = std::max(best, colour_contrast::ratio(shot.at(x, y), window));
        }
    }
    EXPECT_GE(best, colour_contrast::kText);
}

// With the normal font the size hint is at least 400 by 140, and doubling the point size must
// raise its height. At both the larger hint and the minimum hint, measured with the large font,
// the curve area is at least one line tall and starts two lines down, a line fits under the plot,
// half of "24" fits right of minute 1440, and three hours span at least 1.2 widths of "00".
TEST_F(DayTimelineTest, ItGrowsWithItsFontAndKeepsRoomForEveryLabel) {
    DayTimelineData data = sunUpFrom(400, 1150);
    data.tideCurve = tideCurve();
    data.caption = QStringLiteral("Battery Park, 3 km");
    timeline.setData(data);
    const QSize normal = timeline.sizeHint();
    EXPECT_GE(normal.width(), 400);
    EXPECT_GE(normal.height(), 140);

    QFont large = timeline.font();
    large.setPointSizeF(large.pointSizeF() * 2);
    timeline.setFont(large);
    const QSize bigger = timeline.sizeHint();
    EXPECT_GT(bigger.height(), normal.height());

    const QFontMetricsF metrics(large);
    for (const QSize size : {bigger, timeline.minimumSizeHint()}) {
        timeline.resize(size);
        const DayTimelineScale scale = timeline.scale();
        const QRectF area = scale.curveArea();
        EXPECT_GE(area.height(), metrics.height()) << "a curve that shows its shape at " << size.height();
        EXPECT_GE(area.top(), metrics.height() * 2) << "room for the caption and a high water's time";
        EXPECT_LE(scale.plot().bottom() + metrics.height(), size.height()) << "the hour labels fit under it";
        EXPECT_LE(scale.xOfMinute(1440) + metrics.horizontalAdvance(QStringLiteral("24")) / 2, size.width());
        EXPECT_GE(scale.xOfMinute(180) - scale.xOfMinute(0),
                  metrics.horizontalAdvance(QStringLiteral("00")) * 1.2)
            << "neighbouring hour labels stay apart at " << size.width();
    }
}

} // namespace
