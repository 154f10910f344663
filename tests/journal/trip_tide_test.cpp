// The tide of a trip: at the middle of its trip time, at the place's station, against the station's
// high and low waters found here on their own.
#include "day_computation.h"
#include "journal_store.h"
#include "station_search.h"
#include "tide_file.h"
#include "tide_record.h"
#include "trip_csv.h"
#include "trip_log.h"
#include "trip_stats.h"
#include "trip_tide.h"

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace biteclock;

namespace {

/// Boston in winter (UTC-5), with its nearest tide station.
TripPlace bostonPlace() {
    // The place is a fixed UTC-5 observer; a tide is attached only when the tide file loads and a
    // station is found near these coordinates, so a missing file leaves place.tide empty and the
    // tests that need it stop on their ASSERT_TRUE(place.tide).
    TripPlace place;
    place.observer = observerFromDegrees(42.3584, -71.0503, -5);
    const TideFileResult file = loadTideTables();
    if (file.tables) {
        if (const auto near = stationForPlace(*file.tables, 42.3584, -71.0503)) {
            // The TidePlace keeps the loaded tables together with the chosen station and its
            // distance, and tripTide reads all three from the place.
            place.tide = TidePlace{file.tables, near->station, near->distanceKm};
        }
    }
    return place;
}

} // namespace

TEST(TripTide, IsTakenAtTheMiddleOfASpanOfClockTimes) {
    // The result is minutes from local midnight at the middle of the span: 06:00 and 09:00 are 360
    // and 540 minutes, so the middle is 450; "6am - 7am" gives 360 and 420, so 390.
    EXPECT_EQ(tripTideMinutes("06:00-09:00"), 450);
    EXPECT_EQ(tripTideMinutes("6am - 7am"), 390);
    // The end before the start is taken into the next day: 22:00 is 1320 and 02:00 becomes 120 +
    // 1440 = 1560, so the middle is 1440.
    EXPECT_EQ(tripTideMinutes("10pm-2am"), 1440); // past midnight: midnight that ends the date
    // A length is no clock time.
    EXPECT_FALSE(tripTideMinutes("3").has_value());
    // A single clock time is no span, so it has no middle either.
    EXPECT_FALSE(tripTideMinutes("2:30").has_value());
    EXPECT_FALSE(tripTideMinutes("").has_value());
}

// Through a whole day every 20 minutes: rising exactly when the next high or low water is a high,
// near a high or low within the hour of it, the nearest high and low those of the station's own list.
TEST(TripTide, AtBostonFollowsTheStationsHighAndLowWaters) {
    const TripPlace place = bostonPlace();
    ASSERT_TRUE(place.tide) << "the tests need the installed tide file";
    const DateSerial date = dateSerial(2024, 1, 15);
    const UtcSeconds midnight = localMidnightUtc(date, -5);
    TideEventCache own;
    // The reference list runs from the day before to the day after and uses a cache of its own, so
    // the next and nearest waters of every sampled minute lie inside it and the cache tripTide
    // fills cannot feed it.
    const TideEvents events =
        tideEvents(*place.tide->tables, *place.tide->station, midnight - 86400, midnight + 2 * 86400, own);
    // Three days of events should hold at least eight high and low waters; fewer would leave
    // samples without a next or nearest event.
    ASSERT_GE(events.events.size(), 8u);
    TideEventCache cache;
    int near = 0;
    // 72 samples in all: minutes 10, 30, … 1430 of the local date.
    for (int minutes = 10; minutes < 1440; minutes += 20) {
        SCOPED_TRACE(minutes);
        const auto tide = tripTide(place, date, -5, minutes, cache);
        ASSERT_TRUE(tide);
        // For example, minute 450 is midnight + 27000 seconds.
        const UtcSeconds at = midnight + minutes * 60;
        const TideEvent* next = nullptr;
        const TideEvent* nearestHigh = nullptr;
        const TideEvent* nearestLow = nullptr;
        for (const TideEvent& e : events.events) {
            // The first event in list order at or after the sample is taken as the next one, which
            // relies on the list being in time order.
            if (next == nullptr && e.utcSeconds >= at) {
                next = &e;
            }
            // The reference to a pointer selects which nearest to update by kind; the strict <
            // keeps the earlier of two equally distant events.
            const TideEvent*& nearest = e.kind == TideKind::High ? nearestHigh : nearestLow;
            if (nearest == nullptr || std::llabs(e.utcSeconds - at) < std::llabs(nearest->utcSeconds - at)) {
                nearest = &e;
            }
        }
        ASSERT_NE(next, nullptr);
        // The tide rises exactly when the coming event is a high water.
        EXPECT_EQ(tide->rising, next->kind == TideKind::High);
        TideStage want = tide->rising ? TideStage::Rising : TideStage::Falling;
        // High water is checked first, so a sample within kNearTideSeconds of both a high and a
        // low counts as near high.
        if (std::llabs(nearestHigh->utcSeconds - at) <= kNearTideSeconds) {
            want = TideStage::NearHigh;
        } else if (std::llabs(nearestLow->utcSeconds - at) <= kNearTideSeconds) {
            want = TideStage::NearLow;
        }
        // Counting the near samples lets the check below prove the near stages were reached at
        // least once.
        near += want == TideStage::NearHigh || want == TideStage::NearLow ? 1 : 0;
        EXPECT_EQ(tide->stage, want);
        EXPECT_EQ(tide->nearestHighText, tideClockText(nearestHigh->utcSeconds, -5));
        EXPECT_DOUBLE_EQ(tide->nearestHighM, nearestHigh->heightM);
        EXPECT_EQ(tide->nearestLowText, tideClockText(nearestLow->utcSeconds, -5));
        EXPECT_DOUBLE_EQ(tide->nearestLowM, nearestLow->heightM);
        // The height lies between the low and high water around it.
        EXPECT_GE(tide->heightM, std::min(nearestHigh->heightM, nearestLow->heightM) - 0.01);
        // The 0.01 m allowance absorbs rounding between the interpolated height and the event
        // heights.
        EXPECT_LE(tide->heightM, std::max(nearestHigh->heightM, nearestLow->heightM) + 0.01);
    }
    EXPECT_GT(near, 0);
    // The full text must begin with the stage text and continue with " (low " right after it; find
    // returns the index of that first match.
    EXPECT_EQ(tripTideText(*tripTide(place, date, -5, 450, cache)).find(" (low "),
              tripTideStageText(*tripTide(place, date, -5, 450, cache)).size());
}

