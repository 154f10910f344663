// The day timeline's rules that need no drawing: which stretches of the day are daylight, what part
// of a period falls inside the day, the height ticks and the words.
#include "day_timeline_scale.h"
#include "day_timeline_spans.h"
#include "day_timeline_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Spans = std::vector<std::pair<int, int>>;

// Turns the spans into plain start and end pairs, in their order, so that EXPECT_EQ can compare
// them with a case's expected list and print both on failure.
Spans asPairs(const std::vector<MinuteSpan>& spans) {
    Spans pairs;
    for (const MinuteSpan& span : spans) {
        pairs.emplace_back(span.startMinute, span.endMinute);
    }
    return pairs;
}

// One day's sun and the daylight it should give: an absent sunrise or sunset means that event does
// not happen that day, and `name` becomes the test's name through the lambda given to the
// instantiation below.
struct SunCase {
    const char* name;
    std::optional<int> sunrise;
    std::optional<int> sunset;
    bool upAllDay;
    Spans daylight;
};

class DaylightSpansTest : public testing::TestWithParam<SunCase> {};

// Only the three sun fields are set, so the spans come from them alone; the expected lists run in
// rising minute order, so two spans must come back sorted, {0, 45} before {1370, 1440}.
TEST_P(DaylightSpansTest, FollowsTheSunriseAndSunsetOfTheDay) {
    const SunCase& sun = GetParam();
    DayTimelineData data;
    data.sunriseMinute = sun.sunrise;
    data.sunsetMinute = sun.sunset;
    data.sunUpAllDay = sun.upAllDay;
    EXPECT_EQ(asPairs(daylightSpans(data)), sun.daylight);
}

// A set before the rise gives two spans cut at 0 and 1440 rather than one span wrapping midnight;
// a rise alone runs to 1440, a set alone starts at 0, and neither event with the flag off gives an
// empty list.
INSTANTIATE_TEST_SUITE_P(
    Days, DaylightSpansTest,
    testing::Values(SunCase{"RiseThenSet", 372, 1203, false, {{372, 1203}}},
                    // Near the polar circle in spring: the Sun sets after midnight and rises again.
                    SunCase{"SetThenRise", 1370, 45, false, {{0, 45}, {1370, 1440}}},
                    SunCase{"RisesOnly", 600, std::nullopt, false, {{600, 1440}}},
                    SunCase{"SetsOnly", std::nullopt, 800, false, {{0, 800}}},
                    SunCase{"MidnightSun", std::nullopt, std::nullopt, true, {{0, 1440}}},
                    SunCase{"PolarNight", std::nullopt, std::nullopt, false, {}},
                    // The flag counts only when the Sun neither rises nor sets.
                    SunCase{"FlagIgnoredWithASunrise", 300, 900, true, {{300, 900}}}),
    [](const testing::TestParamInfo<SunCase>& param) { return std::string(param.param.name); });

// The band's text is left empty because clipping uses only the minutes. An end smaller than the
// start counts as a minute of the next day, so 60 after 1380 means 1500 and is cut to 1440. A band
// wholly outside 0 to 1440, or with no length, yields no span.
TEST(DayTimelineBandTest, APeriodIsCutAtMidnightAndNeverWrapped) {
    struct Case {
        int start;
        int end;
        std::optional<std::pair<int, int>> inDay;
    };
    const Case cases[] = {
        {300, 420, std::pair{300, 420}},     // inside the day
        {1380, 1500, std::pair{1380, 1440}}, // ends after midnight
        {1380, 60, std::pair{1380, 1440}},   // the same, its end written as the next day's minute
        {-60, 90, std::pair{0, 90}},         // began before midnight
        {1500, 1600, std::nullopt},          // wholly the next day
        {-200, -10, std::nullopt},           // wholly the day before
        {600, 600, std::nullopt},            // empty
    };
    // The presence check is fatal, so a missing span is never dereferenced; each message names the
    // case by its minutes.
    for (const Case& c : cases) {
        const std::optional<MinuteSpan> span = clippedToDay(DayTimelineBand{c.start, c.end, {}});
        ASSERT_EQ(span.has_value(), c.inDay.has_value()) << c.start << ".." << c.end;
        if (span) {
            EXPECT_EQ(std::pair(span->startMinute, span->endMinute), *c.inDay) << c.start << ".." << c.end;
        }
    }
}

