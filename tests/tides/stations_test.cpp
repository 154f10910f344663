// What the installed harmonics file gives: its stations, datums, units, years and the search by place.
#include "installed_tables.h"
#include "station_search.h"
#include "tide_events.h"
#include "tide_state.h"

#include <cmath>
#include <numbers>

namespace {

using biteclock::TideStation;

// Each station must point back to its own slot through `index`, and no station named as a current
// may be present. The counts and the 1700–2100 year range pin down the installed file.
TEST(InstalledStations, CountsWithoutCurrents) {
    const biteclock::TideTables& tables = tidetest::installedTables();
    std::size_t references = 0;
    std::size_t subordinates = 0;
    for (const TideStation& s : tables.stations) {
        (s.isSubordinate() ? subordinates : references) += 1;
        EXPECT_FALSE(s.name.ends_with(" Current")) << s.name;
        EXPECT_EQ(&tables.stations[s.index], &s);
    }
    EXPECT_EQ(references, 1080U);
    EXPECT_EQ(subordinates, 2490U);
    EXPECT_EQ(tables.firstYear, 1700);
    EXPECT_EQ(tables.lastYear(), 2100);
}

// For every reference in the dump that is not a current, the library station of that name must
// carry the dump's datum text and an offset within 1e-6 m. At least one station must have the
// approximate datum name, so that wording is shown to come through unchanged.
TEST(InstalledStations, DatumsAndUnitsAsTheDumpGivesThem) {
    TIDETEST_NEED_DUMP();
    const biteclock::TideTables& tables = tidetest::installedTables();
    int approximate = 0;
    for (const tidetest::DumpStation& d : tidetest::installedDump().parsed.references) {
        if (d.isCurrent()) {
            continue;
        }
        const TideStation* s = tables.find(d.name);
        ASSERT_NE(s, nullptr) << d.name;
        EXPECT_EQ(s->datum, d.datum) << d.name;
        EXPECT_NEAR(s->datumOffsetM, d.datumOffsetM, 1e-6) << d.name;
        approximate += d.datum == "Approximate Level of Mean Lower Low Water" ? 1 : 0;
    }
    EXPECT_GT(approximate, 0);
    // The dump gives this offset in feet, converted at 0.3048 m per foot.
    const TideStation& sf = tidetest::stationWithId("9414290");
    EXPECT_EQ(sf.datum, "Mean Lower Low Water");
    // "3.1200 feet" in the dump.
    EXPECT_NEAR(sf.datumOffsetM, 3.12 * 0.3048, 1e-6);
    // A subordinate station names its reference's datum.
    EXPECT_EQ(tidetest::stationWithId("8417941").datum,
              tables.referenceOf(tidetest::stationWithId("8417941")).datum);
}

// With 2150 outside the tables, tideEvents names the uncovered year and returns no events, tideAt
// gives nothing, and tideCurve is empty.
TEST(InstalledStations, YearsBeyondTheTablesSaySo) {
    const biteclock::TideTables& tables = tidetest::installedTables();
    const TideStation& sf = tidetest::stationWithId("9414290");
    biteclock::TideEventCache cache;
    const biteclock::UtcSeconds from = biteclock::utcMidnight(2150, 6, 1);
    const biteclock::TideEvents events = biteclock::tideEvents(tables, sf, from, from + 86400, cache);
    EXPECT_FALSE(events.ok());
    EXPECT_EQ(events.uncoveredYear, 2150);
    EXPECT_TRUE(events.events.empty());
    EXPECT_EQ(biteclock::noTideTablesText(*events.uncoveredYear), "no tide tables for 2150");
    EXPECT_FALSE(biteclock::tideAt(tables, sf, from, cache));
    EXPECT_TRUE(biteclock::tideCurve(tables, sf, from, from + 3600, 600, cache).empty());
    // A span reaching into 2101 is not covered either.
    const biteclock::UtcSeconds last = biteclock::utcYearStart(2101);
    // One second into 2101 is refused, but a span ending exactly at the start of 2101 is accepted,
    // so the span's end is exclusive.
    EXPECT_EQ(biteclock::tideEvents(tables, sf, last - 86400, last + 1, cache).uncoveredYear, 2101);
    EXPECT_TRUE(biteclock::tideEvents(tables, sf, last - 86400, last, cache).ok());
}

// hasStation says whether some station should be found within the search radius of this place.
struct Place {
    const char* name;
    double latitude;
    double longitude;
    bool hasStation;
};

const Place kPlaces[] = {
    {"Denver", 39.74, -104.99, false}, {"London", 51.5, -0.12, false},     {"Boston", 42.36, -71.06, true},
    {"Seattle", 47.61, -122.33, true}, {"Galveston", 29.30, -94.80, true},
};

// gtest prints a parameter with the place's name instead of its raw bytes.
void PrintTo(const Place& p, std::ostream* out) {
    *out << p.name;
}

class PlaceStation : public testing::TestWithParam<Place> {};

// The chosen station's distance must equal the smallest great-circle distance found by checking
// every station, and nearestStations must begin with the same station, sorted by distance.
TEST_P(PlaceStation, NearestWithinFiftyKilometres) {
    const Place& p = GetParam();
    const biteclock::TideTables& tables = tidetest::installedTables();
    const std::optional<biteclock::NearStation> chosen =
        biteclock::stationForPlace(tables, p.latitude, p.longitude);
    ASSERT_EQ(chosen.has_value(), p.hasStation);
    if (!chosen) {
        return;
    }
    EXPECT_LE(chosen->distanceKm, biteclock::kTideStationRadiusKm);
    double nearest = 1e9;
    for (const TideStation& s : tables.stations) {
        nearest = std::min(nearest, biteclock::greatCircleKm(p.latitude, p.longitude, s.latitudeDegrees,
                                                             s.longitudeDegrees));
    }
    EXPECT_DOUBLE_EQ(chosen->distanceKm, nearest);
    const std::vector<biteclock::NearStation> five =
        biteclock::nearestStations(tables, p.latitude, p.longitude, 5);
    ASSERT_FALSE(five.empty());
    EXPECT_EQ(five.front().station, chosen->station);
    for (std::size_t i = 1; i < five.size(); ++i) {
        EXPECT_LE(five[i - 1].distanceKm, five[i].distanceKm);
    }
}

// Test names come from the place names, which hold no spaces, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Places, PlaceStation, testing::ValuesIn(kPlaces),
                         [](const testing::TestParamInfo<Place>& place) {
                             return std::string(place.param.name);
                         });

