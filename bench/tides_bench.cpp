// What tides cost: a year of high and low waters at a reference station, and the stations near a place.
// Goals: under 20 ms of CPU for the year, under 5 ms for the nearest stations.
#include "station_search.h"
#include "tide_events.h"
#include "tide_file.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <iostream>

namespace biteclock {
namespace {

const TideTables& tables() {
    static const TideFileResult result = loadTideTables();
    if (!result.tables) {
        std::cerr << result.error << '\n';
        std::exit(1);
    }
    return *result.tables;
}

// San Francisco's high and low waters of 2026, each time with an empty cache, so the whole year is
// computed (with its two days of the neighbouring years) every iteration.
void BM_YearOfTidesAtAReferenceStation(benchmark::State& state) {
    const TideStation* station = tables().find("9414290");
    const UtcSeconds from = utcYearStart(2026);
    const UtcSeconds to = utcYearStart(2027);
    for (auto _ : state) {
        TideEventCache cache;
        benchmark::DoNotOptimize(tideEvents(tables(), *station, from, to, cache));
    }
}
BENCHMARK(BM_YearOfTidesAtAReferenceStation)->Unit(benchmark::kMillisecond);

// The five stations nearest Boston among all of the file's tide stations.
void BM_NearestStationsOfAPlace(benchmark::State& state) {
    tables();
    for (auto _ : state) {
        benchmark::DoNotOptimize(nearestStations(tables(), 42.36, -71.06, 5));
    }
}
BENCHMARK(BM_NearestStationsOfAPlace)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace biteclock