// No points give no range. For heights from 0.2 to 1.8 the expected margin is 0.08 m on each side,
// one twentieth of the 1.6 m between them. Two equal heights must still give a range strictly
// around that height, though its size is not fixed here.
TEST(DayTimelineHeightTest, TheRangeHasAMarginAndAFlatCurveStillSpansSome) {
    EXPECT_FALSE(shownHeightRange({}).has_value());
    const std::optional<HeightRange> range = shownHeightRange({{0, 0.2}, {400, 1.8}, {800, 0.6}});
    ASSERT_TRUE(range.has_value());
    EXPECT_DOUBLE_EQ(range->lowM, 0.2 - 0.08);
    EXPECT_DOUBLE_EQ(range->highM, 1.8 + 0.08);
    const std::optional<HeightRange> flat = shownHeightRange({{0, 1.0}, {1440, 1.0}});
    ASSERT_TRUE(flat.has_value());
    EXPECT_LT(flat->lowM, 1.0);
    EXPECT_GT(flat->highM, 1.0);
}

// A tick's heightM stays in metres while `scale` converts it to the shown unit. Between two and
// five ticks must come back, each inside the range to within 1e-9.
TEST(DayTimelineHeightTest, AFewRoundTicksInsideTheRangeInTheShownUnit) {
    struct Case {
        HeightRange range;
        double scale;
        const char* units;
    };
    // A small tide, a large one, one below the datum, a flat one, and the first two in feet.
    const Case cases[] = {{{0.12, 1.88}, 1, "m"},        {{-0.4, 11.7}, 1, "m"},
                          {{-0.9, -0.1}, 1, "m"},        {{0.5, 1.5}, 1, "m"},
                          {{0.12, 1.88}, 3.28084, "ft"}, {{-0.4, 11.7}, 3.28084, "ft"},
                          {{0.02, 0.07}, 1, "m"}};
    for (const Case& c : cases) {
        const std::vector<HeightTick> ticks = heightTicks(c.range, c.scale, QString::fromLatin1(c.units));
        const std::string which =
            std::to_string(c.range.lowM) + ".." + std::to_string(c.range.highM) + c.units;
        ASSERT_GE(ticks.size(), 2U) << which;
        EXPECT_LE(ticks.size(), 5U) << which;
        // The step in the shown unit is taken from the first two ticks; the range ends need not be
        // multiples of it, as -0.4 and 0.12 are not.
        const double step = (ticks[1].heightM - ticks[0].heightM) * c.scale;
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_GE(ticks[i].heightM, c.range.lowM - 1e-9) << which;
            EXPECT_LE(ticks[i].heightM, c.range.highM + 1e-9) << which;
            // Round in the shown unit: a whole number of steps, and written as that number.
            const double shown = ticks[i].heightM * c.scale;
            EXPECT_NEAR(shown / step, std::round(shown / step), 1e-6) << which;
            // The text is the shown number, one space, then the unit, and the number must read
            // back to within 1e-6, so it carries as many decimals as the step needs.
            EXPECT_TRUE(ticks[i].text.endsWith(QLatin1Char(' ') + QString::fromLatin1(c.units)))
                << ticks[i].text.toStdString();
            EXPECT_NEAR(ticks[i].text.section(QLatin1Char(' '), 0, 0).toDouble(), shown, 1e-6)
                << ticks[i].text.toStdString();
            EXPECT_FALSE(ticks[i].text.startsWith(QLatin1String("-0 "))) << ticks[i].text.toStdString();
        }
    }
}

