// Subordinate stations: their high and low waters are their reference station's, moved and scaled by
// the offsets the harmonics file gives (read here from the file's XML dump).
#include "installed_tables.h"
#include "tide_events.h"
#include "tide_state.h"

#include <cmath>

namespace {

using biteclock::TideEvent;
using biteclock::TideKind;
using biteclock::UtcSeconds;

// Converts the level adds, which the dump gives in feet.
constexpr double kMetresPerFoot = 0.3048;

struct SubordinateCase {
    const char* id;
    const char* note;
};

// Simple offsets (one time and one factor), separate high and low factors, and a level added in feet.
const SubordinateCase kCases[] = {{"8417941", "simpleoffsets"},
                                  {"1610367", "offsets with max and min factors"},
                                  {"1613077", "leveladd in feet"}};

// gtest names each case by its id and note.
void PrintTo(const SubordinateCase& c, std::ostream* out) {
    *out << c.id << " (" << c.note << ")";
}

class Subordinate : public testing::TestWithParam<SubordinateCase> {};

// Builds the expected events by hand from the reference's events over a span widened by a day on
// each side, since a time add can move an event across the window's edge. Each event is moved by
// 60 times signedMinutes of its kind's time add, scaled by its kind's factor and raised by its add
// in feet. Only those landing in [from, to) are kept. Times must match exactly and heights within
// 1e-6 m, with more than seven events in the week.
TEST_P(Subordinate, EventsAreTheReferencesMovedByTheFilesOffsets) {
    TIDETEST_NEED_DUMP();
    const std::optional<tidetest::DumpOffsets> o =
        tidetest::subordinateOffsets(tidetest::installedDump().xml, GetParam().id);
    ASSERT_TRUE(o) << GetParam().id;
    const biteclock::TideTables& tables = tidetest::installedTables();
    const biteclock::TideStation& station = tidetest::stationWithId(GetParam().id);
    ASSERT_TRUE(station.isSubordinate());
    const biteclock::TideStation& reference = tables.referenceOf(station);
    EXPECT_EQ(reference.name, o->reference);

    const UtcSeconds from = biteclock::utcMidnight(2026, 7, 1);
    const UtcSeconds to = biteclock::utcMidnight(2026, 7, 8);
    biteclock::TideEventCache cache;
    const std::vector<TideEvent> ref =
        biteclock::tideEvents(tables, reference, from - 86400, to + 86400, cache).events;
    std::vector<TideEvent> expected;
    for (const TideEvent& e : ref) {
        const bool high = e.kind == TideKind::High;
        const UtcSeconds t =
            e.utcSeconds + 60 * tidetest::signedMinutes(high ? o->highTimeAdd : o->lowTimeAdd);
        const double h = e.heightM * (high ? o->highMultiply : o->lowMultiply) +
                         (high ? o->highAddFeet : o->lowAddFeet) * kMetresPerFoot;
        if (t >= from && t < to) {
            expected.push_back({e.kind, t, h});
        }
    }
    const std::vector<TideEvent> got = biteclock::tideEvents(tables, station, from, to, cache).events;
    ASSERT_EQ(got.size(), expected.size());
    ASSERT_GT(got.size(), 7U);
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].kind, expected[i].kind);
        EXPECT_EQ(got[i].utcSeconds, expected[i].utcSeconds);
        EXPECT_NEAR(got[i].heightM, expected[i].heightM, 1e-6);
    }
}

// The four days run across 1 January 2032. A curve from an event's instant to the same instant
// gives exactly one point, which must equal the event's height.
TEST_P(Subordinate, CurvePassesThroughItsOwnHighAndLowWaters) {
    const biteclock::TideTables& tables = tidetest::installedTables();
    const biteclock::TideStation& station = tidetest::stationWithId(GetParam().id);
    biteclock::TideEventCache cache;
    const UtcSeconds from = biteclock::utcMidnight(2031, 12, 29);
    const std::vector<TideEvent> events =
        biteclock::tideEvents(tables, station, from, from + 4 * 86400, cache).events;
    ASSERT_GT(events.size(), 5U);
    for (const TideEvent& e : events) {
        const std::vector<biteclock::TidePoint> at =
            biteclock::tideCurve(tables, station, e.utcSeconds, e.utcSeconds, 60, cache);
        ASSERT_EQ(at.size(), 1U);
        EXPECT_NEAR(at.front().heightM, e.heightM, 1e-9) << "at " << e.utcSeconds;
    }
    // Between a high and the next low the curve stays within them (less a wiggle the rule let pass).
    const std::vector<biteclock::TidePoint> curve =
        biteclock::tideCurve(tables, station, events[0].utcSeconds, events[1].utcSeconds, 300, cache);
    const double top = std::max(events[0].heightM, events[1].heightM);
    const double bottom = std::min(events[0].heightM, events[1].heightM);
    for (const biteclock::TidePoint& p : curve) {
        // The allowance of kSmallestTideM matches the smallest pair the event rule keeps.
        EXPECT_LE(p.heightM, top + biteclock::kSmallestTideM);
        EXPECT_GE(p.heightM, bottom - biteclock::kSmallestTideM);
    }
}

// Instances are named station_<id>.
INSTANTIATE_TEST_SUITE_P(FromTheFile, Subordinate, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SubordinateCase>& row) {
                             return std::string("station_") + row.param.id;
                         });

} // namespace
