#pragma once

#include "tide_tables.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace biteclock {

/// A place uses the nearest tide station within this distance.
inline constexpr double kTideStationRadiusKm = 50;

/// The great-circle distance in kilometres between two points given in degrees (north and east
/// positive), on a sphere of the Earth's mean radius.
double greatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2);

struct NearStation {
    const TideStation* station = nullptr;
    double distanceKm = 0;
};

/// The `count` tide stations nearest the point, nearest first, within `withinKm`.
std::vector<NearStation> nearestStations(const TideTables& tables, double latitude, double longitude,
                                         std::size_t count, double withinKm = kTideStationRadiusKm);

/// The station a place uses: the one pinned by id when the file has it (at whatever distance),
/// otherwise the nearest within kTideStationRadiusKm; none inland or outside the data's coverage.
std::optional<NearStation> stationForPlace(const TideTables& tables, double latitude, double longitude,
                                           std::string_view pinnedId = {});

/// Stations whose name contains `text`, ignoring case, in the file's order.
std::vector<const TideStation*> stationsNamed(const TideTables& tables, std::string_view text,
                                              std::size_t limit);

} // namespace biteclock
