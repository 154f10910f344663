// The library's high and low waters against a computation written here from the harmonic formula,
// fed only by the text dump of the installed harmonics file.
#include "independent_tide.h"
#include "installed_tables.h"
#include "tide_curve.h"
#include "tide_events.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <random>

namespace {

using biteclock::TideEvent;
using biteclock::TideKind;
using tidetest::DumpStation;
using tidetest::PlainExtreme;

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kPaddingSeconds = 2 * kDay;

struct Window {
    std::int64_t from;
    std::int64_t to;
};

struct Differences {
    std::int64_t maxSeconds = 0;
    double maxHeightM = 0;
    int events = 0;
};

std::vector<PlainExtreme> expectedEvents(const DumpStation& station, Window w) {
    const tidetest::TideDump& dump = tidetest::installedDump().parsed;
    std::vector<PlainExtreme> all = tidetest::withoutSmallPairs(
        tidetest::plainExtremes(dump, station, w.from - kPaddingSeconds, w.to + kPaddingSeconds), 0.03);
    std::erase_if(all, [&](const PlainExtreme& e) { return e.utcSeconds < w.from || e.utcSeconds >= w.to; });
    return all;
}

void compareWindow(const DumpStation& station, Window w, Differences& d) {
    const biteclock::TideStation* mine = tidetest::installedTables().find(station.name);
    ASSERT_NE(mine, nullptr) << station.name;
    biteclock::TideEventCache cache;
    const biteclock::TideEvents got =
        biteclock::tideEvents(tidetest::installedTables(), *mine, w.from, w.to, cache);
    ASSERT_TRUE(got.ok()) << station.name;
    const std::vector<PlainExtreme> expected = expectedEvents(station, w);
    ASSERT_EQ(got.events.size(), expected.size()) << station.name << " from " << w.from;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TideEvent& e = got.events[i];
        EXPECT_EQ(e.kind == TideKind::High, expected[i].high) << station.name << " at " << e.utcSeconds;
        EXPECT_NEAR(static_cast<double>(e.utcSeconds), static_cast<double>(expected[i].utcSeconds), 2.0)
            << station.name;
        EXPECT_NEAR(e.heightM, expected[i].heightM, 0.002) << station.name << " at " << e.utcSeconds;
        d.maxSeconds =
            std::max<std::int64_t>(d.maxSeconds, std::llabs(e.utcSeconds - expected[i].utcSeconds));
        d.maxHeightM = std::max(d.maxHeightM, std::fabs(e.heightM - expected[i].heightM));
        ++d.events;
    }
}

std::vector<const DumpStation*> tideReferences() {
    std::vector<const DumpStation*> out;
    for (const DumpStation& s : tidetest::installedDump().parsed.references) {
        if (!s.isCurrent()) {
            out.push_back(&s);
        }
    }
    return out;
}

TEST(IndependentExtremes, RandomStationsAndWindowsMatchTheFormula) {
    TIDETEST_NEED_DUMP();
    const std::vector<const DumpStation*> stations = tideReferences();
    ASSERT_FALSE(stations.empty());
    std::mt19937_64 random(20191229);
    const std::int64_t first = tidetest::januaryFirstSeconds(1700);
    const std::int64_t last = tidetest::januaryFirstSeconds(2101);
    std::vector<Window> windows = {{first, first + 3 * kDay}, {last - 3 * kDay, last}};
    for (int y : {1701, 1899, 2000, 2026, 2099}) {
        const std::int64_t newYear = tidetest::januaryFirstSeconds(y);
        windows.push_back({newYear - 2 * kDay, newYear + kDay});
    }
    std::uniform_int_distribution<std::int64_t> start(first, last - 3 * kDay);
    while (windows.size() < 40) {
        const std::int64_t from = start(random);
        windows.push_back({from, from + 3 * kDay});
    }
    std::uniform_int_distribution<std::size_t> pick(0, stations.size() - 1);
    Differences d;
    for (const Window& w : windows) {
        compareWindow(*stations[pick(random)], w, d);
    }
    EXPECT_GT(d.events, 40 * 3);
    std::cout << "compared " << d.events << " high and low waters: largest time difference " << d.maxSeconds
              << " s, largest height difference " << d.maxHeightM << " m\n";
}

