// Each year's curve has its own node factors and equilibrium arguments, so the curve jumps a little
// at midnight on 1 January; the high and low waters must not show it.
#include "installed_tables.h"
#include "tide_curve.h"
#include "tide_events.h"

#include <algorithm>
#include <cmath>

namespace {

using biteclock::TideEvent;
using biteclock::UtcSeconds;

// Station ids looked up through tidetest::stationWithId; 1612340 is also the Honolulu station of
// the last test.
const char* const kStations[] = {"9414290", "8518750", "9447130", "8771450", "1612340"};

TEST(YearChange, EventsAcrossNewYearAlternateWithNoneAtMidnight) {
    const biteclock::TideTables& tables = tidetest::installedTables();
    for (const char* id : kStations) {
        const biteclock::TideStation& station = tidetest::stationWithId(id);
        // Every seventh year from 1990 to 2039, which makes eight new years per station.
        for (int year = 1990; year < 2040; year += 7) {
            const UtcSeconds midnight = biteclock::utcYearStart(year);
            biteclock::TideEventCache cache;
            const std::vector<TideEvent> events =
                biteclock::tideEvents(tables, station, midnight - 2 * 86400, midnight + 2 * 86400, cache)
                    .events;
            // Four days of a semidiurnal or mixed tide hold well over four turns; fewer suggests
            // events were lost.
            ASSERT_GT(events.size(), 4U) << id << " " << year;
            for (std::size_t i = 1; i < events.size(); ++i) {
                // A jump at midnight that the event search took for a turn would put two highs or
                // two lows side by side.
                EXPECT_NE(events[i].kind, events[i - 1].kind) << id << " at " << events[i].utcSeconds;
            }
            for (const TideEvent& e : events) {
                // No event may sit within a minute of the midnight where one curve hands over to
                // the next.
                EXPECT_GT(std::llabs(e.utcSeconds - midnight), 60) << id << " " << year;
            }
            const double before =
                biteclock::YearCurve(tables, station, year - 1).heightM(static_cast<double>(midnight));
            const double after =
                biteclock::YearCurve(tables, station, year).heightM(static_cast<double>(midnight));
            // If the curves met exactly, this test would not exercise the jump at all.
            EXPECT_NE(before, after) << "the years' curves should differ at their meeting";
        }
    }
}

TEST(YearChange, FirstHourOfJanuaryUsesTheNewYearsCurve) {
    const biteclock::TideTables& tables = tidetest::installedTables();
    int found = 0;
    for (const char* id : kStations) {
        const biteclock::TideStation& station = tidetest::stationWithId(id);
        // Sixty-one years per station; only events in the first hour after midnight are checked.
        for (int year = 2000; year <= 2060; ++year) {
            const UtcSeconds midnight = biteclock::utcYearStart(year);
            biteclock::TideEventCache cache;
            for (const TideEvent& e :
                 biteclock::tideEvents(tables, station, midnight, midnight + 3600, cache).events) {
                ++found;
                const auto t = static_cast<double>(e.utcSeconds);
                // A slope near zero on the new year's curve shows the event is that curve's turn,
                // not the old year's.
                EXPECT_NEAR(biteclock::YearCurve(tables, station, year).slopeMPerHour(t), 0.0, 2e-3)
                    << id << " " << year;
                EXPECT_DOUBLE_EQ(e.heightM, biteclock::YearCurve(tables, station, year).heightM(t));
            }
        }
    }
    // Guards against the loop passing because no event was found.
    EXPECT_GT(found, 5) << "some high or low water should fall in the first hour of a year";
}

// Honolulu's high water of 0.20 m a minute and a half before midnight on 1 January 1946 lies after
// midnight on 1945's curve and before it on 1946's; it must still be there, with the low before it.
TEST(YearChange, TurnBetweenTheTwoYearsCurvesIsKept) {
    const biteclock::TideTables& tables = tidetest::installedTables();
    const biteclock::TideStation& honolulu = tidetest::stationWithId("1612340");
    const UtcSeconds midnight = biteclock::utcYearStart(1946);
    const auto m = static_cast<double>(midnight);
    // These two preconditions put the turn after midnight on 1945's curve and before it on 1946's.
    // Without them the test would not cover the case it names.
    ASSERT_GT(biteclock::YearCurve(tables, honolulu, 1945).slopeMPerHour(m), 0);
    ASSERT_LT(biteclock::YearCurve(tables, honolulu, 1946).slopeMPerHour(m), 0);
    biteclock::TideEventCache cache;
    const std::vector<TideEvent> events =
        biteclock::tideEvents(tables, honolulu, midnight - 86400, midnight + 86400, cache).events;
    // Searches for a high in the ten minutes before midnight.
    const auto high = std::find_if(events.begin(), events.end(), [&](const TideEvent& e) {
        return e.kind == biteclock::TideKind::High && e.utcSeconds >= midnight - 600 &&
               e.utcSeconds < midnight;
    });
    ASSERT_NE(high, events.end());
    EXPECT_NEAR(
        biteclock::YearCurve(tables, honolulu, 1946).slopeMPerHour(static_cast<double>(high->utcSeconds)),
        0.0, 2e-3);
    ASSERT_NE(high, events.begin());
    EXPECT_EQ((high - 1)->kind, biteclock::TideKind::Low);
    // The rise from the low must be at least kSmallestTideM, so the pair is large enough to be
    // kept as a real tide.
    EXPECT_GE(high->heightM - (high - 1)->heightM, biteclock::kSmallestTideM);
    for (std::size_t i = 1; i < events.size(); ++i) {
        EXPECT_NE(events[i].kind, events[i - 1].kind);
    }
}

} // namespace
