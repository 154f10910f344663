// The tide at an instant, at instants chosen from the station's own high and low waters.
#include "installed_tables.h"
#include "tide_curve.h"
#include "tide_state.h"

namespace {

using biteclock::TideEvent;
using biteclock::TideKind;
using biteclock::TideStage;
using biteclock::UtcSeconds;

// Takes three days of events from 10 April 2027. Gaps under three hours are skipped, so each
// midpoint lies at least 1.5 h from both events. There it must read rising or falling, toward the
// kind of the next event, while 30 minutes after the first event and 3599 s before the second must
// read near that event.
void checkStages(const biteclock::TideStation& station) {
    const biteclock::TideTables& tables = tidetest::installedTables();
    biteclock::TideEventCache cache;
    const UtcSeconds from = biteclock::utcMidnight(2027, 4, 10);
    const std::vector<TideEvent> events =
        biteclock::tideEvents(tables, station, from, from + 3 * 86400, cache).events;
    ASSERT_GT(events.size(), 6U);
    int checked = 0;
    for (std::size_t i = 0; i + 1 < events.size(); ++i) {
        const TideEvent& a = events[i];
        const TideEvent& b = events[i + 1];
        if (b.utcSeconds - a.utcSeconds < 3 * 3600) {
            continue;
        }
        const std::optional<biteclock::TideAt> middle =
            biteclock::tideAt(tables, station, (a.utcSeconds + b.utcSeconds) / 2, cache);
        ASSERT_TRUE(middle);
        EXPECT_EQ(middle->stage, b.kind == TideKind::High ? TideStage::Rising : TideStage::Falling);
        EXPECT_EQ(middle->rising, b.kind == TideKind::High);
        EXPECT_EQ(middle->previous, a);
        EXPECT_EQ(middle->next, b);
        EXPECT_GT(middle->heightM, std::min(a.heightM, b.heightM));
        EXPECT_LT(middle->heightM, std::max(a.heightM, b.heightM));

        const std::optional<biteclock::TideAt> afterA =
            biteclock::tideAt(tables, station, a.utcSeconds + 1800, cache);
        ASSERT_TRUE(afterA);
        EXPECT_EQ(afterA->stage, a.kind == TideKind::High ? TideStage::NearHigh : TideStage::NearLow);
        EXPECT_EQ(a.kind == TideKind::High ? afterA->nearestHigh : afterA->nearestLow, a);

        const std::optional<biteclock::TideAt> beforeB =
            biteclock::tideAt(tables, station, b.utcSeconds - 3599, cache);
        ASSERT_TRUE(beforeB);
        EXPECT_EQ(beforeB->stage, b.kind == TideKind::High ? TideStage::NearHigh : TideStage::NearLow);

        // An event at the very instant asked for still counts as the next one, and the height
        // there matches it within 1e-9.
        const std::optional<biteclock::TideAt> atB = biteclock::tideAt(tables, station, b.utcSeconds, cache);
        ASSERT_TRUE(atB);
        EXPECT_EQ(atB->next, b);
        EXPECT_NEAR(atB->heightM, b.heightM, 1e-9);
        ++checked;
    }
    // More than three pairs must have been long enough to check.
    EXPECT_GT(checked, 3);
}

TEST(TideAt, ReferenceStationStages) {
    checkStages(tidetest::stationWithId("9414290"));
}

// The same checks run on a subordinate station, whose events come from its reference.
TEST(TideAt, SubordinateStationStages) {
    checkStages(tidetest::stationWithId("1610367"));
}

TEST(TideAt, StageTexts) {
    EXPECT_EQ(biteclock::tideStageText(TideStage::Rising), "rising");
    EXPECT_EQ(biteclock::tideStageText(TideStage::Falling), "falling");
    EXPECT_EQ(biteclock::tideStageText(TideStage::NearHigh), "near high");
    EXPECT_EQ(biteclock::tideStageText(TideStage::NearLow), "near low");
}

} // namespace