// New years at which the old year's curve still rises (or falls) into midnight while the new year's has
// already turned: found by scanning every reference station's 1 January for slopes of opposite sign.
TEST(IndependentExtremes, TurnsBetweenTwoYearsMatchTheFormula) {
    TIDETEST_NEED_DUMP();
    const std::pair<const char*, int> cases[] = {
        {"1612340", 1946}, {"1611400", 1933}, {"1612404", 1728}, {"1611347", 2024}};
    Differences d;
    for (const auto& [id, year] : cases) {
        const DumpStation* station = tidetest::installedDump().parsed.byId(id);
        ASSERT_NE(station, nullptr) << id;
        const std::int64_t newYear = tidetest::januaryFirstSeconds(year);
        compareWindow(*station, {newYear - 2 * kDay, newYear + kDay}, d);
    }
    EXPECT_GT(d.events, 4 * 8);
}

// The height of San Francisco (9414290) on 2020-06-01 00:00 UTC worked by hand from the six largest
// constituents, each number copied from the dump: the station's block ("3.1200 feet", the amplitude and
// epoch lines) and the 2020 column (index 320 from the start year 1700) of the equilibrium and node
// factor tables. The other constituents can add at most the sum of their f * H.
TEST(IndependentExtremes, SanFranciscoByHand) {
    TIDETEST_NEED_DUMP();
    struct Term {
        const char* name;
        double speed, v, f, amplitudeFeet, epoch;
    };
    const Term terms[] = {
        {"M2", 28.9841042, 227.47, 0.9992, 1.89, 208.20}, {"K1", 15.0410686, 1.37, 1.0176, 1.21, 225.40},
        {"O1", 13.9430356, 230.02, 1.0279, 0.75, 208.40}, {"S2", 30.0000000, 0.00, 1.0000, 0.45, 216.20},
        {"N2", 28.4397295, 59.24, 0.9992, 0.40, 183.20},  {"P1", 14.9589314, 349.87, 1.0000, 0.37, 222.10},
    };
    // 2020-01-01 to 2020-06-01 is 31 + 29 + 31 + 30 + 31 = 152 days.
    const double hours = 152 * 24.0;
    double feet = 3.12;
    for (const Term& t : terms) {
        feet += t.f * t.amplitudeFeet *
                std::cos((t.speed * hours + t.v - t.epoch) * 3.14159265358979323846 / 180);
    }
    const double handM = feet * 0.3048;

    const tidetest::TideDump& dump = tidetest::installedDump().parsed;
    const DumpStation* sf = dump.byId("9414290");
    ASSERT_NE(sf, nullptr);
    double omittedM = 0;
    for (std::size_t c = 0; c < dump.constituents.size(); ++c) {
        const std::string& name = dump.constituents[c].name;
        if (std::none_of(std::begin(terms), std::end(terms), [&](const Term& t) { return name == t.name; })) {
            omittedM += dump.constituents[c].nodeFactors[320] * sf->amplitudeM[c];
        }
    }
    const std::int64_t instant = tidetest::januaryFirstSeconds(2020) + 152 * kDay;
    const auto at = static_cast<double>(instant);
    const biteclock::TideStation& station = tidetest::stationWithId("9414290");
    const double fullM = biteclock::YearCurve(tidetest::installedTables(), station, 2020).heightM(at);
    EXPECT_NEAR(fullM, handM, omittedM);
    EXPECT_NEAR(fullM, tidetest::plainHeightM(dump, *sf, 2020, at), 1e-4);

    // The library's curve with only those six constituents gives the hand value itself.
    biteclock::TideStation six = station;
    std::erase_if(six.harmonics, [&](const biteclock::TideHarmonic& h) {
        const std::string& name = tidetest::installedTables().constituents[h.constituent].name;
        return std::none_of(std::begin(terms), std::end(terms),
                            [&](const Term& t) { return name == t.name; });
    });
    ASSERT_EQ(six.harmonics.size(), std::size(terms));
    EXPECT_NEAR(biteclock::YearCurve(tidetest::installedTables(), six, 2020).heightM(at), handM, 1e-4);
}

// Every tide reference station's curve, at one instant in each of three years, as the formula gives it.
TEST(IndependentExtremes, EveryReferenceStationsHeight) {
    TIDETEST_NEED_DUMP();
    const tidetest::TideDump& dump = tidetest::installedDump().parsed;
    for (const DumpStation* s : tideReferences()) {
        EXPECT_EQ(s->meridian, "+00:00") << s->name;
        const biteclock::TideStation* mine = tidetest::installedTables().find(s->name);
        ASSERT_NE(mine, nullptr) << s->name;
        for (int year : {1700, 2031, 2100}) {
            const double t = static_cast<double>(tidetest::januaryFirstSeconds(year)) + 4567890.0;
            EXPECT_NEAR(biteclock::YearCurve(tidetest::installedTables(), *mine, year).heightM(t),
                        tidetest::plainHeightM(dump, *s, year, t), 1e-4)
                << s->name << " in " << year;
        }
    }
}

} // namespace
