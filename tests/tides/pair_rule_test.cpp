// Wiggles of a flat tide are not high and low waters: highs and lows alternate and no adjacent pair
// is closer in height than kSmallestTideM.
#include "tide_events.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using biteclock::TideEvent;
using biteclock::TideKind;
using biteclock::UtcSeconds;

constexpr TideKind H = TideKind::High;
constexpr TideKind L = TideKind::Low;

std::vector<TideEvent> sequence(std::initializer_list<std::pair<TideKind, double>> kindsAndHeights) {
    std::vector<TideEvent> events;
    UtcSeconds t = 0;
    for (const auto& [kind, height] : kindsAndHeights) {
        events.push_back({kind, t += 3600, height});
    }
    return events;
}

std::vector<double> heights(const std::vector<TideEvent>& events) {
    std::vector<double> out;
    for (const TideEvent& e : events) {
        out.push_back(e.heightM);
    }
    return out;
}

// A diurnal tide of 0.1 m with an eighth-diurnal ripple of 1.1 cm: over much of each rise and fall
// the ripple's slope beats the diurnal one's, so the curve wiggles by less than 3 cm.
biteclock::TideTables flatDiurnalTables() {
    biteclock::TideTables tables;
    tables.firstYear = 2020;
    tables.yearCount = 3;
    tables.constituents = {{"K1", 15.0410686, {10, 20, 30}, {1, 1, 1}},
                           {"M8", 115.9364169, {40, 50, 60}, {1, 1, 1}}};
    biteclock::TideStation s;
    s.name = "Flat diurnal";
    s.datumOffsetM = 0.5;
    s.harmonics = {{0, 0.1, 100}, {1, 0.011, 20}};
    tables.stations.push_back(s);
    return tables;
}

void expectAlternatingAndApart(const std::vector<TideEvent>& events) {
    for (std::size_t i = 1; i < events.size(); ++i) {
        EXPECT_NE(events[i].kind, events[i - 1].kind) << "at " << events[i].utcSeconds;
        EXPECT_GE(std::abs(events[i].heightM - events[i - 1].heightM), biteclock::kSmallestTideM)
            << "at " << events[i].utcSeconds;
    }
}

TEST(PairRule, FlatDiurnalStationShowsOneHighAndOneLowADay) {
    const biteclock::TideTables tables = flatDiurnalTables();
    const biteclock::TideStation& station = tables.stations.front();
    const UtcSeconds from = biteclock::utcMidnight(2021, 3, 1);
    const UtcSeconds to = biteclock::utcMidnight(2021, 3, 11);
    const std::vector<TideEvent> raw = biteclock::curveExtremes(tables, station, from, to);
    biteclock::TideEventCache cache;
    const biteclock::TideEvents kept = biteclock::tideEvents(tables, station, from, to, cache);
    ASSERT_TRUE(kept.ok());
    EXPECT_GT(raw.size(), 2 * kept.events.size()) << "the ripple should make wiggles";
    // The diurnal constituent's period is 23.93 hours: ten days hold 20 or 21 turning points.
    EXPECT_GE(kept.events.size(), 19U);
    EXPECT_LE(kept.events.size(), 21U);
    expectAlternatingAndApart(kept.events);
    for (const TideEvent& e : kept.events) {
        EXPECT_GT(std::abs(e.heightM - 0.5), 0.08) << "a high or low water in mid-range at " << e.utcSeconds;
    }
}

TEST(PairRule, SmallestPairGoesFirst) {
    // Pairs (0.50, 0.48) and (0.48, 0.49) are both small; dropping the smaller (0.01) leaves the rest apart.
    const std::vector<TideEvent> kept =
        biteclock::dropSmallPairs(sequence({{H, 1.0}, {L, 0.0}, {H, 0.50}, {L, 0.48}, {H, 0.49}, {L, 0.0}}));
    EXPECT_EQ(heights(kept), (std::vector<double>{1.0, 0.0, 0.50, 0.0}));
    expectAlternatingAndApart(kept);
}

TEST(PairRule, DroppingRepeatsUntilNoSmallPairIsLeft) {
    const std::vector<TideEvent> kept = biteclock::dropSmallPairs(
        sequence({{H, 1.0}, {L, 0.50}, {H, 0.52}, {L, 0.51}, {H, 0.525}, {L, 0.0}}));
    EXPECT_EQ(heights(kept), (std::vector<double>{1.0, 0.0}));
}

TEST(PairRule, TwoHighsInARowKeepTheHigherAndTwoLowsTheLower) {
    const std::vector<TideEvent> kept =
        biteclock::dropSmallPairs(sequence({{H, 1.0}, {H, 1.2}, {L, 0.3}, {L, 0.1}, {H, 0.9}, {H, 0.8}}));
    EXPECT_EQ(heights(kept), (std::vector<double>{1.2, 0.1, 0.9}));
    ASSERT_EQ(kept.size(), 3U);
    EXPECT_EQ(kept[0].utcSeconds, 7200);
    EXPECT_EQ(kept[1].utcSeconds, 4 * 3600);
    EXPECT_EQ(kept[2].kind, H);
}

TEST(PairRule, PairsAtTheLimitStay) {
    const std::vector<TideEvent> events = sequence({{H, 1.0}, {L, 0.5}, {H, 0.75}, {L, 0.70}});
    EXPECT_EQ(heights(biteclock::dropSmallPairs(events)), heights(events));
    EXPECT_EQ(heights(biteclock::dropSmallPairs(events, 0.06)), (std::vector<double>{1.0, 0.5}));
}

} // namespace