// With the curve area 200 pixels tall each 0.5 m step spans 50 pixels, above the 15-pixel minimum,
// so all five ticks stay; at 40 pixels a step is 10 pixels and every second tick is dropped from
// the lowest, leaving 0, 1 and 2 m.
TEST(DayTimelineHeightTest, TicksTooCloseForTheirLabelsAreThinnedEvenly) {
    const std::vector<HeightTick> ticks =
        heightTicks(HeightRange{0, 2}, 1, QStringLiteral("m")); // 0, 0.5 .. 2
    ASSERT_EQ(ticks.size(), 5U);
    // The plot and the curve area are the same rectangle here, so the heights use its whole
    // height.
    const DayTimelineScale tall(QRectF(0, 0, 100, 200), QRectF(0, 0, 100, 200), HeightRange{0, 2});
    EXPECT_EQ(ticksApart(ticks, tall, 15).size(), 5U) << "50 pixels apart";
    const DayTimelineScale low(QRectF(0, 0, 100, 40), QRectF(0, 0, 100, 40), HeightRange{0, 2});
    const std::vector<HeightTick> kept = ticksApart(ticks, low, 15); // 10 pixels apart: every second
    ASSERT_EQ(kept.size(), 3U);
    EXPECT_EQ(kept[0].text, QStringLiteral("0.0 m"));
    EXPECT_EQ(kept[1].text, QStringLiteral("1.0 m"));
    EXPECT_EQ(kept[2].text, QStringLiteral("2.0 m"));
}

// Minutes map across the plot and heights up the curve area, two different rectangles: minute 720
// lands at 40 + 720 × 720 / 1440 = 400, and 1.5 m at 90 − 1.5 / 2 × 50 = 52.5.
TEST(DayTimelineScaleTest, MinutesRunAcrossThePlotAndHeightsUpTheCurveArea) {
    const DayTimelineScale scale(QRectF(40, 20, 720, 100), QRectF(40, 40, 720, 50), HeightRange{0, 2});
    EXPECT_DOUBLE_EQ(scale.xOfMinute(0), 40);
    EXPECT_DOUBLE_EQ(scale.xOfMinute(720), 400);
    EXPECT_DOUBLE_EQ(scale.xOfMinute(1440), 760);
    EXPECT_DOUBLE_EQ(scale.yOfHeight(2), 40);
    EXPECT_DOUBLE_EQ(scale.yOfHeight(0), 90);
    EXPECT_DOUBLE_EQ(scale.yOfHeight(1.5), 52.5);
}

TEST(DayTimelineTextTest, ClockAndHeightWords) {
    EXPECT_EQ(day_timeline_text::minuteText(0), QStringLiteral("00:00"));
    EXPECT_EQ(day_timeline_text::minuteText(307), QStringLiteral("05:07"));
    EXPECT_EQ(day_timeline_text::minuteText(1440), QStringLiteral("24:00"));
    EXPECT_EQ(day_timeline_text::minuteText(-60), QStringLiteral("23:00"));
    EXPECT_EQ(day_timeline_text::minuteText(1500), QStringLiteral("01:00"));
    EXPECT_EQ(day_timeline_text::heightText(0.55, 3.28084, QStringLiteral("ft")), QStringLiteral("1.8 ft"));
    EXPECT_EQ(day_timeline_text::heightText(-0.01, 1, QStringLiteral("m")), QStringLiteral("0.0 m"));
    EXPECT_EQ(day_timeline_text::heightText(-0.26, 1, QStringLiteral("m")), QStringLiteral("-0.3 m"));
}

// The events come back by minute, low water at 300 before high water at 1000. An event's own text
// replaces the clock, while one without is written by minuteText (1000 is 16:40). The major period
// precedes the minor whatever their slots, and 1400 to 1460 is written wrapped as 23:20-00:20, not
// cut.
TEST(DayTimelineTextTest, TheDescriptionListsTheTidesInTimeOrderThenThePeriods) {
    DayTimelineData data;
    data.noCurveText = QStringLiteral("No tide tables for this year");
    data.tideEvents = {{1000, 1.2, true, {}}, {300, 0.1, false, QStringLiteral("5:00 AM")}};
    data.minorPeriods[0] = DayTimelineBand{1400, 1460, {}};
    data.majorPeriods[1] = DayTimelineBand{700, 820, {}};
    EXPECT_EQ(day_timeline_text::description(data), QStringLiteral("No tide tables for this year\n"
                                                                   "Low water 5:00 AM, 0.1 m\n"
                                                                   "High water 16:40, 1.2 m\n"
                                                                   "Major period 11:40-13:40\n"
                                                                   "Minor period 23:20-00:20"));
    // Any curve, even a flat one, replaces the no-curve words.
    data.tideCurve = {{0, 1.0}, {1440, 1.0}};
    EXPECT_FALSE(day_timeline_text::description(data).contains(data.noCurveText)) << "a curve shows instead";
}

} // namespace