TEST(TripTide, NoneInlandOrWithoutAStation) {
    // No tide is ever assigned to this place, so tripTide has no station and returns nothing.
    TripPlace denver;
    denver.observer = observerFromDegrees(39.74, -104.99, -7);
    TideEventCache cache;
    EXPECT_FALSE(tripTide(denver, dateSerial(2024, 1, 15), -7, 450, cache).has_value());
}

// The trips list gives each trip the tide at its own time; the trips CSV ends with its columns; the
// statistics count each trip under its stage.
TEST(TripTide, TheTripsListItsCsvAndItsStatisticsCarryIt) {
    const TripPlace place = bostonPlace();
    ASSERT_TRUE(place.tide) << "the tests need the installed tide file";
    QTemporaryDir dir;
    const JournalStore store(dir.path());
    // "3" is a length with no clock times, so entry 3 gets no tide, while the four spans do.
    const std::vector<std::string> times{"05:00-07:00", "10am-noon", "3", "14:00-15:00", "20:00-22:00"};
    for (std::size_t i = 0; i < times.size(); ++i) {
        JournalEntry e;
        e.day = "15";
        e.month = "1";
        e.year = "2024";
        e.tripTime = times[i];
        ASSERT_TRUE(store.save(static_cast<int>(i) + 1, e).saved);
    }
    // Entry 9 has no date, so it has no almanac and is skipped below; it still makes six rows.
    JournalEntry undated;
    undated.tripTime = "06:00-08:00";
    ASSERT_TRUE(store.save(9, undated).saved);

    const std::vector<TripRecord> trips = readTripLog(dir.path(), place);
    ASSERT_EQ(trips.size(), 6u);
    TideEventCache cache;
    // Counts are indexed by the numeric value of TideStage, with four stages.
    std::array<int, 4> stages{};
    for (const TripRecord& trip : trips) {
        SCOPED_TRACE(trip.number);
        if (!trip.almanac) {
            continue;
        }
        const auto minutes = tripTideMinutes(trip.entry.tripTime);
        // A tide is present exactly when the trip time yields a middle minute.
        ASSERT_EQ(trip.almanac->tide.has_value(), minutes.has_value());
        if (minutes) {
            // The list's tide must equal one computed directly at the same fixed -5 offset with a
            // fresh cache.
            EXPECT_EQ(trip.almanac->tide, tripTide(place, *trip.date, -5, *minutes, cache));
            ++stages[static_cast<std::size_t>(trip.almanac->tide->stage)];
        }
    }
    EXPECT_FALSE(trips[2].almanac->tide) << "a trip length names no clock time";
    // 05:00–07:00 has its middle at 360 minutes, shown as "06:00 AM".
    EXPECT_EQ(trips[0].almanac->tide->atText, "06:00 AM");

    const TripStats stats = tripStats(trips);
    ASSERT_EQ(stats.byTide.size(), 4u);
    int counted = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Groups come in TideStage order, so index 2 is the near-high group.
        EXPECT_EQ(stats.byTide[i].name, tideStageGroupName(static_cast<TideStage>(i)));
        EXPECT_EQ(stats.byTide[i].trips, stages[i]);
        counted += stats.byTide[i].trips;
    }
    // Four tides: five dated entries less the one with a trip length.
    EXPECT_EQ(counted, 4);
    EXPECT_EQ(stats.byTide[2].name, "Near high");

    const std::vector<std::string> columns = tripsCsvColumns();
    // The last four columns are the tide columns, checked by slicing from the end.
    ASSERT_GE(columns.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(columns.end() - 4, columns.end()),
              (std::vector<std::string>{"tide_stage", "tide_height_m", "nearest_high", "nearest_low"}));
    std::string row;
    appendTripCsvRow(row, trips[0]);
    const TripTide& first = *trips[0].almanac->tide;
    char height[16];
    // The height is formatted with two decimals, as the row is expected to carry it.
    std::snprintf(height, sizeof height, "%.2f", first.heightM);
    EXPECT_EQ(row.substr(row.size() - 2), "\r\n");
    const std::string tail =
        std::string(tideStageText(first.stage)) + ',' + height + ',' + first.nearestHighText + ' ' +
        heightText(first.nearestHighM, HeightUnits::Metres) + ',' + first.nearestLowText + ' ' +
        heightText(first.nearestLowM, HeightUnits::Metres) + "\r\n";
    // The expected tail joins stage, height and each nearest water's time and metres with commas,
    // then CRLF.
    EXPECT_EQ(row.substr(row.size() - tail.size()), tail);
    row.clear();
    appendTripCsvRow(row, trips[2]);
    // A trip without a tide still ends with four empty tide fields: ",,,," plus CRLF is six
    // characters.
    EXPECT_EQ(row.substr(row.size() - 6), ",,,,\r\n") << "empty tide columns for a trip without a tide";
}
