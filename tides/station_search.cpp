/*
 * Finds tide stations near a place or by name. Distances are great-circle kilometres on a
 * mean-radius sphere. nearestStations filters by radius and orders by distance. stationForPlace
 * prefers a pinned id and otherwise takes the single nearest. Results point into tables.stations,
 * so they are valid only while those tables live unchanged.
 */
#include "station_search.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace biteclock {

namespace {

// Mean Earth radius in kilometres.
constexpr double kEarthRadiusKm = 6371.0088;
constexpr double kRadPerDegree = std::numbers::pi / 180.0;

char lowered(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(),
                       [](char a, char b) { return lowered(a) == lowered(b); }) != text.end();
}

} // namespace

// Haversine distance: a is the squared half-chord between the points, scaled through asin to an
// arc length.
double greatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2) {
    const double phi1 = latitude1 * kRadPerDegree;
    const double phi2 = latitude2 * kRadPerDegree;
    const double dPhi = phi2 - phi1;
    const double dLambda = (longitude2 - longitude1) * kRadPerDegree;
    const double a = std::sin(dPhi / 2) * std::sin(dPhi / 2) +
                     std::cos(phi1) * std::cos(phi2) * std::sin(dLambda / 2) * std::sin(dLambda / 2);
    // Rounding can push sqrt(a) just above 1 for near-antipodal points; clamping keeps asin
    // defined.
    return 2 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}

std::vector<NearStation> nearestStations(const TideTables& tables, double latitude, double longitude,
                                         std::size_t count, double withinKm) {
    std::vector<NearStation> near;
    for (const TideStation& s : tables.stations) {
        const double km = greatCircleKm(latitude, longitude, s.latitudeDegrees, s.longitudeDegrees);
        if (km <= withinKm) {
            near.push_back({&s, km});
        }
    }
    // Equal distances are ordered by station index, so the same query always returns the same
    // order.
    const auto byDistance = [](const NearStation& a, const NearStation& b) {
        return a.distanceKm != b.distanceKm ? a.distanceKm < b.distanceKm
                                            : a.station->index < b.station->index;
    };
    // Only the first `kept` entries are sorted and the rest dropped, so asking for 3 of 500 sorts
    // just 3. A count of zero gives an empty result.
    const std::size_t kept = std::min(count, near.size());
    std::partial_sort(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(kept), near.end(), byDistance);
    near.resize(kept);
    return near;
}

std::optional<NearStation> stationForPlace(const TideTables& tables, double latitude, double longitude,
                                           std::string_view pinnedId) {
    // A pinned id found in the tables wins even if other stations are nearer; its distance is
    // still reported.
    if (const TideStation* pinned = tables.find(pinnedId)) {
        return NearStation{
            pinned, greatCircleKm(latitude, longitude, pinned->latitudeDegrees, pinned->longitudeDegrees)};
    }
    // No station within the default radius leaves this empty, and the place gets no station.
    std::vector<NearStation> near = nearestStations(tables, latitude, longitude, 1);
    if (near.empty()) {
        return std::nullopt;
    }
    return near.front();
}

std::vector<const TideStation*> stationsNamed(const TideTables& tables, std::string_view text,
                                              std::size_t limit) {
    std::vector<const TideStation*> found;
    for (const TideStation& s : tables.stations) {
        // The limit is checked before each match, so a limit of 0 returns nothing.
        if (found.size() >= limit) {
            break;
        }
        // Names match as case-insensitive substrings, ids only exactly. Empty text matches every
        // non-empty name.
        if (containsIgnoringCase(s.name, text) || s.id == text) {
            found.push_back(&s);
        }
    }
    return found;
}

} // namespace biteclock