// A pinned id beats distance: Denver resolves to a station more than 1000 km away.
TEST(StationSearch, PinnedStationWinsAtAnyDistance) {
    const biteclock::TideTables& tables = tidetest::installedTables();
    const std::optional<biteclock::NearStation> pinned =
        biteclock::stationForPlace(tables, 39.74, -104.99, "9414290");
    ASSERT_TRUE(pinned);
    EXPECT_EQ(pinned->station->id, "9414290");
    EXPECT_GT(pinned->distanceKm, 1000);
    // An id the file lacks falls back to the nearest station.
    const std::optional<biteclock::NearStation> unknown =
        biteclock::stationForPlace(tables, 47.61, -122.33, "0000000");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->station, biteclock::stationForPlace(tables, 47.61, -122.33)->station);
}

// Checks a quarter and a half circumference against the mean radius, a zero distance, two city
// pairs and symmetry.
TEST(StationSearch, GreatCircleDistances) {
    const double radius = 6371.0088; // the Earth's mean radius (IUGG)
    EXPECT_NEAR(biteclock::greatCircleKm(0, 0, 90, 0), radius * std::numbers::pi / 2, 1e-6);
    EXPECT_NEAR(biteclock::greatCircleKm(0, 0, 0, 180), radius * std::numbers::pi, 1e-6);
    EXPECT_NEAR(biteclock::greatCircleKm(10, 20, 10, 20), 0.0, 1e-9);
    // London to Paris along the sphere: 343.5 km; New York to Los Angeles: 3936 km.
    EXPECT_NEAR(biteclock::greatCircleKm(51.5074, -0.1278, 48.8566, 2.3522), 343.5, 0.5);
    EXPECT_NEAR(biteclock::greatCircleKm(40.7128, -74.0060, 34.0522, -118.2437), 3936, 3);
    EXPECT_DOUBLE_EQ(biteclock::greatCircleKm(1, 2, 3, 4), biteclock::greatCircleKm(3, 4, 1, 2));
}

} // namespace
